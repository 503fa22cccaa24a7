#include "common/text/code_page.h"
#include "common/transfer/file_transfer_header.h"
#include "common/transfer/receive_log.h"
#include "common/transfer/receive_record.h"
#include "common/transfer/transfer_receiver.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/fixture_tree.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// What keeps a file from being stored.
enum class Obstacle { NoFolder, FileForFolder, FolderOfName, FolderOfNameDuringTransfer };

Q_DECLARE_METATYPE(ReceiveFailure)
Q_DECLARE_METATYPE(Obstacle)

namespace {

const QString kToken = u"7319"_s;
const QString kWrongToken = u"1111"_s;
const QString kNul = QString(QChar(0));
// Bytes a peer sends behind the declared size.
const QByteArray kBeyondSize = "beyond the size";

constexpr qsizetype kTokenOffset = 2;
constexpr qsizetype kSizeOffset = 10;
constexpr qsizetype kSizeFieldBytes = 20;
constexpr qsizetype kNameOffset = 30;
constexpr qsizetype kNameFieldBytes = 100;

// The sender's chunk.
constexpr qsizetype kBodyChunk = 4096;

const QByteArray kTypeTwo("\x02\x00", 2);

// Writes text as UTF-16LE at offset, cut to fieldBytes.
void putField(QByteArray &bytes, qsizetype offset, qsizetype fieldBytes, const QString &text)
{
    const QByteArray units = ToUtf16Le(text).left(fieldBytes);
    bytes.replace(offset, units.size(), units);
}

// A header of filler with the type bytes, and the token, size and name texts written as UTF-16LE
// as they stand (a NUL only where the text has one), each cut to its field.
QByteArray rawHeader(const QByteArray &type, const QString &token, const QString &size, const QString &name)
{
    QByteArray bytes(kFileTransferHeaderSize, ' ');
    bytes.replace(0, type.size(), type);
    putField(bytes, kTokenOffset, kTransferTokenChars * 2, token);
    putField(bytes, kSizeOffset, kSizeFieldBytes, size);
    putField(bytes, kNameOffset, kNameFieldBytes, name);
    return bytes;
}

QByteArray header(qint64 size, const QString &name, const QString &token = kToken)
{
    return rawHeader(kTypeTwo, token, QString::number(size) + kNul, name + kNul);
}

QByteArray patternBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 13 + i / 256) & 0xff);
    return bytes;
}

// Feeds bytes in pieces of chunk bytes (all at once when chunk is 0).
void feed(TransferReceiver &receiver, const QByteArray &bytes, qsizetype chunk)
{
    const qsizetype step = chunk == 0 ? bytes.size() : chunk;
    for (qsizetype at = 0; at < bytes.size(); at += step)
        receiver.Feed(QByteArrayView(bytes).sliced(at, std::min(step, bytes.size() - at)));
}

// Every entry of folder, hidden ones and temporary files included.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The entries of folder that end in ".ipt" in any letter case, as the IPT pane lists them.
QStringList iptEntries(const QString &folder)
{
    QStringList names = entries(folder);
    names.removeIf([](const QString &name) { return !name.endsWith(u".ipt"_s, Qt::CaseInsensitive); });
    return names;
}

} // namespace

class TestTransferReceiver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void transfer_data();
    void transfer();
    void existingFileReplacedOnlyWhenComplete();
    void unfinishedTransferLeavesOldFileWhole_data();
    void unfinishedTransferLeavesOldFileWhole();
    void fileErrorsAreTold_data();
    void fileErrorsAreTold();
    void recordText_data();
    void recordText();
    void logRecordsInHistoryLogFormat();

private:
    QString folder() const { return m_folder->path() + u'/'; }

    std::optional<QTemporaryDir> m_folder;
};

void TestTransferReceiver::init()
{
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
}

void TestTransferReceiver::cleanup()
{
    m_folder.reset();
}

void TestTransferReceiver::transfer_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("tokenSet");
    QTest::addColumn<int>("bodySize");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<ReceiveFailure>("failure");
    const auto row = [](const char *name, const QByteArray &type, const QString &token, const QString &size,
                        const QString &fileName) -> QTestData & {
        return QTest::newRow(name) << rawHeader(type, token, size, fileName);
    };
    const QString fine = u"a.ipt"_s + kNul;
    const QString five = u"5"_s + kNul;
    const auto none = ReceiveFailure::None;

    row("type 02 00", kTypeTwo, kToken, five, fine) << true << 5 << u"a.ipt"_s << none;
    row("type 01 00", QByteArray("\x01\x00", 2), kToken, five, fine)
        << true << 5 << QString() << ReceiveFailure::WrongType;
    row("type 02 01: byte 1 is not read", QByteArray("\x02\x01", 2), kToken, five, fine)
        << true << 5 << u"a.ipt"_s << none;

    row("token right", kTypeTwo, kToken, five, fine) << true << 5 << u"a.ipt"_s << none;
    row("token wrong", kTypeTwo, kWrongToken, five, fine)
        << true << 5 << QString() << ReceiveFailure::WrongToken;
    row("token setting missing", kTypeTwo, kToken, five, fine)
        << false << 5 << QString() << ReceiveFailure::NoToken;

    row("size 0: an empty file", kTypeTwo, kToken, u"0"_s + kNul, fine) << true << 0 << u"a.ipt"_s << none;
    row("size without digits: an empty file", kTypeTwo, kToken, QString(), fine)
        << true << 0 << u"a.ipt"_s << none;
    row("size 123 and a NUL", kTypeTwo, kToken, u"123"_s + kNul, fine) << true << 123 << u"a.ipt"_s << none;
    row("size 123 and the filler", kTypeTwo, kToken, u"123"_s, fine) << true << 123 << u"a.ipt"_s << none;
    row("size +5", kTypeTwo, kToken, u"+5"_s + kNul, fine) << true << 5 << u"a.ipt"_s << none;
    row("size -5", kTypeTwo, kToken, u"-5"_s + kNul, fine)
        << true << 5 << QString() << ReceiveFailure::BadSize;
    row("size 2147483648", kTypeTwo, kToken, u"2147483648"_s + kNul, fine)
        << true << 5 << QString() << ReceiveFailure::BadSize;

    const QString name49 = QString(45, u'n') + u".ipt"_s;
    const QString name50 = QString(46, u'n') + u".ipt"_s;
    row("name of 49 and a NUL", kTypeTwo, kToken, five, name49 + kNul) << true << 5 << name49 << none;
    row("name of 50 without a NUL", kTypeTwo, kToken, five, name50) << true << 5 << name50 << none;
    const auto badName = [&](const char *name, const QString &fileName) {
        row(name, kTypeTwo, kToken, five, fileName + kNul)
            << true << 5 << QString() << ReceiveFailure::BadName;
    };
    badName("empty name", QString());
    badName("name .", u"."_s);
    badName("name ..", u".."_s);
    badName("name a/b", u"a/b"_s);
    badName("name a\\b", u"a\\b"_s);
    badName("name C:x", u"C:x"_s);
    badName("name with a control character", u"a\u0001b.ipt"_s);
    badName("name with a lone surrogate", u"a"_s + QChar(0xD800) + u"b.ipt"_s);
    row("name x: stored as x.ipt", kTypeTwo, kToken, five, u"x"_s + kNul) << true << 5 << u"x.ipt"_s << none;
    row("name X.IPT keeps its ending", kTypeTwo, kToken, five, u"X.IPT"_s + kNul)
        << true << 5 << u"X.IPT"_s << none;
}

// Each row fed at once, byte by byte, and with the header split into 60 and 70 bytes; every byte
// behind the declared size is dropped.
void TestTransferReceiver::transfer()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, tokenSet);
    QFETCH(int, bodySize);
    QFETCH(QString, stored);
    QFETCH(ReceiveFailure, failure);
    const QByteArray body = patternBytes(bodySize);
    for (const qsizetype chunk : {0, 1, 60}) {
        QTemporaryDir folder;
        TransferReceiver receiver(folder.path(), tokenSet ? std::optional(kToken) : std::nullopt);

        feed(receiver, header + body + kBeyondSize, chunk);
        receiver.EndOfStream();

        QCOMPARE(receiver.Failure(), failure);
        if (stored.isEmpty()) {
            QCOMPARE(receiver.CurrentState(), TransferReceiver::State::Failed);
            QCOMPARE(entries(folder.path()), QStringList());
            continue;
        }
        QCOMPARE(receiver.CurrentState(), TransferReceiver::State::Committed);
        QCOMPARE(receiver.FileName(), stored);
        QCOMPARE(entries(folder.path()), QStringList{stored});
        QCOMPARE(ReadFileBytes(folder.filePath(stored)), body);
    }
}

void TestTransferReceiver::existingFileReplacedOnlyWhenComplete()
{
    WriteFixtureFile(folder() + u"pc.ipt"_s, "the old file");
    const QByteArray body = patternBytes(3 * kBodyChunk + 17);
    TransferReceiver receiver(folder(), kToken);

    receiver.Feed(header(body.size(), u"pc.ipt"_s) + body.chopped(1));
    QCOMPARE(receiver.CurrentState(), TransferReceiver::State::Body);
    QCOMPARE(ReadFileBytes(folder() + u"pc.ipt"_s), QByteArray("the old file"));
    QCOMPARE(iptEntries(folder()), QStringList{u"pc.ipt"_s});

    receiver.Feed(body.right(1));
    QCOMPARE(receiver.CurrentState(), TransferReceiver::State::Committed);
    QCOMPARE(ReadFileBytes(folder() + u"pc.ipt"_s), body);
    QCOMPARE(entries(folder()), QStringList{u"pc.ipt"_s});
}

void TestTransferReceiver::unfinishedTransferLeavesOldFileWhole_data()
{
    QTest::addColumn<int>("bytesSent");
    QTest::addColumn<ReceiveFailure>("ending");
    QTest::addColumn<ReceiveFailure>("failure");
    const int inBody = static_cast<int>(kFileTransferHeaderSize) + 40;
    QTest::newRow("peer leaves in the header")
        << 60 << ReceiveFailure::None << ReceiveFailure::PeerLeftInHeader;
    QTest::newRow("peer leaves in the body") << inBody << ReceiveFailure::None << ReceiveFailure::ShortBody;
    QTest::newRow("stalled in the body") << inBody << ReceiveFailure::Stalled << ReceiveFailure::Stalled;
    QTest::newRow("stopped in the body") << inBody << ReceiveFailure::Stopped << ReceiveFailure::Stopped;
}

// ending None: the peer closes the connection; otherwise the transfer is aborted for that reason.
void TestTransferReceiver::unfinishedTransferLeavesOldFileWhole()
{
    QFETCH(int, bytesSent);
    QFETCH(ReceiveFailure, ending);
    QFETCH(ReceiveFailure, failure);
    WriteFixtureFile(folder() + u"pc.ipt"_s, "the old file");
    TransferReceiver receiver(folder(), kToken);

    receiver.Feed((header(100, u"pc.ipt"_s) + patternBytes(100)).left(bytesSent));
    if (ending == ReceiveFailure::None)
        receiver.EndOfStream();
    else
        receiver.Abort(ending);

    QCOMPARE(receiver.CurrentState(), TransferReceiver::State::Failed);
    QCOMPARE(receiver.Failure(), failure);
    QCOMPARE(ReadFileBytes(folder() + u"pc.ipt"_s), QByteArray("the old file"));
    QCOMPARE(entries(folder()), QStringList{u"pc.ipt"_s});
}

void TestTransferReceiver::fileErrorsAreTold_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<ReceiveFailure>("failure");
    QTest::newRow("the folder is missing") << Obstacle::NoFolder << ReceiveFailure::CannotCreate;
    QTest::newRow("the folder is a file") << Obstacle::FileForFolder << ReceiveFailure::CannotCreate;
    QTest::newRow("a folder of the file's name") << Obstacle::FolderOfName << ReceiveFailure::CannotCreate;
    QTest::newRow("a folder of the file's name made during the transfer")
        << Obstacle::FolderOfNameDuringTransfer << ReceiveFailure::CannotWrite;
}

void TestTransferReceiver::fileErrorsAreTold()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(ReceiveFailure, failure);
    const QString target = folder() + u"IPT/"_s;
    const bool folderOfName =
        obstacle == Obstacle::FolderOfName || obstacle == Obstacle::FolderOfNameDuringTransfer;
    if (obstacle == Obstacle::FileForFolder)
        WriteFixtureFile(folder() + u"IPT"_s, "not a folder");
    if (folderOfName)
        QVERIFY(QDir().mkpath(target));
    if (obstacle == Obstacle::FolderOfName)
        QVERIFY(QDir().mkpath(target + u"pc.ipt"_s));
    TransferReceiver receiver(target, kToken);

    receiver.Feed(header(5, u"pc.ipt"_s));
    if (obstacle == Obstacle::FolderOfNameDuringTransfer)
        QVERIFY(QDir().mkpath(target + u"pc.ipt"_s));
    receiver.Feed("12345");

    QCOMPARE(receiver.Failure(), failure);
    QVERIFY(!receiver.FailureDetail().isEmpty());
    QCOMPARE(entries(target), folderOfName ? QStringList{u"pc.ipt"_s} : QStringList());
}

void TestTransferReceiver::recordText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("stored") << header(5, u"pc"_s) + "12345"
                            << u"파일 수신 10.0.0.7: pc.ipt (5 바이트) 저장했습니다."_s;
    QTest::newRow("wrong token") << header(5, u"pc.ipt"_s, kWrongToken)
                                 << u"파일 수신 10.0.0.7: pc.ipt (5 바이트) 저장하지 않았습니다. "_s
                                        + kWrongTokenReason;
    QTest::newRow("bad size") << rawHeader(kTypeTwo, kToken, u"-5"_s + kNul, u"pc.ipt"_s + kNul)
                              << u"파일 수신 10.0.0.7: - (- 바이트) 저장하지 않았습니다. "_s + kBadSizeReason;
    QTest::newRow("short body") << header(100, u"pc.ipt"_s) + "123"
                                << u"파일 수신 10.0.0.7: pc.ipt (100 바이트) 저장하지 않았습니다. "_s
                                       + kShortBodyReason.arg(3);
}

// The record names the peer, the file, its size and the outcome, and never the token.
void TestTransferReceiver::recordText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    TransferReceiver receiver(folder(), kToken);
    receiver.Feed(bytes);
    receiver.EndOfStream();

    const QString record = ReceiveRecordText(u"10.0.0.7"_s, receiver);

    QCOMPARE(record, text);
    QVERIFY(!record.contains(kToken) && !record.contains(kWrongToken));
}

void TestTransferReceiver::logRecordsInHistoryLogFormat()
{
    const ScopedProgramFolder program;

    WriteReceiveLog(u"first"_s);
    WriteReceiveLog(u"두 번째"_s);

    QCOMPARE(ReceiveLogPath(), program.path() + u"CheckOut/LOGS/receive.log"_s);
    const QString log = FromUtf16Le(ReadFileBytes(ReceiveLogPath()));
    static const QRegularExpression records(
        u"^\uFEFF\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\tfirst\r\n"
        "\uFEFF\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\t두 번째\r\n$"_s);
    QVERIFY2(records.match(log).hasMatch(), qPrintable(log));
}

QTEST_GUILESS_MAIN(TestTransferReceiver)
#include "test_transfer_receiver.moc"
