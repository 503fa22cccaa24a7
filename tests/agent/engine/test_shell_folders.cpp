#include "agent/engine/fontscan/font_scan_thread.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/system/current_target_system.h"
#include "agent/engine/system/path_mapper.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"
#include "tests/support/captured_traces.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/hwp_fixture.h"
#include "tests/support/sample_data_files.h"
#include "tests/support/scan_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kSampleFolder = QStringLiteral(QMK_SOURCE_DIR "/sample");

// A user's home holding a Wine prefix in ".wine", as Wine sets it up: the shell folders of the
// profile users/gildong are links into the home; beside the home a folder "outside".
class HomeWithPrefix
{
public:
    HomeWithPrefix()
    {
        WriteFixtureFile(Home(u"Desktop/a.txt"_s), "x");
        WriteFixtureFile(Home(u"Music/song.mp3"_s), "x");
        WriteFixtureFile(Home(u"Favorites/site.url"_s), "x");
        WriteFixtureFile(Home(u"notes.txt"_s), "x");
        WriteFixtureFile(m_root.filePath(u"outside/secret.txt"_s), "x");
        WriteFixtureFile(Profile(u"AppData/Local/cache.dat"_s), "x");
        MakeFixtureLink(u"../drive_c"_s, Prefix(u"dosdevices/c:"_s));
        MakeFixtureLink(u"/"_s, Prefix(u"dosdevices/z:"_s));
        MakeFixtureLink(Home(u"Desktop"_s), Profile(u"Desktop"_s));
        MakeFixtureLink(Home(QString()), Profile(u"Documents"_s)); // no Documents folder: the home
        MakeFixtureLink(Home(u"Music"_s), Profile(u"Music"_s));
        MakeFixtureLink(Home(QString()), Profile(u"Pictures"_s));             // the home again
        MakeFixtureLink(m_root.filePath(u"outside"_s), Profile(u"Videos"_s)); // out of the home
        MakeFixtureLink(Home(u"Favorites"_s), Profile(u"Favorites"_s));       // not a shell folder
        MakeFixtureLink(m_root.filePath(u"outside/secret.txt"_s), Home(u"Desktop/escape.txt"_s));
        MakeFixtureLink(u"a.txt"_s, Home(u"Desktop/same.txt"_s));
    }

    QString Home(const QString &relative) const { return m_root.filePath(u"home/"_s + relative); }
    QString Prefix(const QString &relative) const { return Home(u".wine/"_s + relative); }
    QString Profile(const QString &relative) const { return Prefix(u"drive_c/users/gildong/"_s + relative); }

private:
    QTemporaryDir m_root;
};

QStringList namesOf(const std::optional<QList<FolderEntry>> &entries)
{
    QStringList names;
    for (const FolderEntry &entry : entries.value_or(QList<FolderEntry>()))
        names.append(entry.name);
    return names;
}

// $HOME set to a folder while it lives.
class ScopedHome
{
public:
    explicit ScopedHome(const QString &home) : m_saved(qgetenv("HOME")) { qputenv("HOME", home.toUtf8()); }
    ~ScopedHome() { qputenv("HOME", m_saved); }
    ScopedHome(const ScopedHome &) = delete;
    ScopedHome &operator=(const ScopedHome &) = delete;

private:
    QByteArray m_saved;
};

} // namespace

class TestShellFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shellFoldersLeadIntoTheHome();
    void otherLinksOutStayOut_data();
    void otherLinksOutStayOut();
    void fontSearchReadsLinkedDocuments();
};

void TestShellFolders::shellFoldersLeadIntoTheHome()
{
    const HomeWithPrefix home;
    CapturedTraces traces;
    const PathMapper mapper(home.Prefix(QString()), QDir(home.Home(QString())).canonicalPath());
    const QString log = traces.Text();

    const std::optional<QList<FolderEntry>> profile = mapper.ListFolder(u"C:\\users\\gildong"_s);
    QCOMPARE(namesOf(profile), (QStringList{u"AppData"_s, u"Desktop"_s, u"Documents"_s, u"Music"_s}));
    for (const FolderEntry &entry : *profile) {
        QVERIFY2(entry.IsFolder(), qPrintable(entry.name));
        QVERIFY2(!entry.HasAttribute(kFileAttributeReparsePoint), qPrintable(entry.name));
    }
    QCOMPARE(mapper.FindEntry(u"c:\\USERS\\gildong\\documents"_s)->HasAttribute(kFileAttributeReparsePoint),
             false);
    // Links that stay inside the shell folder are followed, those out of it are not.
    QCOMPARE(namesOf(mapper.ListFolder(u"C:\\users\\gildong\\Desktop"_s)),
             (QStringList{u"a.txt"_s, u"same.txt"_s}));
    QCOMPARE(mapper.ToHostPath(u"C:\\users\\gildong\\desktop\\A.TXT"_s),
             std::optional<QString>(QFileInfo(home.Home(u"Desktop/a.txt"_s)).canonicalFilePath()));
    // The home itself: the prefix in it and the shell folders walked by their own paths are left
    // out, so that nothing is found twice.
    QCOMPARE(namesOf(mapper.ListFolder(u"C:\\users\\gildong\\Documents"_s)),
             (QStringList{u"Favorites"_s, u"notes.txt"_s}));
    QCOMPARE(mapper.ToHostPath(u"C:\\users\\gildong\\Documents\\.wine\\drive_c"_s), std::nullopt);
    QCOMPARE(mapper.ToHostPath(u"C:\\users\\gildong\\Documents\\Music\\song.mp3"_s), std::nullopt);
    QVERIFY2(log.contains(u"/Pictures left out: an earlier shell folder leads to"_s), qPrintable(log));
    QVERIFY2(log.contains(u"/Videos left out: it leads out of"_s), qPrintable(log));
}

void TestShellFolders::otherLinksOutStayOut_data()
{
    QTest::addColumn<QString>("windowsPath");
    QTest::newRow("not a shell folder") << u"C:\\users\\gildong\\Favorites\\site.url"_s;
    QTest::newRow("a shell folder leading out of the home") << u"C:\\users\\gildong\\Videos\\secret.txt"_s;
    QTest::newRow("a link out of a shell folder") << u"C:\\users\\gildong\\Desktop\\escape.txt"_s;
    QTest::newRow("the host's root as a drive") << u"Z:\\"_s;
}

void TestShellFolders::otherLinksOutStayOut()
{
    QFETCH(QString, windowsPath);
    const HomeWithPrefix home;
    const PathMapper mapper(home.Prefix(QString()), QDir(home.Home(QString())).canonicalPath());
    QCOMPARE(mapper.GetDriveLetters(), u"C"_s);
    QCOMPARE(mapper.ToHostPath(windowsPath), std::nullopt);
    QCOMPARE(mapper.FindEntry(windowsPath).has_value(), false);
}

// The font search of drive C: reads the HWP document that the user keeps in the home's Documents.
void TestShellFolders::fontSearchReadsLinkedDocuments()
{
    QTemporaryDir root;
    const QString homeFolder = root.filePath(u"home"_s);
    const QString prefix = homeFolder + u"/.wine"_s;
    HwpFixture document;
    document.docInfo = HwpDocInfo({u"가람명조"_s}, {0});
    document.sections = {HwpSectionRecords({0})};
    WriteFixtureFile(homeFolder + u"/Documents/plan.hwp"_s, QByteArray());
    QVERIFY(WriteHwpFixture(homeFolder + u"/Documents/plan.hwp"_s, document));
    MakeFixtureLink(homeFolder + u"/Documents"_s, prefix + u"/drive_c/users/gildong/Documents"_s);

    const ScopedProgramFolder program;
    const ScopedDataFileKey key(ReadSampleDataFileKey(kSampleFolder));
    QVERIFY(CopySampleDataFiles(kSampleFolder, program.path()));
    ReleaseDataFiles();
    {
        const ScopedHome scopedHome(homeFolder);
        SetTargetSystem(WinePrefixSystem::Open(prefix, std::make_unique<MemoryRegistry>()));
    }
    RecordingReceiver receiver;
    CFileIPT ipt;
    ScanRunState state;
    const DriveBlock noDrives{};
    QVERIFY(
        state.InitScan(&receiver, &ipt, {}, &noDrives, program.path() + u"fonts.ipt"_s, u"C:\\Windows"_s));
    FontScanThread(state, {QString(), u"C:\\"_s});
    QCoreApplication::sendPostedEvents(&receiver);
    SetTargetSystem(nullptr);
    ReleaseDataFiles();

    QStringList found;
    for (const QString &row : FindingRows(receiver.messages))
        found.append(row.section(u'\t', 8, 8) + u" @ "_s + row.section(u'\t', 10, 10));
    QCOMPARE(found, QStringList{u"가람명조 @ C:\\users\\gildong\\Documents\\"_s});
    QVERIFY(receiver.messages.last().text.endsWith(u"(1 한글, 0 PDF)/(총 1)"_s));
}

QTEST_GUILESS_MAIN(TestShellFolders)
#include "test_shell_folders.moc"
