/*
 * Sends files through IptSendJob to a console on the loopback address and checks the outcome that
 * arrives with the Finished signal. Job and console share one thread, so neither moves on until a
 * test turns the event loop, mostly by waiting on a signal spy. Each spy is attached before Start,
 * so an outcome given too early would be caught as well. The cases run from a delivered file
 * through early refusals to a closed port and a receiver that never reads.
 */
#include "common/transfer/file_transfer_header.h"
#include "common/transfer/ipt_send_job.h"
#include "tests/support/event_loop_gaps.h"
#include "tests/support/loopback_console.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TransferOutcome)

namespace {

const QString kToken = u"0042"_s;
// More than a silent console and the system take before a send stalls.
constexpr qsizetype kLargerThanTheSocketBuffers = qsizetype(16) << 20;
// A data function runs before the console of its test exists, so a row cannot hold the real port;
// refusedBeforeAnyConnection puts it in.
const QString kConsolePort = u"console"_s; // stands for the port of the test's console

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Opening for writing empties an existing file, and the bytes are flushed when file goes out
    // of scope. A failed write returns -1 and a short one a smaller count, so both give false.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The send on the thread of its receiver: it must never wait, or the receiver could not take it.
class TestIptSendJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(writeFile(m_folder.filePath(u"a.ipt"_s), "abcde"));
        // This file really exists, so its refusal cannot be put down to a missing file.
        QVERIFY(writeFile(m_folder.filePath(u"c:a.ipt"_s), "abcde"));
        QVERIFY(QDir(m_folder.path()).mkpath(u"folder.ipt"_s));
    }

    void sentToAReceiverOnTheSameThread()
    {
        LoopbackConsole console;
        IptSendJob job;
        QSignalSpy finished(&job, &IptSendJob::Finished);
        job.Start(m_folder.filePath(u"a.ipt"_s), {u"127.0.0.1"_s, console.Port(), kToken});
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().value<TransferOutcome>(), TransferOutcome::Sent);
        // Finished tells of the sending side only, so the console gets further turns of the event
        // loop to take in the file.
        QTRY_COMPARE(console.Received().size(), 1);
        const QByteArray received = console.Received().first();
        QCOMPARE(DecodeFileTransferHeader(received).header.fileName, u"a.ipt"_s);
        QCOMPARE(received.mid(kFileTransferHeaderSize), QByteArray("abcde"));
    }

    // Each refusal has its own outcome, comes from the event loop after Start returned, and
    // nothing reaches the console.
    void refusedBeforeAnyConnection_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("token");
        QTest::addColumn<TransferOutcome>("outcome");
        QTest::newRow("no address") << u"a.ipt"_s << QString() << kConsolePort << kToken
                                    << TransferOutcome::NoTarget;
        QTest::newRow("no port") << u"a.ipt"_s << u"127.0.0.1"_s << QString() << kToken
                                 << TransferOutcome::NoTarget;
        // One above 65535, the highest number a 16-bit port can hold.
        QTest::newRow("port 65536") << u"a.ipt"_s << u"127.0.0.1"_s << u"65536"_s << kToken
                                    << TransferOutcome::InvalidPort;
        QTest::newRow("no token") << u"a.ipt"_s << u"127.0.0.1"_s << kConsolePort << QString()
                                  << TransferOutcome::NoToken;
        QTest::newRow("missing file") << u"missing.ipt"_s << u"127.0.0.1"_s << kConsolePort << kToken
                                      << TransferOutcome::UnreadableFile;
        QTest::newRow("a folder") << u"folder.ipt"_s << u"127.0.0.1"_s << kConsolePort << kToken
                                  << TransferOutcome::UnreadableFile;
        QTest::newRow("name with a colon")
            << u"c:a.ipt"_s << u"127.0.0.1"_s << kConsolePort << kToken << TransferOutcome::InvalidFile;
    }
    void refusedBeforeAnyConnection()
    {
        QFETCH(QString, file);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, token);
        QFETCH(TransferOutcome, outcome);
        LoopbackConsole console;
        IptSendJob job;
        QSignalSpy finished(&job, &IptSendJob::Finished);
        job.Start(m_folder.filePath(file), {address, port == kConsolePort ? console.Port() : port,
                                            token.isEmpty() ? std::nullopt : std::optional<QString>(token)});
        QCOMPARE(finished.size(), 0);
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().value<TransferOutcome>(), outcome);
        // The loop runs on for 50 ms so that a connection on its way would be accepted and
        // counted; without this a zero would prove little.
        QTest::qWait(50);
        QCOMPARE(console.Accepted(), 0);
    }

    void aClosedPortFailsToConnect()
    {
        QString port;
        {
            // The console is destroyed at the end of this block, which leaves a valid port number
            // with nobody listening on it.
            LoopbackConsole gone;
            port = gone.Port();
        }
        IptSendJob job;
        QSignalSpy finished(&job, &IptSendJob::Finished);
        job.Start(m_folder.filePath(u"a.ipt"_s), {u"127.0.0.1"_s, port, kToken});
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().value<TransferOutcome>(), TransferOutcome::ConnectFailed);
    }

    // A console that takes the connection and never reads: the event loop keeps turning while the
    // send is pending, and the send fails once it has made no progress for the stall timeout.
    void aConsoleThatNeverReadsStallsTheSendWithoutStoppingTheLoop()
    {
        const QString path = m_folder.filePath(u"big.ipt"_s);
        // 16 MiB, or 16777216 bytes. A file of five bytes would fit in the system's buffers and
        // could be sent without any reading.
        QVERIFY(writeFile(path, QByteArray(kLargerThanTheSocketBuffers, 'x')));
        LoopbackConsole console(LoopbackConsole::Mode::Silent);
        IptSendJob job(nullptr, {5000, 1000});
        QSignalSpy finished(&job, &IptSendJob::Finished);
        job.Start(path, {u"127.0.0.1"_s, console.Port(), kToken});

        QVERIFY(LargestTickGap(500) < 100);
        QCOMPARE(console.Accepted(), 1);
        // Still pending, so the gap measured above belongs to a running send and not to one that
        // had already failed.
        QCOMPARE(finished.size(), 0);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().value<TransferOutcome>(), TransferOutcome::SendFailed);
    }

private:
    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(TestIptSendJob)
#include "test_ipt_send_job.moc"
