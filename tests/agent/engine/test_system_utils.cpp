#include "agent/engine/system/registry_path.h"
#include "agent/engine/system/wine_prefix_system.h"
#include "agent/engine/util/file_dates.h"
#include "agent/engine/util/os_name.h"
#include "agent/engine/util/registry_read.h"
#include "agent/engine/util/version_text.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/memory_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

const QString kCurrentVersion = u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"_s;

// 2024-06-01 20:00:00 UTC: already 2 June in Seoul.
constexpr std::time_t kEveningOfJune1Utc = 1717272000;

void setTimes(const QString &path, std::time_t accessed, std::time_t written)
{
    const timespec times[2] = {{accessed, 0}, {written, 0}};
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

} // namespace

Q_DECLARE_METATYPE(RegistryRoot)

class TestSystemUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void osName_data();
    void osName();
    void osNameOfTheSample();
    void productIdOfEitherView_data();
    void productIdOfEitherView();
    void regReadStringAt();
    void parsesRegistryPathCells_data();
    void parsesRegistryPathCells();
    void readsRegistryPathInEitherView();
    void majorVersionText_data();
    void majorVersionText();
    void fileDatesAreLocalDates();
    void fileDatesOfMissingFilesAreEmpty();

private:
    QByteArray m_savedTimeZone;
};

void TestSystemUtils::initTestCase()
{
    m_savedTimeZone = qgetenv("TZ");
    qputenv("TZ", "Asia/Seoul");
    tzset();
}

void TestSystemUtils::cleanupTestCase()
{
    if (m_savedTimeZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", m_savedTimeZone);
    tzset();
}

void TestSystemUtils::osName_data()
{
    QTest::addColumn<QString>("productName"); // null: no value
    QTest::addColumn<QString>("build");       // CurrentBuildNumber; null: no value
    QTest::addColumn<QString>("osName");

    QTest::newRow("Windows 10") << u"Windows 10 Pro"_s << u"19045"_s << u"Windows 10 Pro"_s;
    QTest::newRow("Windows 11 keeps the older name")
        << u"Windows 10 Pro"_s << u"22631"_s << u"Windows 11 Pro"_s;
    QTest::newRow("first build of Windows 11")
        << u"Windows 10 Enterprise"_s << u"22000"_s << u"Windows 11 Enterprise"_s;
    QTest::newRow("Wine's name") << u"Microsoft Windows 10"_s << u"22000"_s << u"Microsoft Windows 11"_s;
    QTest::newRow("older system, high build number irrelevant")
        << u"Windows 7 Professional"_s << u"7601"_s << u"Windows 7 Professional"_s;
    QTest::newRow("server name not touched")
        << u"Windows Server 2022 Standard"_s << u"20348"_s << u"Windows Server 2022 Standard"_s;
    QTest::newRow("Windows 100 is not Windows 10") << u"Windows 100"_s << u"30000"_s << u"Windows 100"_s;
    QTest::newRow("no build") << u"Windows 10 Home"_s << QString() << u"Windows 10 Home"_s;
    QTest::newRow("no ProductName") << QString() << u"22631"_s << QString();
}

void TestSystemUtils::osName()
{
    QFETCH(QString, productName);
    QFETCH(QString, build);
    QFETCH(QString, osName);
    MemoryRegistry registry;
    registry.AddKey(RegistryRoot::LocalMachine, kCurrentVersion);
    if (!productName.isNull())
        registry.SetString(RegistryRoot::LocalMachine, kCurrentVersion, u"ProductName"_s, productName);
    if (!build.isNull())
        registry.SetString(RegistryRoot::LocalMachine, kCurrentVersion, u"CurrentBuildNumber"_s, build);
    QCOMPARE(GetOsName(registry), osName);
}

void TestSystemUtils::osNameOfTheSample()
{
    const std::unique_ptr<WinePrefixSystem> system =
        WinePrefixSystem::Open(QStringLiteral(QMK_SOURCE_DIR "/sample/pc"));
    QVERIFY(system);
    QCOMPARE(GetOsName(system->GetRegistry()), u"Windows 10 Pro"_s);
    QCOMPARE(RegReadStringAt(system->GetRegistry(), RegistryRoot::LocalMachine,
                             u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion"_s, u"ProductId"_s),
             u"00330-80000-00000-AA482"_s);
}

void TestSystemUtils::productIdOfEitherView_data()
{
    QTest::addColumn<QByteArray>("wowValues"); // the values under Wow6432Node's CurrentVersion
    QTest::addColumn<QString>("productId");
    QTest::newRow("64-bit prefix without 32-bit support: only the 64-bit view")
        << QByteArray("\"ProgramFilesDir\"=\"C:\\\\Program Files (x86)\"\n") << u"64-ID"_s;
    QTest::newRow("the agent's 32-bit view first") << QByteArray("\"ProductId\"=\"32-ID\"\n") << u"32-ID"_s;
    QTest::newRow("present but empty in the 32-bit view") << QByteArray("\"ProductId\"=\"\"\n") << QString();
}

void TestSystemUtils::productIdOfEitherView()
{
    QFETCH(QByteArray, wowValues);
    QFETCH(QString, productId);
    QTemporaryDir prefix;
    WriteFixtureFile(prefix.filePath(u"system.reg"_s),
                     "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n"
                     "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion] 1717200000\n"
                     "\"ProductId\"=\"64-ID\"\n\n"
                     "[Software\\\\Wow6432Node\\\\Microsoft\\\\Windows\\\\CurrentVersion] 1717200000\n"
                         + wowValues);
    const std::unique_ptr<WinePrefixSystem> system = WinePrefixSystem::Open(prefix.path());
    QVERIFY(system);
    QCOMPARE(GetProductId(system->GetRegistry()), productId);
}

void TestSystemUtils::regReadStringAt()
{
    MemoryRegistry registry;
    const QString key = u"Software\\Wow6432Node\\Vendor"_s;
    registry.SetString(RegistryRoot::LocalMachine, u"Software\\Vendor"_s, u"Seats"_s, u"64-bit"_s);
    registry.SetString(RegistryRoot::LocalMachine, key, u"Seats"_s, u"32-bit"_s);
    registry.SetValue(RegistryRoot::LocalMachine, key, u"Count"_s, RegistryValue::FromDword(7));
    registry.SetString(RegistryRoot::LocalMachine, key, QString(), u"default"_s);

    const auto read = [&registry](const QString &value, RegistryView view) {
        return RegReadStringAt(registry, RegistryRoot::LocalMachine, u"Software\\Vendor"_s, value, view);
    };
    QCOMPARE(read(u"Seats"_s, RegistryView::Default), u"32-bit"_s);
    QCOMPARE(read(u"Seats"_s, RegistryView::Bits64), u"64-bit"_s);
    QCOMPARE(read(u"Count"_s, RegistryView::Default), u"7"_s);
    QCOMPARE(read(QString(), RegistryView::Default), u"default"_s);
    QCOMPARE(read(u"Missing"_s, RegistryView::Default), QString());
    QCOMPARE(RegReadStringAt(registry, RegistryRoot::CurrentUser, u"Software\\Vendor"_s, u"Seats"_s),
             QString());
}

void TestSystemUtils::parsesRegistryPathCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<RegistryRoot>("root");
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<QString>("valueName");

    const auto machine = RegistryRoot::LocalMachine;
    QTest::newRow("full hive name") << u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Garam Soft\\Garam Word\\SerialNo"_s
                                    << true << machine << u"SOFTWARE\\Garam Soft\\Garam Word"_s
                                    << u"SerialNo"_s;
    QTest::newRow("short hive name, any case")
        << u"hkcu\\Software\\Vendor\\Key"_s << true << RegistryRoot::CurrentUser << u"Software\\Vendor"_s
        << u"Key"_s;
    QTest::newRow("trailing backslash: default value")
        << u"HKLM\\Software\\Vendor\\"_s << true << machine << u"Software\\Vendor"_s << QString();
    QTest::newRow("blanks and quotes around") << u" \"HKLM\\Software\\Vendor\\Serial No\" "_s << true
                                              << machine << u"Software\\Vendor"_s << u"Serial No"_s;
    QTest::newRow("no key, only a value")
        << u"HKLM\\SerialNo"_s << false << machine << QString() << QString();
    QTest::newRow("empty key") << u"HKLM\\\\SerialNo"_s << false << machine << QString() << QString();
    QTest::newRow("other hive") << u"HKEY_USERS\\S-1-5-18\\Software\\Key"_s << false << machine << QString()
                                << QString();
    QTest::newRow("no hive") << u"SOFTWARE\\Vendor\\Key"_s << false << machine << QString() << QString();
    QTest::newRow("dash") << u"-"_s << false << machine << QString() << QString();
    QTest::newRow("NULL") << u"NULL"_s << false << machine << QString() << QString();
    QTest::newRow("empty") << QString() << false << machine << QString() << QString();
}

void TestSystemUtils::parsesRegistryPathCells()
{
    QFETCH(QString, cell);
    QFETCH(bool, valid);
    QFETCH(RegistryRoot, root);
    QFETCH(QString, keyPath);
    QFETCH(QString, valueName);

    const std::optional<RegistryPath> path = ParseRegistryPath(cell);
    QCOMPARE(path.has_value(), valid);
    if (!path)
        return;
    QCOMPARE(path->root, root);
    QCOMPARE(path->keyPath, keyPath);
    QCOMPARE(path->valueName, valueName);
}

void TestSystemUtils::readsRegistryPathInEitherView()
{
    const std::unique_ptr<WinePrefixSystem> system =
        WinePrefixSystem::Open(QStringLiteral(QMK_SOURCE_DIR "/sample/pc"));
    QVERIFY(system);
    const Registry &registry = system->GetRegistry();
    // A 32-bit program's value lies under Wow6432Node, a 64-bit program's does not.
    QCOMPARE(ReadRegistryPath(registry, u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Garam Soft\\Garam Word\\SerialNo"_s),
             u"GW-3210-5543-7781"_s);
    QCOMPARE(ReadRegistryPath(registry, u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Bluefin\\CAD\\LicenseKey"_s),
             u"BF-2024-7731-0042"_s);
    QCOMPARE(ReadRegistryPath(registry, u"HKCU\\Software\\Garam Soft\\Garam Word\\Options\\LastFolder"_s),
             u"D:\\문서"_s);
    QCOMPARE(ReadRegistryPath(registry, u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Bluefin\\CAD\\Missing"_s), u"-"_s);
    QCOMPARE(ReadRegistryPath(registry, u"-"_s), u"-"_s);
}

void TestSystemUtils::majorVersionText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("major");

    QTest::newRow("four parts") << u"7.0.0.12"_s << u"7"_s;
    QTest::newRow("commas and blanks") << u"1, 0, 0, 1"_s << u"1"_s;
    QTest::newRow("one part") << u"2024"_s << u"2024"_s;
    QTest::newRow("no version") << u"-"_s << u"-"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestSystemUtils::majorVersionText()
{
    QFETCH(QString, version);
    QFETCH(QString, major);
    QCOMPARE(GetMajorVersionText(version), major);
}

void TestSystemUtils::fileDatesAreLocalDates()
{
    QTemporaryDir prefix;
    const QString folder = prefix.filePath(u"drive_c/Program Files/Vendor"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u"/app.exe"_s;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const std::time_t created = std::time(nullptr);
    setTimes(path, kEveningOfJune1Utc, 1'500'000'000); // written 2017-07-14
    const std::unique_ptr<WinePrefixSystem> system =
        WinePrefixSystem::Open(prefix.path(), std::make_unique<MemoryRegistry>());
    QVERIFY(system);

    QCOMPARE(GetFileAccessedDate(*system, u"c:\\program files\\vendor\\APP.EXE"_s), u"2024-06-02"_s);
    const std::optional<FolderEntry> entry = system->FindEntry(u"C:\\Program Files\\Vendor\\app.exe"_s);
    QVERIFY(entry);
    const QString createdDate = GetFileCreatedDate(*system, u"C:\\Program Files\\Vendor\\app.exe"_s);
    QCOMPARE(createdDate, entry->birthTime ? FormatFileDate(created) : u"2017-07-14"_s);
    QCOMPARE(GetFileCreatedDate(*entry), createdDate);
}

void TestSystemUtils::fileDatesOfMissingFilesAreEmpty()
{
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.filePath(u"drive_c"_s)));
    const std::unique_ptr<WinePrefixSystem> system =
        WinePrefixSystem::Open(prefix.path(), std::make_unique<MemoryRegistry>());
    QVERIFY(system);
    QCOMPARE(GetFileAccessedDate(*system, u"C:\\missing.exe"_s), QString());
    QCOMPARE(GetFileCreatedDate(*system, u"Q:\\missing.exe"_s), QString());
}

QTEST_GUILESS_MAIN(TestSystemUtils)
#include "test_system_utils.moc"
