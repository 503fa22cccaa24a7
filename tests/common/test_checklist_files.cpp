/*
 * Tests the loading of the scrambled list files (software and font checklists, filter, package and
 * user checklist) and the getters that hand them out as shared objects. A test writes a scrambled
 * fixture or copies a sample file into a program folder made for it, calls a getter and checks the
 * tables it gets back. The folder, the data file key and the loaded objects are shared by the
 * whole process, so init() rebuilds the first two and releases the third before a test runs.
 */
#include "common/datafile/data_file_key.h"
#include "common/datafile/data_files.h"
#include "common/platform/profile_file.h"
#include "common/version/file_version.h"
#include "tests/support/captured_traces.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/sample_data_files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <thread>

namespace {

// Package rows 0 and 2 share DB_ID 9001, so a lookup has to choose between them, and 9002 has two
// editions, at rows 1 and 2 of the second section. packageMaps() relies on these positions and
// releaseKeepsHeldObjects() replaces the date, so a change here must be carried into both.
const QString kPackageText =
    QStringLiteral("#HEADER_START\n2024-06-01\n#HEADER_END\n"
                   "#PACKAGE_START\n"
                   "9001\tBluefin Systems\tBluefin CAD Studio\t1500000\t1\t103;104;\n"
                   "9002\tNorthwind Graphics\tNorthwind Creative Pack\t800000\t1\t102;105;\n"
                   "9001\tDuplicate\tDuplicate Studio\t0\t1\t1;\n"
                   "#PACKAGE_END\n"
                   "#SUB_START\n"
                   "9001\t103;104;\tStandard\t1500000\n"
                   "9002\t102;\tPaint Edition\t500000\n"
                   "9002\t102;105;\t-\t800000\n"
                   "#SUB_END\n");

QString sampleFolder()
{
    return QStringLiteral(QMK_SOURCE_DIR "/sample");
}

// A row of count cells: first, then "-".
QString cells(int count, const QString &first)
{
    // count must be at least 1, because the first cell is written without a check. cells(3, "x")
    // gives x, - and - joined by two tabs.
    QStringList values(count, QStringLiteral("-"));
    values[0] = first;
    return values.join(QLatin1Char('\t'));
}

// Makes an empty list object apart from the ones the getters share, so that a test can call Load()
// itself and read ErrorString() afterwards. A name that matches no branch gives a user checklist.
std::unique_ptr<CFileLookupList> makeList(const QString &name)
{
    if (name == CFileCheckList::kFileName || name == CFileCheckList::kFontFileName)
        return std::make_unique<CFileCheckList>();
    if (name == CFileFilter::kFileName)
        return std::make_unique<CFileFilter>();
    if (name == CFilePackage::kFileName)
        return std::make_unique<CFilePackage>();
    return std::make_unique<CFileUserCheckList>();
}

// The software and font checklists share one class but have separate getters, so they are told
// apart here although makeList() treats them alike.
std::shared_ptr<const CFileLookupList> getterFor(const QString &name)
{
    if (name == CFileCheckList::kFileName)
        return GetCheckListFile();
    if (name == CFileCheckList::kFontFileName)
        return GetFontCheckListFile();
    if (name == CFileFilter::kFileName)
        return GetFilterFile();
    if (name == CFilePackage::kFileName)
        return GetPackageFile();
    return GetUserCheckListFile();
}

} // namespace

class TestChecklistFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void sampleDataMatchesSources();
    void sampleFilesLoad_data();
    void sampleFilesLoad();
    void sampleListsKnowTheSamplePrograms_data();
    void sampleListsKnowTheSamplePrograms();
    void refusedRowIsSkipped_data();
    void refusedRowIsSkipped();
    void missingMarkerRefused_data();
    void missingMarkerRefused();
    void packageMaps();
    void gettersLoadOnFirstUse();
    void releaseKeepsHeldObjects();
    void gettersNeedTheKey();
    void concurrentGettersShareOneObject();

private:
    QString writeFixture(const QString &name, const QString &text);

    // Members are destroyed in reverse order, so the key goes before the folder, the same order in
    // which init() resets them.
    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
};

void TestChecklistFiles::init()
{
    // Assigning a new object straight away would construct it before the old one is destroyed, and
    // the old destructor would then undo the new state. That it takes the key away can be seen in
    // gettersNeedTheKey().
    m_key.reset();
    m_program.reset();
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>();
    // A list loaded by an earlier test would otherwise be handed out again without a look into the
    // new folder.
    ReleaseDataFiles();
}

void TestChecklistFiles::cleanup()
{
    ReleaseDataFiles();
}

QString TestChecklistFiles::writeFixture(const QString &name, const QString &text)
{
    QString path = m_program->path() + name;
    // A failed QVERIFY returns without a value, which a function returning QString cannot do, so a
    // failed write ends the whole run instead.
    if (!WriteScrambledFixture(path, text))
        qFatal("cannot write the fixture");
    return path;
}

// Set QMK_WRITE_SAMPLE_DATA=1 to regenerate sample/*.dat from sample/data-src/ before comparing.
void TestChecklistFiles::sampleDataMatchesSources()
{
    const QByteArray key = ReadSampleDataFileKey(sampleFolder());
    QCOMPARE(key.size(), 16);
    if (qEnvironmentVariable("QMK_WRITE_SAMPLE_DATA") == u"1"_qs)
        QVERIFY(WriteSampleDataFiles(sampleFolder(), key));
    for (const QString &name : SampleDataFileNames()) {
        const QByteArray expected = ScrambleSampleSource(sampleFolder(), name, key);
        // An empty result would equal an empty data file and let the comparison below pass, so it
        // is refused first.
        QVERIFY2(!expected.isEmpty(), qPrintable(name));
        QVERIFY2(ReadFileBytes(sampleFolder() + u"/"_qs + name) == expected,
                 qPrintable(name + u" differs from its source; regenerate it"_qs));
    }
}

void TestChecklistFiles::sampleFilesLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");

    QTest::newRow("software checklist") << CFileCheckList::kFileName << CFileCheckList::kCheckList << 8;
    QTest::newRow("font checklist") << CFileCheckList::kFontFileName << CFileCheckList::kCheckList << 4;
    QTest::newRow("filter list") << CFileFilter::kFileName << CFileFilter::kSwList << 2;
    QTest::newRow("package list") << CFilePackage::kFileName << CFilePackage::kPackage << 3;
    QTest::newRow("package editions") << CFilePackage::kFileName << CFilePackage::kSub << 4;
    QTest::newRow("user checklist") << CFileUserCheckList::kFileName << CFileUserCheckList::kCheckList << 1;
}

void TestChecklistFiles::sampleFilesLoad()
{
    QFETCH(QString, name);
    QFETCH(QString, table);
    QFETCH(int, rows);
    QVERIFY(LoadDataFileKey(
        ProfileFile(sampleFolder() + u"/QmkSetting.ini"_qs))); // the sample settings carry the key
    // The getters look in the program folder, so the sample file has to be there under its own
    // name. QFile::copy does not overwrite, which means the target must not exist yet.
    QVERIFY(QFile::copy(sampleFolder() + u"/"_qs + name, m_program->path() + name));

    const std::shared_ptr<const CFileLookupList> list = getterFor(name);
    QVERIFY(list);
    QVERIFY(list->IsReadOnly());
    QCOMPARE(list->GetVersion(), u"2024-06-01"_qs);
    QVERIFY(list->GetTable(table));
    QCOMPARE(list->GetTable(table)->GetRowCount(), rows);
}

void TestChecklistFiles::sampleListsKnowTheSamplePrograms_data()
{
    // An empty dbId means that the software checklist must not know the program. The Pebble row is
    // that case: it is found through the user checklist instead.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("dbId");
    QTest::addColumn<bool>("package");
    QTest::addColumn<bool>("userListed");

    QTest::newRow("Korean names") << u"Program Files (x86)/Garam Soft/Garam Word/garamword.exe"_qs
                                  << u"101"_qs << false << false;
    QTest::newRow("64-bit executable")
        << u"Program Files/Northwind/Paint/nwpaint.exe"_qs << u"102"_qs << false << false;
    QTest::newRow("two translations")
        << u"Program Files/Bluefin/CAD/bfcad.exe"_qs << u"103"_qs << false << false;
    QTest::newRow("library") << u"Program Files/Bluefin/CAD/bfcore.dll"_qs << u"104"_qs << false << false;
    QTest::newRow("Office in the product name")
        << u"Program Files (x86)/Orchid/Orchid Office Suite/orchid.exe"_qs << u"106"_qs << true << false;
    QTest::newRow("user checklist only")
        << u"Program Files (x86)/Pebble/pebblezip.exe"_qs << QString() << false << true;
}

// The sample lists are made for the sample PC: what its version resources name is in them.
void TestChecklistFiles::sampleListsKnowTheSamplePrograms()
{
    QFETCH(QString, program);
    QFETCH(QString, dbId);
    QFETCH(bool, package);
    QFETCH(bool, userListed);
    QVERIFY(LoadDataFileKey(ProfileFile(sampleFolder() + u"/QmkSetting.ini"_qs)));
    QVERIFY(CopySampleDataFiles(sampleFolder(), m_program->path()));
    const QString path = sampleFolder() + u"/pc/drive_c/"_qs + program;
    CFileVersion version;
    QVERIFY(version.Open(path));

    const auto checkList = GetCheckListFile();
    // The key joins four strings from the version resource, so a change in how one of them is read
    // shows up as a missing row. A negative row becomes an empty string, which lets one comparison
    // cover found and not found.
    const int row = FindChecklistKey(
        *checkList, MakeChecklistKey(version.GetCompanyName(), version.GetProductName(),
                                     version.GetProductVersion(), version.GetOriginalFilename()));
    QCOMPARE(row < 0 ? QString() : checkList->CheckList()->GetValue(row, u"DB_ID"_qs), dbId);
    QCOMPARE(IsPackageProduct(GetPackageFile().get(), version.GetProductName()), package);
    const QString sha1 =
        QString::fromLatin1(QCryptographicHash::hash(ReadFileBytes(path), QCryptographicHash::Sha1).toHex());
    const auto userCheckList = GetUserCheckListFile();
    QCOMPARE(FindUserCheckListSha1(*userCheckList, sha1) >= 0, userListed);
    QCOMPARE(FindUserCheckListExeFile(*userCheckList, QFileInfo(path).fileName()) >= 0, userListed);
}

void TestChecklistFiles::refusedRowIsSkipped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("trace");

    // A checklist row has 17 cells, a filter row and a package edition 4, and a user checklist row
    // 15. Each text holds one row with another count and two good ones. The number after "tab ="
    // counts cells and not tabs: cells(16, "2") has 15 tabs and is reported as 16.
    const QString checklistRow = cells(17, u"1"_qs);
    QTest::newRow("checklist row with 16 cells")
        << CFileCheckList::kFileName
        << u"#HEADER_START\n-\n#HEADER_END\n#CHECKLIST_START\n"_qs + checklistRow + u"\n"_qs
               + cells(16, u"2"_qs) + u"\n"_qs + cells(17, u"3"_qs) + u"\n#CHECKLIST_END\n"_qs
        << CFileCheckList::kCheckList << u"(tab = 16) CHECKLIST INSERT FAIL : "_qs + cells(16, u"2"_qs);
    // Here, as in the user checklist case, there is one cell too many. The row must be refused
    // whole, not cut down to fit.
    QTest::newRow("filter row with 5 cells")
        << CFileFilter::kFileName
        << u"#HEADER_START\n-\n#HEADER_END\n#SWLIST_START\na\tb\tc\td\te\na\tb\tc\td\na\tb\tc\td\n#SWLIST_END\n"_qs
        << CFileFilter::kSwList << u"(tab = 5) FILTER INSERT FAIL : a\tb\tc\td\te"_qs;
    QTest::newRow("package edition with 3 cells")
        << CFilePackage::kFileName
        << u"#HEADER_START\n-\n#HEADER_END\n#PACKAGE_START\n#PACKAGE_END\n#SUB_START\n1\t2;\tx\n"
           u"1\t2;\tx\t0\n1\t3;\ty\t0\n#SUB_END\n"_qs
        << CFilePackage::kSub << u"(tab = 3) PACKAGE INSERT FAIL : 1\t2;\tx"_qs;
    QTest::newRow("user checklist row with 16 cells")
        << CFileUserCheckList::kFileName
        << u"#HEADER_START\n-\n#HEADER_END\n#CHECKLIST_START\n"_qs + cells(15, u"1"_qs) + u"\n"_qs
               + cells(16, u"2"_qs) + u"\n"_qs + cells(15, u"3"_qs) + u"\n#CHECKLIST_END\n"_qs
        << CFileUserCheckList::kCheckList
        << u"(tab = 16) USERCHECKLIST INSERT FAIL : "_qs + cells(16, u"2"_qs);
}

void TestChecklistFiles::refusedRowIsSkipped()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, table);
    QFETCH(QString, trace);
    writeFixture(name, text);

    // The capture has to start before the getter is called, because the load and its traces happen
    // inside that call.
    CapturedTraces traces;
    const std::shared_ptr<const CFileLookupList> list = getterFor(name);
    const QString written = traces.Text();
    QVERIFY(list);
    QCOMPARE(written, trace + u"\n"_qs);
    QCOMPARE(list->GetTable(table)->GetRowCount(), 2);
}

void TestChecklistFiles::missingMarkerRefused_data()
{
    // The error prefix follows the class, so the font checklist reports CHECKLIST too. In the last
    // case both markers are present and just their order is wrong, so finding them is not enough
    // for a load.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    QTest::newRow("checklist without #HEADER_END")
        << CFileCheckList::kFileName << u"#HEADER_START\n-\n#CHECKLIST_START\n#CHECKLIST_END\n"_qs
        << u"CHECKLIST DAMAGED"_qs;
    QTest::newRow("font checklist without a header")
        << CFileCheckList::kFontFileName << u"#CHECKLIST_START\n#CHECKLIST_END\n"_qs
        << u"CHECKLIST DAMAGED"_qs;
    QTest::newRow("filter list without #SWLIST_START")
        << CFileFilter::kFileName << u"#HEADER_START\n#HEADER_END\n#SWLIST_END\n"_qs << u"FILTER DAMAGED"_qs;
    QTest::newRow("package list without #SUB")
        << CFilePackage::kFileName << u"#HEADER_START\n#HEADER_END\n#PACKAGE_START\n#PACKAGE_END\n"_qs
        << u"PACKAGE DAMAGED"_qs;
    QTest::newRow("user checklist with its end before its start")
        << CFileUserCheckList::kFileName
        << u"#HEADER_START\n#HEADER_END\n#CHECKLIST_END\n#CHECKLIST_START\n"_qs
        << u"USERCHECKLIST DAMAGED"_qs;
}

void TestChecklistFiles::missingMarkerRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, error);
    const QString path = writeFixture(name, text);

    // The getter returns a null pointer without a reason, so the error text is read from a
    // separate object first.
    const std::unique_ptr<CFileLookupList> list = makeList(name);
    QVERIFY(!list->Load(path));
    QCOMPARE(list->ErrorString(), error);
    QVERIFY(!getterFor(name));
}

void TestChecklistFiles::packageMaps()
{
    CFilePackage package;
    QVERIFY(package.Load(writeFixture(CFilePackage::kFileName, kPackageText)));
    QVERIFY(package.IsReadOnly());
    QCOMPARE(package.GetVersion(), u"2024-06-01"_qs);
    // The second 9001 row stays in the table and is counted; the lookup by DB_ID merely stops at
    // the first.
    QCOMPARE(package.Package()->GetRowCount(), 3);
    QCOMPARE(package.FindRowByDbId(u"9002"_qs), 1);
    QCOMPARE(package.FindRowByDbId(u"9001"_qs), 0); // the first of two rows with one DB_ID
    QCOMPARE(package.FindRowByDbId(u"9003"_qs), -1);
    QCOMPARE(package.FindSubRows(u"9002"_qs), QList<int>({1, 2}));
    QCOMPARE(package.FindSubRows(u"9003"_qs), QList<int>());
    // Product names match without regard to case but as a whole, so the beginning of a listed name
    // is not enough.
    QVERIFY(package.HasProduct(u"bluefin cad STUDIO"_qs));
    QVERIFY(!package.HasProduct(u"Bluefin CAD"_qs));
}

void TestChecklistFiles::gettersLoadOnFirstUse()
{
    QVERIFY(!GetPackageFile()); // missing
    writeFixture(CFilePackage::kFileName, kPackageText);
    const std::shared_ptr<const CFilePackage> package = GetPackageFile(); // the failure was not kept
    QVERIFY(package);
    QCOMPARE(GetPackageFile(), package);
    QCOMPARE(package->GetPath(), m_program->path() + CFilePackage::kFileName);

    // With the file gone a new load would fail, so the object returned next can come from memory
    // alone.
    QFile::remove(m_program->path() + CFilePackage::kFileName);
    QCOMPARE(GetPackageFile(), package); // kept until released
}

void TestChecklistFiles::releaseKeepsHeldObjects()
{
    writeFixture(CFilePackage::kFileName, kPackageText);
    writeFixture(CFileUserCheckList::kFileName, u"#HEADER_START\n#HEADER_END\n#CHECKLIST_START\n"_qs
                                                    + cells(15, u"1"_qs) + u"\n#CHECKLIST_END\n"_qs);
    const std::shared_ptr<const CFilePackage> held = GetPackageFile();
    const std::shared_ptr<const CFileUserCheckList> user = GetUserCheckListFile();
    QVERIFY(held && user);

    ReleaseUserCheckListFile();
    QCOMPARE(GetPackageFile(), held);
    // user still holds the old object, so its address cannot be reused and an unequal pointer
    // really means a new object.
    QVERIFY(GetUserCheckListFile() != user);

    // replace() works in place, hence the copy of the constant. The later date tells a fresh load
    // from disk apart from the old content.
    writeFixture(CFilePackage::kFileName, QString(kPackageText).replace(u"2024-06-01"_qs, u"2024-07-01"_qs));
    ReleaseDataFiles();
    const std::shared_ptr<const CFilePackage> reloaded = GetPackageFile();
    QVERIFY(reloaded && reloaded != held);
    QCOMPARE(reloaded->GetVersion(), u"2024-07-01"_qs);
    QCOMPARE(held->GetVersion(), u"2024-06-01"_qs); // still whole for whoever holds it
    QCOMPARE(held->FindRowByDbId(u"9002"_qs), 1);
}

void TestChecklistFiles::gettersNeedTheKey()
{
    writeFixture(CFilePackage::kFileName, kPackageText);
    // The file itself is valid, so the missing key is what makes the getter fail. That failure is
    // not kept, and the next call tries again with the other key.
    m_key.reset();
    QVERIFY(!GetPackageFile());
    m_key = std::make_unique<ScopedDataFileKey>(QByteArray("fedcba9876543210"));
    QVERIFY(!GetPackageFile()); // another key reads no marker
}

void TestChecklistFiles::concurrentGettersShareOneObject()
{
    writeFixture(CFileCheckList::kFileName, u"#HEADER_START\n#HEADER_END\n#CHECKLIST_START\n"_qs
                                                + cells(17, u"1"_qs) + u"\n#CHECKLIST_END\n"_qs);
    // The vector has its full size before the threads start and does not grow, so their references
    // stay valid, and each thread writes to a slot of its own.
    std::vector<std::shared_ptr<const CFileCheckList>> got(8);
    std::vector<std::thread> threads;
    threads.reserve(got.size());
    for (auto &slot : got)
        threads.emplace_back([&slot] { slot = GetCheckListFile(); });
    // Joining comes before the checks, because a failed check returns at once and destroying a
    // thread that is still joinable ends the program.
    for (auto &thread : threads)
        thread.join();
    // Eight null pointers would also be equal to one another, so null is ruled out first.
    QVERIFY(got.front());
    for (const auto &one : got)
        QCOMPARE(one, got.front());
}

QTEST_GUILESS_MAIN(TestChecklistFiles)
#include "test_checklist_files.moc"
