/*
 * Checks that a Wine prefix is presented as a Windows system of its own, with folders, environment
 * and user taken from the prefix and not from the Linux process. Some tests open the sample prefix
 * in the source tree; others pair an empty temporary folder with a registry built in memory, so
 * that a single value decides the result. Further tests cover prefixes that must be refused with a
 * reason. The last one covers the process-wide system, which is opened from WINEPREFIX on demand
 * or set by the caller.
 */
#include "agent/engine/system/current_target_system.h"
#include "agent/engine/system/system_folders.h"
#include "agent/engine/system/wine_prefix_system.h"
#include "tests/support/finishes_within.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/memory_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// QMK_SOURCE_DIR must be a string literal from the build, since it is joined to the rest of the
// path by literal concatenation. The tests compare against the contents of this folder, so a
// change there can change expected values here.
const QString kSamplePrefix = QStringLiteral(QMK_SOURCE_DIR "/sample/pc");
const QString kCurrentVersion = u"Software\\Microsoft\\Windows NT\\CurrentVersion"_s;

// Returns null when opening fails, after printing the reason to the test log; callers check the
// pointer before using it.
std::unique_ptr<WinePrefixSystem> openSample()
{
    QString error;
    std::unique_ptr<WinePrefixSystem> system = WinePrefixSystem::Open(kSamplePrefix, &error);
    if (!system)
        qWarning("%s", qPrintable(error));
    return system;
}

// Opens a prefix with the given registry in place of a system.reg, which is why an empty folder is
// enough here. The registry must be filled beforehand, because ownership passes to the system.
std::unique_ptr<WinePrefixSystem> withRegistry(const QTemporaryDir &prefix,
                                               std::unique_ptr<MemoryRegistry> registry)
{
    return WinePrefixSystem::Open(prefix.path(), std::move(registry));
}

} // namespace

class TestWinePrefixSystem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensTheSamplePrefix();
    void environmentComesFromTheTarget_data();
    void environmentComesFromTheTarget();
    void expandsOnlyWhatTheTargetSets_data();
    void expandsOnlyWhatTheTargetSets();
    void systemWithOneRegistryView();
    void windowsFolderFromSystemRoot_data();
    void windowsFolderFromSystemRoot();
    void fontFoldersFollowTheWindowsFolder();
    void userFolderWithoutProfileEntry();
    void openFailsWithAReason_data();
    void openFailsWithAReason();
    void outsideFileAsSystemRegIsRefused_data();
    void outsideFileAsSystemRegIsRefused();
    void processWideSystem();
};

void TestWinePrefixSystem::opensTheSamplePrefix()
{
    const std::unique_ptr<WinePrefixSystem> system = openSample();
    QVERIFY(system);
    QCOMPARE(system->GetDriveLetters(), u"CD"_s);
    QCOMPARE(system->GetWindowsFolder(), u"C:\\windows"_s);
    // The user name is that of the host, while the folder below belongs to the prefix's own user,
    // so the two need not match.
    QCOMPARE(system->GetUserName(), HostUserName());
    QCOMPARE(system->GetUserFolder(), u"C:\\users\\gildong"_s);
    QVERIFY(system->GetRegistry().HasSeparate32BitView());
    // The folder names are written in another case than the prefix reports them, and the next line
    // uses a small drive letter, so both lookups must ignore case.
    QVERIFY(system->FindEntry(u"C:\\WINDOWS\\fonts\\NanumGothic.ttf"_s));
    QVERIFY(system->MapToHostPath(u"d:\\문서\\회의록.txt"_s));
}

void TestWinePrefixSystem::environmentComesFromTheTarget_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    QTest::newRow("SystemRoot") << u"SystemRoot"_s << u"C:\\windows"_s;
    QTest::newRow("windir, any case") << u"WINDIR"_s << u"C:\\windows"_s;
    QTest::newRow("SystemDrive") << u"SystemDrive"_s << u"C:"_s;
    // The target answers as it would to a 32-bit program: ProgramFiles is the x86 folder, and the
    // 64-bit one is reached through ProgramW6432.
    QTest::newRow("ProgramFiles of a 32-bit program") << u"ProgramFiles"_s << u"C:\\Program Files (x86)"_s;
    QTest::newRow("ProgramFiles(x86)") << u"ProgramFiles(x86)"_s << u"C:\\Program Files (x86)"_s;
    QTest::newRow("ProgramW6432") << u"ProgramW6432"_s << u"C:\\Program Files"_s;
    QTest::newRow("CommonProgramFiles")
        << u"CommonProgramFiles"_s << u"C:\\Program Files (x86)\\Common Files"_s;
    QTest::newRow("CommonProgramW6432") << u"CommonProgramW6432"_s << u"C:\\Program Files\\Common Files"_s;
    QTest::newRow("ProgramData from the profile list") << u"ProgramData"_s << u"C:\\ProgramData"_s;
    QTest::newRow("PUBLIC") << u"PUBLIC"_s << u"C:\\users\\Public"_s;
    QTest::newRow("system variable, expanded") << u"ComSpec"_s << u"C:\\windows\\system32\\cmd.exe"_s;
    QTest::newRow("system PATH") << u"PATH"_s
                                 << u"C:\\windows\\system32;C:\\windows;C:\\windows\\system32\\wbem"_s;
    QTest::newRow("USERPROFILE") << u"USERPROFILE"_s << u"C:\\users\\gildong"_s;
    // HOMEPATH has no drive letter, so it gives a full path only when joined to a drive such as
    // %SystemDrive%.
    QTest::newRow("HOMEPATH") << u"HOMEPATH"_s << u"\\users\\gildong"_s;
    QTest::newRow("LOCALAPPDATA") << u"LOCALAPPDATA"_s << u"C:\\users\\gildong\\AppData\\Local"_s;
    QTest::newRow("user's TEMP wins over the system's")
        << u"TEMP"_s << u"C:\\users\\gildong\\AppData\\Local\\Temp"_s;
    // HOME is normally set in the process running the test, so a fallback to that process's
    // environment would show up as a non-empty value.
    QTest::newRow("nothing from the Linux process") << u"HOME"_s << QString();
}

void TestWinePrefixSystem::environmentComesFromTheTarget()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    const std::unique_ptr<WinePrefixSystem> system = openSample();
    QVERIFY(system);
    QCOMPARE(system->GetEnvironmentVariable(name), value);
}

void TestWinePrefixSystem::expandsOnlyWhatTheTargetSets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");

    QTest::newRow("App Paths value") << u"%ProgramFiles%\\Pebble\\pebblezip.exe"_s
                                     << u"C:\\Program Files (x86)\\Pebble\\pebblezip.exe"_s;
    QTest::newRow("two variables") << u"%SystemDrive%%HOMEPATH%"_s << u"C:\\users\\gildong"_s;
    QTest::newRow("unset variable kept") << u"%NoSuchThing%\\a"_s << u"%NoSuchThing%\\a"_s;
    // A percent sign without a partner opens no name, so the text stays as it is.
    QTest::newRow("single percent sign kept") << u"100% sure"_s << u"100% sure"_s;
    QTest::newRow("empty name kept") << u"a%%b"_s << u"a%%b"_s;
}

void TestWinePrefixSystem::expandsOnlyWhatTheTargetSets()
{
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    const std::unique_ptr<WinePrefixSystem> system = openSample();
    QVERIFY(system);
    QCOMPARE(system->ExpandEnvironmentStrings(text), expanded);
}

void TestWinePrefixSystem::systemWithOneRegistryView()
{
    QTemporaryDir prefix;
    auto registry = std::make_unique<MemoryRegistry>();
    // "C:\Programme" is no usual default, so finding it in the result proves that the registry
    // value was used. CommonProgramFiles has no value here and is derived by adding "\Common
    // Files".
    registry->SetString(RegistryRoot::LocalMachine, u"Software\\Microsoft\\Windows\\CurrentVersion"_s,
                        u"ProgramFilesDir"_s, u"C:\\Programme"_s);
    const std::unique_ptr<WinePrefixSystem> system = withRegistry(prefix, std::move(registry));
    QVERIFY(system);
    QCOMPARE(system->GetEnvironmentVariable(u"ProgramFiles"_s), u"C:\\Programme"_s);
    QCOMPARE(system->GetEnvironmentVariable(u"CommonProgramFiles"_s), u"C:\\Programme\\Common Files"_s);
    // With a single registry view there is no separate 32-bit folder, so the variable is absent
    // rather than empty.
    QCOMPARE(system->GetEnvironment().contains(u"PROGRAMFILES(X86)"_s), false);
}

void TestWinePrefixSystem::windowsFolderFromSystemRoot_data()
{
    QTest::addColumn<QString>("systemRoot"); // null: no value
    QTest::addColumn<QString>("windowsFolder");

    QTest::newRow("as set") << u"D:\\WinNT"_s << u"D:\\WinNT"_s;
    QTest::newRow("trailing backslash dropped") << u"C:\\windows\\"_s << u"C:\\windows"_s;
    // The fallback is spelled with a capital W, which sets it apart from a value that was read,
    // such as "C:\windows" in the row above.
    QTest::newRow("absent") << QString() << u"C:\\Windows"_s;
    QTest::newRow("not an absolute path") << u"windows"_s << u"C:\\Windows"_s;
}

void TestWinePrefixSystem::windowsFolderFromSystemRoot()
{
    QFETCH(QString, systemRoot);
    QFETCH(QString, windowsFolder);
    QTemporaryDir prefix;
    auto registry = std::make_unique<MemoryRegistry>();
    // The key exists in all rows, so the null row tests a missing value and not a missing key.
    registry->AddKey(RegistryRoot::LocalMachine, kCurrentVersion);
    if (!systemRoot.isNull())
        registry->SetString(RegistryRoot::LocalMachine, kCurrentVersion, u"SystemRoot"_s, systemRoot);
    const std::unique_ptr<WinePrefixSystem> system = withRegistry(prefix, std::move(registry));
    QVERIFY(system);
    QCOMPARE(system->GetWindowsFolder(), windowsFolder);
    // The variable follows the folder that was settled on, not the raw value: for "windows" both
    // give C:\Windows.
    QCOMPARE(system->GetEnvironmentVariable(u"SystemRoot"_s), windowsFolder);
}

void TestWinePrefixSystem::fontFoldersFollowTheWindowsFolder()
{
    QTemporaryDir prefix;
    auto registry = std::make_unique<MemoryRegistry>();
    registry->SetString(RegistryRoot::LocalMachine, kCurrentVersion, u"SystemRoot"_s, u"D:\\WinNT"_s);
    const std::unique_ptr<WinePrefixSystem> system = withRegistry(prefix, std::move(registry));
    QVERIFY(system);
    QCOMPARE(system->GetFontFolders(),
             (QStringList{u"D:\\WinNT\\Fonts"_s, u"D:\\users\\"_s + HostUserName()
                                                     + u"\\AppData\\Local\\Microsoft\\Windows\\Fonts"_s}));

    const std::unique_ptr<WinePrefixSystem> sample = openSample();
    QVERIFY(sample);
    QCOMPARE(sample->GetFontFolders(),
             (QStringList{u"C:\\windows\\Fonts"_s,
                          u"C:\\users\\gildong\\AppData\\Local\\Microsoft\\Windows\\Fonts"_s}));
    // A folder that cannot be listed counts as empty here, so a missing and an empty font folder
    // both fail, with the path in the message.
    for (const QString &folder : sample->GetFontFolders())
        QVERIFY2(sample->ListFolder(folder).value_or(QList<FolderEntry>()).size() > 0, qPrintable(folder));
}

void TestWinePrefixSystem::userFolderWithoutProfileEntry()
{
    MemoryRegistry registry;
    // Stored as an expandable string, so %SystemDrive% has to be resolved. The drive comes from
    // the Windows folder passed in: E:\windows gives E:, hence E:\Profiles\kim.
    registry.SetValue(RegistryRoot::LocalMachine, kCurrentVersion + u"\\ProfileList"_s,
                      u"ProfilesDirectory"_s,
                      RegistryValue::FromString(u"%SystemDrive%\\Profiles"_s, kRegExpandString));
    QCOMPARE(FindUserFolder(registry, u"S-1-5-21-1"_s, u"kim"_s, u"E:\\windows"_s), u"E:\\Profiles\\kim"_s);
    QCOMPARE(FindUserFolder(MemoryRegistry(), QString(), u"kim"_s, u"C:\\windows"_s), u"C:\\users\\kim"_s);
}

void TestWinePrefixSystem::openFailsWithAReason_data()
{
    QTest::addColumn<QByteArray>("systemReg"); // null: no file; "-": no prefix folder at all
    QTest::newRow("no folder") << QByteArray("-");
    QTest::newRow("no system.reg") << QByteArray();
    QTest::newRow("system.reg of another format") << QByteArray("not a registry\n");
}

void TestWinePrefixSystem::openFailsWithAReason()
{
    QFETCH(QByteArray, systemReg);
    QTemporaryDir parent;
    const QString prefix = parent.filePath(u"prefix"_s);
    if (systemReg != "-")
        QVERIFY(QDir().mkpath(prefix));
    // Three cases come from one column: "-" leaves the folder out, null makes the folder without
    // the file, and other bytes become the file's contents.
    if (!systemReg.isNull() && systemReg != "-") {
        QFile file(prefix + u"/system.reg"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(systemReg);
    }
    QString error;
    QVERIFY(!WinePrefixSystem::Open(prefix, &error));
    // The reason must name the prefix, so that a user can see which path was tried.
    QVERIFY(error.contains(prefix));
}

void TestWinePrefixSystem::outsideFileAsSystemRegIsRefused_data()
{
    QTest::addColumn<bool>("pipe"); // else a link to /dev/zero
    QTest::newRow("named pipe without a writer") << true;
    QTest::newRow("link to /dev/zero") << false;
}

void TestWinePrefixSystem::outsideFileAsSystemRegIsRefused()
{
    QFETCH(bool, pipe);
    QTemporaryDir prefix;
    const QString systemReg = prefix.filePath(u"system.reg"_s);
    // Opening a pipe for reading blocks while it has no writer, and /dev/zero never reaches an
    // end, so a plain open and read to the end would hang in either case.
    if (pipe)
        MakeFixturePipe(systemReg);
    else
        MakeFixtureLink(u"/dev/zero"_s, systemReg);
    QString error;
    // Starts as true, so the test cannot pass unless the call has run and returned null.
    bool opened = true;
    // The time limit turns a hang into a failed check instead of a test run that never ends.
    QVERIFY(FinishesWithin([&] { opened = WinePrefixSystem::Open(prefix.path(), &error) != nullptr; },
                           kHangLimit));
    QVERIFY(!opened);
    QVERIFY2(error.contains(systemReg) && error.contains(u"not a regular file"_s), qPrintable(error));
}

void TestWinePrefixSystem::processWideSystem()
{
    // The environment belongs to the whole process. qgetenv returns null for an unset variable,
    // which the end of the test uses to decide between removing and restoring it.
    const QByteArray savedPrefix = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", QFile::encodeName(kSamplePrefix));
    // Passing null drops the current system, so the next GetTargetSystem() opens one from the
    // WINEPREFIX set just before.
    SetTargetSystem(nullptr);
    const TargetSystem *sample = GetTargetSystem();
    QVERIFY(sample);
    QCOMPARE(sample->GetUserFolder(), u"C:\\users\\gildong"_s);
    // A second call returns the same object, so the prefix is not opened again for each caller.
    QCOMPARE(GetTargetSystem(), sample);

    QTemporaryDir prefix;
    std::unique_ptr<WinePrefixSystem> own = withRegistry(prefix, std::make_unique<MemoryRegistry>());
    // The address is taken before the move, because own is null afterwards.
    const TargetSystem *expected = own.get();
    SetTargetSystem(std::move(own));
    QCOMPARE(GetTargetSystem(), expected);

    qputenv("WINEPREFIX", QFile::encodeName(prefix.filePath(u"missing"_s)));
    // The system set above must be dropped first; otherwise it would still be returned and the
    // changed variable would have no effect.
    SetTargetSystem(nullptr);
    QString error;
    QCOMPARE(GetTargetSystem(&error), nullptr);
    QVERIFY(error.contains(u"missing"_s));

    SetTargetSystem(nullptr);
    if (savedPrefix.isNull())
        qunsetenv("WINEPREFIX");
    else
        qputenv("WINEPREFIX", savedPrefix);
}

QTEST_GUILESS_MAIN(TestWinePrefixSystem)
#include "test_wine_prefix_system.moc"
