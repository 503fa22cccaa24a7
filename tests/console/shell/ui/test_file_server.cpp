#include "common/platform/profile_file.h"
#include "common/text/code_page.h"
#include "common/transfer/file_transfer_header.h"
#include "common/transfer/receive_log.h"
#include "common/transfer/receive_record.h"
#include "common/transfer/send_ipt_to_console.h"
#include "console/shell/core/file_pane.h"
#include "console/shell/ui/server/file_server.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/scripted_prompt.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kToken = u"7319"_s;
const QString kWrongToken = u"1111"_s;
constexpr int kSendTimeoutMs = 5000;
// The chunk of the agent's sender.
constexpr int kSenderChunk = 4096;
// Where the header's size text starts.
constexpr qsizetype kSizeOffset = 10;

// A port that nothing listens on at the time of the call.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

bool writeTransferSettings(const QString &port, const QString &token)
{
    ProfileFile settings = QmkSettingFile();
    return settings.Write(kFileTransferSection, u"PORT", port)
           && settings.Write(kFileTransferSection, u"Token", token);
}

QString iptFolder()
{
    return PaneFolder(FilePaneOf(PaneKind::Ipt));
}

QStringList paneListing()
{
    return ListPaneFiles(FilePaneOf(PaneKind::Ipt)).value_or(QStringList{u"the folder cannot be read"_s});
}

// Every entry of the IPT folder, temporary files included.
QStringList iptEntries()
{
    return QDir(iptFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray patternBytes(qsizetype size, int seed = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251 + seed) & 0xff);
    return bytes;
}

QByteArray header(qint64 size, const QString &name, const QString &token = kToken)
{
    return EncodeFileTransferHeader({token, size, name}).value_or(QByteArray());
}

// A peer on 127.0.0.1, driven by the test's event loop like the server.
std::unique_ptr<QTcpSocket> connectPeer(quint16 port)
{
    auto peer = std::make_unique<QTcpSocket>();
    peer->connectToHost(QHostAddress::LocalHost, port);
    peer->waitForConnected(kSendTimeoutMs);
    return peer;
}

// Writes bytes in pieces of the given sizes, the last one repeated for what is left, each piece
// on its way before the next is written.
void sendInPieces(QTcpSocket &peer, const QByteArray &bytes, const QList<int> &pieces)
{
    qsizetype at = 0;
    for (qsizetype piece = 0; at < bytes.size(); ++piece) {
        const qsizetype size =
            std::min<qsizetype>(pieces[std::min(piece, pieces.size() - 1)], bytes.size() - at);
        peer.write(bytes.mid(at, size));
        peer.flush();
        QTest::qWait(1);
        at += size;
    }
}

bool isClosed(const QTcpSocket &peer)
{
    return peer.state() == QAbstractSocket::UnconnectedState;
}

// The records of the receive log, without their times.
QStringList logRecords()
{
    QStringList records;
    for (const QString &line :
         FromUtf16Le(ReadFileBytes(ReceiveLogPath())).split(u"\r\n"_s, Qt::SkipEmptyParts))
        records << line.section(u'\t', 1);
    return records;
}

} // namespace

class TestFileServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void storesWhatArrives_data();
    void storesWhatArrives();
    void shortTransferKeepsOldFile();
    void stalledSenderIsClosedWithoutBlocking();
    void refusedConnectionsAreClosed_data();
    void refusedConnectionsAreClosed();
    void wrongTokensRefuseTheAddress();
    void connectionsBeyondTheLimitWait();
    void storedFilesToldOncePerBurst();
    void startAndStopAreTold();
    void failedStartIsTold_data();
    void failedStartIsTold();
    void stopClosesEveryConnection();
    void agentSendsFromTenThreads();

private:
    // Starts a server with options on m_port; false when it does not run.
    bool startServer(FileServerOptions options = {});

    std::optional<ScopedProgramFolder> m_program;
    quint16 m_port = 0;
    ScriptedPrompt m_prompt;
    std::unique_ptr<FileServer> m_server;
};

void TestFileServer::init()
{
    m_program.emplace();
    QVERIFY(QDir().mkpath(iptFolder()));
    m_port = freePort();
    QVERIFY(writeTransferSettings(QString::number(m_port), kToken));
    m_prompt = ScriptedPrompt();
}

void TestFileServer::cleanup()
{
    m_server.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_program.reset();
}

bool TestFileServer::startServer(FileServerOptions options)
{
    m_server = std::make_unique<FileServer>(options);
    return m_server->Start(m_prompt);
}

void TestFileServer::storesWhatArrives_data()
{
    QTest::addColumn<int>("declared");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QList<int>>("pieces");
    QTest::newRow("header in 60 and 70 bytes") << 300 << 300 << QList<int>{60, 70, 300};
    QTest::newRow("byte by byte") << 20 << 20 << QList<int>{1};
    QTest::newRow("a body across 4096")
        << 3 * kSenderChunk + 17 << 3 * kSenderChunk + 17 << QList<int>{130, kSenderChunk + 1};
    QTest::newRow("bytes beyond the size are dropped") << 10 << 30 << QList<int>{200};
    QTest::newRow("an empty file") << 0 << 0 << QList<int>{130};
}

void TestFileServer::storesWhatArrives()
{
    QFETCH(int, declared);
    QFETCH(int, sent);
    QFETCH(QList<int>, pieces);
    QVERIFY(startServer());
    QSignalSpy stored(m_server.get(), &FileServer::FilesStored);
    QSignalSpy status(m_server.get(), &FileServer::StatusText);
    const QByteArray body = patternBytes(sent);
    const auto peer = connectPeer(m_port);

    sendInPieces(*peer, header(declared, u"pc.ipt"_s) + body, pieces);

    QTRY_VERIFY(isClosed(*peer));
    QTRY_COMPARE(stored.count(), 1);
    QCOMPARE(ReadFileBytes(iptFolder() + u"pc.ipt"_s), body.left(declared));
    QCOMPARE(paneListing(), QStringList{u"pc.ipt"_s});
    const QString record = kReceiveStoredFormat.arg(u"127.0.0.1"_s, u"pc.ipt"_s).arg(declared);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.first().first().toString(), record);
    QCOMPARE(logRecords(), QStringList{record});
}

void TestFileServer::shortTransferKeepsOldFile()
{
    WriteFixtureFile(iptFolder() + u"pc.ipt"_s, "the old file");
    QVERIFY(startServer());
    QSignalSpy status(m_server.get(), &FileServer::StatusText);
    const auto peer = connectPeer(m_port);

    peer->write(header(100, u"pc.ipt"_s) + patternBytes(40));
    QTRY_COMPARE(m_server->ClientCount(), 1);
    peer->disconnectFromHost();

    QTRY_COMPARE(status.count(), 1);
    QVERIFY(status.first().first().toString().endsWith(kShortBodyReason.arg(40)));
    QCOMPARE(m_server->ClientCount(), 0);
    QCOMPARE(ReadFileBytes(iptFolder() + u"pc.ipt"_s), QByteArray("the old file"));
    QCOMPARE(iptEntries(), QStringList{u"pc.ipt"_s});
}

// The server never waits on a socket: a timer of the GUI thread keeps its pace while a sender
// stalls until the injected time-out closes it. The pane never lists the temporary file.
void TestFileServer::stalledSenderIsClosedWithoutBlocking()
{
    constexpr int kTickMs = 10;
    constexpr int kLargestGapMs = 100;
    FileServerOptions options;
    options.stallTimeout = 200ms;
    QVERIFY(startServer(options));
    QSignalSpy status(m_server.get(), &FileServer::StatusText);
    QElapsedTimer sinceTick;
    qint64 largestGap = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { largestGap = std::max(largestGap, sinceTick.restart()); });
    sinceTick.start();
    ticker.start(kTickMs);
    const auto peer = connectPeer(m_port);

    peer->write(header(100, u"pc.ipt"_s) + patternBytes(40));
    QTRY_COMPARE(m_server->ClientCount(), 1);
    QCOMPARE(paneListing(), QStringList());
    QTRY_VERIFY(isClosed(*peer));

    ticker.stop();
    QVERIFY2(largestGap < kLargestGapMs, qPrintable(QString::number(largestGap)));
    QCOMPARE(status.count(), 1);
    QVERIFY(status.first().first().toString().endsWith(kStalledReason));
    QCOMPARE(iptEntries(), QStringList());
}

void TestFileServer::refusedConnectionsAreClosed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QByteArray wrongType = header(5, u"pc.ipt"_s);
    wrongType[0] = 1;
    const QByteArray sizeText = ToUtf16Le(u"-5"_s + QChar(0));
    const QByteArray negativeSize = header(5, u"pc.ipt"_s).replace(kSizeOffset, sizeText.size(), sizeText);
    QTest::newRow("a wrong type byte") << wrongType + "12345" << kWrongTypeReason;
    QTest::newRow("a wrong token") << header(5, u"pc.ipt"_s, kWrongToken) + "12345" << kWrongTokenReason;
    QTest::newRow("a negative size") << negativeSize + "12345" << kBadSizeReason;
}

// The connection is closed by the server before anything is written, and told once.
void TestFileServer::refusedConnectionsAreClosed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QVERIFY(startServer());
    QSignalSpy status(m_server.get(), &FileServer::StatusText);
    const auto peer = connectPeer(m_port);

    peer->write(bytes);

    QTRY_VERIFY(isClosed(*peer));
    QCOMPARE(m_server->ClientCount(), 0);
    QCOMPARE(status.count(), 1);
    QVERIFY(status.first().first().toString().endsWith(reason));
    QVERIFY(!status.first().first().toString().contains(kToken));
    QCOMPARE(logRecords(), QStringList{status.first().first().toString()});
    QCOMPARE(iptEntries(), QStringList());
}

void TestFileServer::wrongTokensRefuseTheAddress()
{
    QVERIFY(startServer());
    QSignalSpy status(m_server.get(), &FileServer::StatusText);
    for (int i = 0; i < kWrongTokensRefused; ++i) {
        const auto peer = connectPeer(m_port);
        peer->write(header(5, u"pc.ipt"_s, kWrongToken) + "12345");
        QTRY_VERIFY(isClosed(*peer));
    }

    const auto peer = connectPeer(m_port);
    peer->write(header(5, u"pc.ipt"_s) + "12345");

    QTRY_VERIFY(isClosed(*peer));
    QTRY_COMPARE(status.count(), kWrongTokensRefused + 1);
    QVERIFY(status.last().first().toString().endsWith(kAddressRefusedReason));
    QCOMPARE(iptEntries(), QStringList());
}

// 32 peers that send nothing hold every place; the 33rd waits, and is served as soon as one of
// them leaves (a peer that leaves without sending is removed at once).
void TestFileServer::connectionsBeyondTheLimitWait()
{
    QVERIFY(startServer());
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    idle.reserve(kMaxReceiveConnections);
    for (int i = 0; i < kMaxReceiveConnections; ++i)
        idle.push_back(connectPeer(m_port));
    QTRY_COMPARE(m_server->ClientCount(), kMaxReceiveConnections);

    const auto waiting = connectPeer(m_port);
    waiting->write(header(5, u"pc.ipt"_s) + "12345");
    QTest::qWait(100);
    QCOMPARE(m_server->ClientCount(), kMaxReceiveConnections);
    QCOMPARE(iptEntries(), QStringList());

    idle.front()->disconnectFromHost();

    QTRY_COMPARE(ReadFileBytes(iptFolder() + u"pc.ipt"_s), QByteArray("12345"));
    QTRY_COMPARE(m_server->ClientCount(), kMaxReceiveConnections - 1);
}

// FilesStored waits for the burst to pass: with a delay longer than the test, a stop tells it, once.
void TestFileServer::storedFilesToldOncePerBurst()
{
    constexpr int kFiles = 5;
    FileServerOptions options;
    options.filesStoredDelay = 1h;
    QVERIFY(startServer(options));
    QSignalSpy stored(m_server.get(), &FileServer::FilesStored);
    for (int i = 0; i < kFiles; ++i) {
        const auto peer = connectPeer(m_port);
        peer->write(header(3, u"pc-%1.ipt"_s.arg(i)) + "abc");
        QTRY_VERIFY(isClosed(*peer));
    }
    QTRY_COMPARE(paneListing().size(), kFiles);
    QCOMPARE(stored.count(), 0);

    m_server->Stop(nullptr);

    QCOMPARE(stored.count(), 1);
}

void TestFileServer::startAndStopAreTold()
{
    const QString portText = u"0"_s + QString::number(m_port);
    QVERIFY(writeTransferSettings(portText, kToken));
    FileServer server;
    QSignalSpy running(&server, &FileServer::RunningChanged);

    QVERIFY(server.Start(m_prompt));
    QVERIFY(server.IsRunning());
    QCOMPARE(m_prompt.messages, QStringList{u"서버 시작 (PORT:%1) "_s.arg(portText)});
    const auto peer = connectPeer(m_port);
    QVERIFY(!isClosed(*peer));

    server.Stop(&m_prompt);
    QVERIFY(!server.IsRunning());
    QCOMPARE(m_prompt.messages.last(), u"서버 종료"_s);
    QVERIFY(server.Start(m_prompt));
    server.Stop(nullptr);

    QCOMPARE(m_prompt.messages.size(), 3);
    QCOMPARE(running.count(), 4);
    QCOMPARE(running.first().first().toBool(), true);
    QCOMPARE(running.last().first().toBool(), false);
    QVERIFY(m_prompt.warnings.isEmpty());
}

void TestFileServer::failedStartIsTold_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("warning");
    const QString rangeMessage = u"서버를 시작할 수 없습니다. (PORT:%1)\n"_s + kPortOutOfRangeReason;
    QTest::newRow("port in use") << u"in use"_s << kToken
                                 << u"서버를 시작할 수 없습니다. (PORT:%1)\n"_s + kPortInUseReason;
    QTest::newRow("PORT abc") << u"abc"_s << kToken << rangeMessage.arg(u"abc"_s);
    QTest::newRow("PORT 0") << u"0"_s << kToken << rangeMessage.arg(u"0"_s);
    QTest::newRow("PORT 65536") << u"65536"_s << kToken << rangeMessage.arg(u"65536"_s);
    QTest::newRow("PORT empty") << QString() << kToken << rangeMessage.arg(QString());
    const QString noToken = u"전송 토큰(FileTransfer Token)이 설정되지 않아 파일서버를 시작할 수 없습니다."_s;
    QTest::newRow("no token") << u"free"_s << QString() << noToken;
    QTest::newRow("token of three digits") << u"free"_s << u"123"_s << noToken;
}

// "in use": a port another socket listens on; "free": a port nothing listens on.
void TestFileServer::failedStartIsTold()
{
    QFETCH(QString, port);
    QFETCH(QString, token);
    QFETCH(QString, warning);
    QTcpServer occupant;
    if (port == u"in use"_s) {
        QVERIFY(occupant.listen(QHostAddress::LocalHost, m_port));
        warning = warning.arg(m_port);
    }
    const bool portGiven = port == u"in use"_s || port == u"free"_s;
    QVERIFY(writeTransferSettings(portGiven ? QString::number(m_port) : port, token));
    if (token.isEmpty())
        QVERIFY(QmkSettingFile().RemoveKey(kFileTransferSection, u"Token"));
    FileServer server;
    QSignalSpy running(&server, &FileServer::RunningChanged);

    QVERIFY(!server.Start(m_prompt));

    QVERIFY(!server.IsRunning());
    QCOMPARE(running.count(), 0);
    QCOMPARE(m_prompt.warnings, QStringList{warning});
    QVERIFY(m_prompt.messages.isEmpty());
}

// Two peers are served, mid-body; a third waits to be served.
void TestFileServer::stopClosesEveryConnection()
{
    constexpr int kPeers = 3;
    FileServerOptions options;
    options.maxConnections = kPeers - 1;
    QVERIFY(startServer(options));
    QSignalSpy running(m_server.get(), &FileServer::RunningChanged);
    QSignalSpy status(m_server.get(), &FileServer::StatusText);
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    peers.reserve(kPeers);
    for (int i = 0; i < kPeers; ++i) {
        peers.push_back(connectPeer(m_port));
        peers.back()->write(header(100'000, u"pc-%1.ipt"_s.arg(i)) + patternBytes(5000));
    }
    QTRY_COMPARE(m_server->ClientCount(), kPeers - 1);

    m_server->Stop(nullptr);

    for (const auto &peer : peers)
        QTRY_VERIFY(isClosed(*peer));
    QCOMPARE(m_server->ClientCount(), 0);
    QCOMPARE(iptEntries(), QStringList());
    QVERIFY(!m_server->IsRunning());
    QCOMPARE(running.count(), 1);
    QCOMPARE(running.first().first().toBool(), false);
    QVERIFY(status.count() >= kPeers - 1);
    for (const QList<QVariant> &text : status)
        QVERIFY(text.first().toString().endsWith(kStoppedReason));
    QCOMPARE(m_prompt.messages.size(), 1); // the start's
}

// The agent's own sender, from ten threads at once, against the server on this thread.
void TestFileServer::agentSendsFromTenThreads()
{
    constexpr int kThreads = 10;
    constexpr int kFilesPerThread = 5;
    constexpr int kFiles = kThreads * kFilesPerThread;
    QVERIFY(startServer());
    QSignalSpy stored(m_server.get(), &FileServer::FilesStored);
    const QString source = m_program->path() + u"outbox/"_s;
    QStringList names;
    for (int i = 0; i < kFiles; ++i) {
        names << u"영업부_PC-%1.ipt"_s.arg(i, 2, 10, QLatin1Char('0'));
        WriteFixtureFile(source + names.last(), patternBytes(1000 + 997 * i, i));
    }
    std::atomic<int> sent = 0;
    std::atomic<int> failed = 0;
    std::vector<std::thread> senders;
    senders.reserve(kThreads);
    const TransferTarget target{u"127.0.0.1"_s, QString::number(m_port), kToken};
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = t * kFilesPerThread; i < (t + 1) * kFilesPerThread; ++i) {
                if (!SendIptToConsole(source + names[i], target))
                    ++failed;
                ++sent;
            }
        });
    }

    QTRY_COMPARE_WITH_TIMEOUT(sent.load(), kFiles, 60'000);
    for (std::thread &sender : senders)
        sender.join();
    QCOMPARE(failed.load(), 0);
    QTRY_COMPARE(m_server->ClientCount(), 0);
    QTRY_VERIFY(stored.count() > 0);
    QTRY_COMPARE(paneListing(), names);
    for (int i = 0; i < kFiles; ++i)
        QCOMPARE(ReadFileBytes(iptFolder() + names[i]), patternBytes(1000 + 997 * i, i));
}

QTEST_GUILESS_MAIN(TestFileServer)
#include "test_file_server.moc"
