#include "agent/engine/system/path_mapper.h"
#include "tests/support/captured_traces.h"
#include "tests/support/fixture_tree.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// A prefix with drives c: and d:, a drive z: that leads to the host's root, and links inside and
// out of the prefix; beside it a folder "outside" that no Windows path may reach.
class TestPathMapper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void drivesComeFromDosdevices();
    void prefixWithoutDosdevicesHasDriveC();
    void resolvesWithoutRegardToCase_data();
    void resolvesWithoutRegardToCase();
    void refusesToLeaveThePrefix_data();
    void refusesToLeaveThePrefix();
    void listingKeepsTheWindowsPathAsGiven();
    void listingPassesOverLinksOutAndUp();
    void findEntryKeepsTheWindowsPath();
    void mapsHostPathsBack();
    void drivesShowingOtherDrivesAgainAreLeftOut();
    void invalidNamesAreTraced();

private:
    QString host(const QString &relative) const { return m_root.filePath(u"prefix/"_s + relative); }

    QTemporaryDir m_root;
    std::optional<PathMapper> m_mapper;
};

void TestPathMapper::initTestCase()
{
    QVERIFY(m_root.isValid());
    WriteFixtureFile(host(u"drive_c/Program Files/Northwind/Paint.EXE"_s), "x");
    WriteFixtureFile(host(u"drive_c/windows/system32/notepad.exe"_s), "x");
    WriteFixtureFile(host(u"drive_d/Docs/Report.hwp"_s), "x");
    WriteFixtureFile(m_root.filePath(u"outside/secret.txt"_s), "x");
    MakeFixtureLink(u"../drive_c"_s, host(u"dosdevices/c:"_s));
    MakeFixtureLink(u"../drive_d"_s, host(u"dosdevices/d:"_s));
    MakeFixtureLink(u"/"_s, host(u"dosdevices/z:"_s));
    MakeFixtureLink(u"../../outside"_s, host(u"drive_c/escape"_s));
    MakeFixtureLink(u"../drive_d/Docs"_s, host(u"drive_c/docs link"_s));
    MakeFixtureLink(u"../windows"_s, host(u"drive_c/Program Files/up"_s));
    MakeFixtureLink(u"."_s, host(u"drive_c/Program Files/self"_s));
    m_mapper.emplace(m_root.filePath(u"prefix"_s));
}

void TestPathMapper::drivesComeFromDosdevices()
{
    QCOMPARE(m_mapper->GetDriveLetters(), u"CD"_s);
    QCOMPARE(m_mapper->ToHostPath(u"D:\\"_s),
             std::optional<QString>(QDir(host(u"drive_d"_s)).canonicalPath()));
}

void TestPathMapper::prefixWithoutDosdevicesHasDriveC()
{
    QTemporaryDir prefix;
    WriteFixtureFile(prefix.filePath(u"drive_c/autoexec.bat"_s), "x");
    const PathMapper mapper(prefix.path());
    QCOMPARE(mapper.GetDriveLetters(), u"C"_s);
    QVERIFY(mapper.ToHostPath(u"C:\\AUTOEXEC.BAT"_s));
    QCOMPARE(PathMapper(prefix.filePath(u"missing"_s)).GetDriveLetters(), QString());
}

void TestPathMapper::resolvesWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("windowsPath");
    QTest::addColumn<QString>("hostPath");

    QTest::newRow("as stored") << u"C:\\Program Files\\Northwind\\Paint.EXE"_s
                               << u"drive_c/Program Files/Northwind/Paint.EXE"_s;
    QTest::newRow("any case") << u"c:\\PROGRAM FILES\\northwind\\paint.exe"_s
                              << u"drive_c/Program Files/Northwind/Paint.EXE"_s;
    QTest::newRow("forward slashes, doubled separators")
        << u"C:/program files//Northwind/"_s << u"drive_c/Program Files/Northwind"_s;
    QTest::newRow("dot and dot-dot inside the drive")
        << u"C:\\Program Files\\.\\..\\WINDOWS\\System32"_s << u"drive_c/windows/system32"_s;
    QTest::newRow("drive root") << u"c:"_s << u"drive_c"_s;
    QTest::newRow("link inside the prefix") << u"C:\\Docs Link\\report.HWP"_s << u"drive_d/Docs/Report.hwp"_s;
}

void TestPathMapper::resolvesWithoutRegardToCase()
{
    QFETCH(QString, windowsPath);
    QFETCH(QString, hostPath);
    QCOMPARE(m_mapper->ToHostPath(windowsPath),
             std::optional<QString>(QFileInfo(host(hostPath)).canonicalFilePath()));
}

void TestPathMapper::refusesToLeaveThePrefix_data()
{
    QTest::addColumn<QString>("windowsPath");

    QTest::newRow("dot-dot above the drive's root") << u"C:\\..\\..\\outside\\secret.txt"_s;
    QTest::newRow("dot-dot above the root later on") << u"C:\\windows\\..\\..\\drive_d"_s;
    QTest::newRow("link out of the prefix") << u"C:\\escape\\secret.txt"_s;
    QTest::newRow("the link out itself") << u"C:\\escape"_s;
    QTest::newRow("drive linked to the host's root") << u"Z:\\etc\\passwd"_s;
    QTest::newRow("unknown drive") << u"Q:\\"_s;
    QTest::newRow("relative path") << u"Program Files\\Northwind"_s;
    QTest::newRow("no separator after the colon") << u"C:windows"_s;
    QTest::newRow("character no Windows name holds") << u"C:\\Program Files\\North*"_s;
    QTest::newRow("missing file") << u"C:\\windows\\missing.exe"_s;
}

void TestPathMapper::refusesToLeaveThePrefix()
{
    QFETCH(QString, windowsPath);
    QCOMPARE(m_mapper->ToHostPath(windowsPath), std::nullopt);
    QCOMPARE(m_mapper->FindEntry(windowsPath).has_value(), false);
}

void TestPathMapper::listingKeepsTheWindowsPathAsGiven()
{
    const std::optional<QList<FolderEntry>> entries = m_mapper->ListFolder(u"c:\\PROGRAM FILES\\northwind"_s);
    QVERIFY(entries);
    QCOMPARE(entries->size(), 1);
    const FolderEntry &paint = entries->first();
    QCOMPARE(paint.name, u"Paint.EXE"_s);
    QCOMPARE(paint.windowsPath, u"c:\\PROGRAM FILES\\northwind\\Paint.EXE"_s);
    QCOMPARE(paint.hostPath, host(u"drive_c/Program Files/Northwind/Paint.EXE"_s));
    QCOMPARE(paint.size, 1);
    QVERIFY(!paint.IsFolder());

    const std::optional<QList<FolderEntry>> root = m_mapper->ListFolder(u"C:"_s);
    QVERIFY(root);
    QStringList paths;
    for (const FolderEntry &entry : *root)
        paths.append(entry.windowsPath);
    QCOMPARE(paths, (QStringList{u"C:\\docs link"_s, u"C:\\Program Files"_s, u"C:\\windows"_s}));
}

void TestPathMapper::listingPassesOverLinksOutAndUp()
{
    const std::optional<QList<FolderEntry>> entries = m_mapper->ListFolder(u"C:\\Program Files"_s);
    QVERIFY(entries);
    QStringList names;
    for (const FolderEntry &entry : *entries)
        names.append(entry.name);
    // "self" leads to the folder itself: walking it would never end. "up" leads elsewhere: kept.
    QCOMPARE(names, (QStringList{u"Northwind"_s, u"up"_s}));
    QCOMPARE(m_mapper->ListFolder(u"C:\\escape"_s), std::nullopt);
    QCOMPARE(m_mapper->ListFolder(u"C:\\Program Files\\Northwind\\Paint.exe"_s), std::nullopt);
}

void TestPathMapper::findEntryKeepsTheWindowsPath()
{
    const std::optional<FolderEntry> entry = m_mapper->FindEntry(u"c:\\windows\\SYSTEM32"_s);
    QVERIFY(entry);
    QCOMPARE(entry->windowsPath, u"c:\\windows\\SYSTEM32"_s);
    QCOMPARE(entry->name, u"system32"_s);
    QVERIFY(entry->IsFolder());
}

void TestPathMapper::mapsHostPathsBack()
{
    QCOMPARE(m_mapper->ToWindowsPath(host(u"drive_c/windows/system32/notepad.exe"_s)),
             std::optional<QString>(u"C:\\windows\\system32\\notepad.exe"_s));
    QCOMPARE(m_mapper->ToWindowsPath(host(u"drive_d"_s)), std::optional<QString>(u"D:\\"_s));
    QCOMPARE(m_mapper->ToWindowsPath(m_root.filePath(u"outside/secret.txt"_s)), std::nullopt);
}

void TestPathMapper::drivesShowingOtherDrivesAgainAreLeftOut()
{
    QTemporaryDir prefix;
    WriteFixtureFile(prefix.filePath(u"drive_c/a.txt"_s), "x");
    WriteFixtureFile(prefix.filePath(u"drives/g/b.txt"_s), "x");
    const QList<std::pair<QString, QString>> links = {{u"c:"_s, u"../drive_c"_s},  {u"d:"_s, u".."_s},
                                                      {u"e:"_s, u"../drive_c/"_s}, {u"f:"_s, u"../drives"_s},
                                                      {u"g:"_s, u"../drives/g"_s}, {u"z:"_s, u"/"_s}};
    for (const auto &[name, target] : links)
        MakeFixtureLink(target, prefix.filePath(u"dosdevices/"_s + name));
    CapturedTraces traces;
    const PathMapper mapper(prefix.path());
    const QString log = traces.Text();

    QCOMPARE(mapper.GetDriveLetters(), u"CG"_s);
    for (const QString &line :
         {u"drive d: left out: its link leads to the prefix"_s,
          u"drive e: left out: another drive has its root"_s, u"drive f: left out: its root"_s,
          u"drive z: left out: its link leads out of"_s})
        QVERIFY2(log.contains(line), qPrintable(log));
}

void TestPathMapper::invalidNamesAreTraced()
{
    QTemporaryDir prefix;
    WriteFixtureFile(prefix.filePath(u"drive_c/good.txt"_s), "x");
    const QByteArray badName = QFile::encodeName(prefix.filePath(u"drive_c/"_s)) + "bad\xff.txt";
    const int fd = open(badName.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    close(fd);
    // QTemporaryDir cannot remove a name that is not text.
    const auto removeBadName = qScopeGuard([&badName] { unlink(badName.constData()); });
    const PathMapper mapper(prefix.path());
    CapturedTraces traces;
    const std::optional<QList<FolderEntry>> entries = mapper.ListFolder(u"C:\\"_s);
    const QString log = traces.Text();

    QCOMPARE(entries.value_or(QList<FolderEntry>()).size(), 1);
    QVERIFY2(log.contains(u"entry \"bad\\xff.txt\" of C:\\ passed over: its name is not valid text"_s),
             qPrintable(log));
}

QTEST_GUILESS_MAIN(TestPathMapper)
#include "test_path_mapper.moc"
