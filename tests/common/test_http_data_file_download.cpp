/*
 * Runs DownloadDataFiles against a loopback HTTP server and checks what then lies in a temporary
 * program folder. init() fills the folder with old files, installs a key and writes the server's
 * address to the settings. A test then chooses the replies, starts the download and compares the
 * bytes on disk, the report and the version of the loaded check list. The rule tested throughout
 * is that a new file replaces the old one only when it arrived whole and loads; otherwise the old
 * file stays.
 */
#include "common/datafile/data_files.h"
#include "common/net/data_file_download.h"
#include "common/net/data_file_guard.h"
#include "common/net/server_settings.h"
#include "common/net/update_server.h"
#include "common/platform/profile_file.h"
#include "tests/support/data_file_download_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/loopback_http_server.h"

#include <QDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

// Lets a Reply travel through QVariant, which QTest::addColumn and QFETCH need for the "reply"
// column.
Q_DECLARE_METATYPE(Reply)

namespace {

const DataFileDownloadFixture kFiles(QStringLiteral(QMK_SOURCE_DIR "/sample"));
const QString kNewVersion = DataFileDownloadFixture::kServedVersion;
const QString kOldVersion = DataFileDownloadFixture::kLocalVersion;

QByteArray NewFile(const QString &fileName)
{
    return kFiles.Served(fileName);
}

QByteArray OldFile(const QString &fileName)
{
    return kFiles.Local(fileName);
}

} // namespace

class TestHttpDataFileDownload : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that each test gets fresh ones from init() and a test can drop one early,
    // as refusesWithoutServerOrKey() does with the key.
    std::unique_ptr<ScopedProgramFolder> m_folder;
    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<LoopbackHttpServer> m_server;

    // The name is appended directly, so the folder's path has to end with a separator.
    QString LocalPath(const QString &fileName) const { return m_folder->path() + fileName; }
    void ServeAllNewFiles() { kFiles.ServeAll(*m_server); }

private Q_SLOTS:
    void init();
    void cleanup();

    void replacesEveryFileThatLoadsWhole();
    void keepsTheOldFileOfABadDownload_data();
    void keepsTheOldFileOfABadDownload();
    void downloadAndInspectionExcludeEachOther();
    void refusesWithoutServerOrKey();
    void stopsWhenAskedAndKeepsTheRest();
};

void TestHttpDataFileDownload::init()
{
    m_folder = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>();
    m_server = std::make_unique<LoopbackHttpServer>();
    // The server must exist before this line, because its address is only known once it has been
    // created.
    QVERIFY(QmkSettingFile().Write(kSettingSection, kUpdateServerSetting, m_server->BaseUrl()));
    QVERIFY(kFiles.WriteAllLocal(m_folder->path()));
    // Drops lists still loaded from an earlier test, so that the next getter reads the old files
    // just written.
    ReleaseDataFiles();
}

void TestHttpDataFileDownload::cleanup()
{
    ReleaseDataFiles();
    m_server.reset();
    m_key.reset();
    m_folder.reset();
}

void TestHttpDataFileDownload::replacesEveryFileThatLoadsWhole()
{
    ServeAllNewFiles();
    // This list is held across the download on purpose: the last check on it shows that the
    // replacement does not change an object still in use.
    const auto before = GetCheckListFile();
    QVERIFY(before);
    QCOMPARE(before->GetVersion(), kOldVersion);

    const DataFileDownloadReport report = DownloadDataFiles();

    QVERIFY2(report.AllReplaced(), qPrintable(report.Summary()));
    for (const QString &name : DownloadedDataFileNames())
        QCOMPARE(ReadFileBytes(LocalPath(name)), NewFile(name));
    // The test releases nothing itself, so the download has to make the getters return the new
    // lists.
    QCOMPARE(GetCheckListFile()->GetVersion(), kNewVersion);
    QCOMPARE(GetUserCheckListFile()->GetVersion(), kNewVersion);
    QCOMPARE(before->GetVersion(), kOldVersion); // a holder of the old list keeps it whole
    // Exactly one file besides the downloaded ones may be there, so a temporary or backup file
    // left behind fails the test.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).size(), DownloadedDataFileNames().size() + 1);
}

void TestHttpDataFileDownload::keepsTheOldFileOfABadDownload_data()
{
    QTest::addColumn<Reply>("reply");
    const QByteArray good = NewFile(u"windowchecklist.dat"_s);
    QTest::newRow("scrambled with another key")
        << LoopbackHttpServer::Body(kFiles.Served(u"windowchecklist.dat"_s, "fedcba9876543210"));
    QTest::newRow("a file of another kind") << LoopbackHttpServer::Body(NewFile(u"windowfilterlist.dat"_s));
    // Half of the body is missing here, which the transfer itself can reveal. The next two rows
    // announce no length, so only loading the received bytes can show that something is missing.
    QTest::newRow("connection cut halfway") << LoopbackHttpServer::Cut(good, good.size() / 2);
    QTest::newRow("partial body without length")
        << LoopbackHttpServer::BodyWithoutLength(good.right(good.size() / 2));
    QTest::newRow("last byte missing") << LoopbackHttpServer::BodyWithoutLength(good.left(good.size() - 1));
    QTest::newRow("server error page") << LoopbackHttpServer::Body("<html>error</html>", 500);
    // Status 200 makes this look like a success, so the content alone has to give it away.
    QTest::newRow("error text with status 200") << LoopbackHttpServer::Body("<html>no such file</html>");
    QTest::newRow("empty body") << LoopbackHttpServer::Body(QByteArray());
}

void TestHttpDataFileDownload::keepsTheOldFileOfABadDownload()
{
    QFETCH(Reply, reply);
    ServeAllNewFiles();
    // This must follow ServeAllNewFiles(), since it overrides the good reply for one file. The
    // other four stay good.
    m_server->SetReply(DataFileDownloadFixture::Target(u"windowchecklist.dat"_s), reply);

    const DataFileDownloadReport report = DownloadDataFiles();

    QCOMPARE(ReadFileBytes(LocalPath(u"windowchecklist.dat"_s)), OldFile(u"windowchecklist.dat"_s));
    // One bad file does not end the run: there are still five entries, and four of them are
    // replaced.
    QCOMPARE(report.entries.size(), size_t(5));
    QCOMPARE(report.entries.front().fileName, u"windowchecklist.dat"_s);
    QVERIFY(!report.entries.front().replaced);
    QVERIFY(report.entries.front().message.startsWith(u"windowchecklist.dat: "_s));
    QVERIFY(report.entries.front().message.endsWith(u"기존 파일을 그대로 사용합니다."_s));
    QCOMPARE(report.ReplacedCount(), 4);
    QCOMPARE(ReadFileBytes(LocalPath(u"fontchecklist.dat"_s)), NewFile(u"fontchecklist.dat"_s));
    QCOMPARE(GetCheckListFile()->GetVersion(), kOldVersion);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).size(), DownloadedDataFileNames().size() + 1);
}

void TestHttpDataFileDownload::downloadAndInspectionExcludeEachOther()
{
    ServeAllNewFiles();
    QVERIFY(BeginInspectionRun());
    // A refused download fills in the refusal, returns no entries and sends no request.
    const DataFileDownloadReport refused = DownloadDataFiles();
    EndInspectionRun();
    QVERIFY(!refused.refusal.isEmpty());
    QVERIFY(refused.entries.empty());
    QVERIFY(m_server->Requests().isEmpty());
    QCOMPARE(ReadFileBytes(LocalPath(u"windowchecklist.dat"_s)), OldFile(u"windowchecklist.dat"_s));

    // Starts as true, so the test also fails if the progress callback is never called.
    bool inspectionStarted = true;
    // The callback runs in the middle of the download, which makes it the place to try to start an
    // inspection. Returning true lets the download go on.
    const DataFileDownloadReport report = DownloadDataFiles([&](int, const QString &, qint64, qint64) {
        inspectionStarted = BeginInspectionRun();
        return true;
    });
    QVERIFY(!inspectionStarted);
    QVERIFY(report.AllReplaced());
    // The download must have given up its claim by now, or no inspection could start after it.
    QVERIFY(BeginInspectionRun());
    EndInspectionRun();
}

void TestHttpDataFileDownload::refusesWithoutServerOrKey()
{
    QVERIFY(QmkSettingFile().Write(kSettingSection, kUpdateServerSetting, u""));
    QVERIFY(!DownloadDataFiles().refusal.isEmpty());

    QVERIFY(QmkSettingFile().Write(kSettingSection, kUpdateServerSetting, m_server->BaseUrl()));
    ServeAllNewFiles();
    // Only the key is missing now, as the server setting is valid again. The request list checked
    // at the end therefore covers both refusals.
    m_key.reset();
    QVERIFY(!DownloadDataFiles().refusal.isEmpty());
    QVERIFY(m_server->Requests().isEmpty());
}

void TestHttpDataFileDownload::stopsWhenAskedAndKeepsTheRest()
{
    ServeAllNewFiles();
    const DataFileDownloadReport report =
        DownloadDataFiles([](int fileIndex, const QString &, qint64, qint64) { return fileIndex < 2; });
    QCOMPARE(report.ReplacedCount(), 2);
    QCOMPARE(m_server->Requests().size(), 2); // the third file is never asked
    for (int i = 2; i < 5; ++i) {
        const QString name = DownloadedDataFileNames().at(i);
        // The files after the stop still have entries, marked as not replaced.
        QVERIFY(!report.entries.at(size_t(i)).replaced);
        QCOMPARE(ReadFileBytes(LocalPath(name)), OldFile(name));
    }
}

QTEST_GUILESS_MAIN(TestHttpDataFileDownload)
#include "test_http_data_file_download.moc"
