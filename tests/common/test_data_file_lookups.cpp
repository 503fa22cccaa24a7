/*
 * Writes small list files in scrambled form, loads them back and checks the lookups made on them,
 * together with two rules on names. The three lists that lookups() reads are loaded once in
 * initTestCase() and shared by its rows; a row names the lookup, the key and the row number
 * expected, with -1 for no match. packageProduct() loads its own list, because some of its rows
 * need to run without one. The data file key must be in place before the first load, so it is a
 * member built with the test object.
 */
#include "common/datafile/data_files.h"
#include "common/datafile/lookup_map.h"
#include "tests/support/data_file_fixture.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Rows 0 and 2 differ, apart from the id, only in the registered sign and in the case of the last
// cell. A key of plain "Garam Word" is expected to give row 0, so the sign is ignored and the
// first of two equal rows wins. Swapping the rows would change the numbers expected below.
const QString kCheckListText = ListFileText(
    CFileCheckList::kCheckList, 17,
    {{u"101"_qs, u"Garam Soft"_qs, u"Garam Word\u00AE"_qs, u"3.2.1"_qs, u"garamword.exe"_qs,
      u"GaramWord.exe"_qs},
     {u"102"_qs, u"Bluefin Systems"_qs, u"Bluefin Viewer"_qs, u"1, 0, 0, 1"_qs, u"bfview.exe"_qs,
      u"bfview.exe"_qs},
     {u"103"_qs, u"Garam Soft"_qs, u"Garam Word"_qs, u"3.2.1"_qs, u"garamword.exe"_qs, u"garamword.exe"_qs}});

// The version is the bare "7": a key with "7.0" must miss this row.
const QString kFilterText =
    ListFileText(CFileFilter::kSwList, 4,
                 {{u"Northwind Graphics"_qs, u"Northwind Update Helper"_qs, u"7"_qs, u"nwupdate.exe"_qs}});

// The row fills all 15 cells, as the SHA-1 is looked up in the last one; dropping a "-" would move
// the hash into another column.
const QString kUserCheckListText =
    ListFileText(CFileUserCheckList::kCheckList, 15,
                 {{u"5001"_qs, u"Pebble Tools"_qs, u"Pebble Zip"_qs, u"1.5"_qs, u"pebblezip.exe"_qs,
                   u"PebbleZip.exe"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs,
                   u"-"_qs, u"0a7b23f92555251ec1a3be743d97cfd231bd2d30"_qs}});

// "Office" is listed as a product of its own because the bare word counts as a package only when
// it is in the list, unlike a longer name that contains it.
const QString kPackageText = ListFileText(CFilePackage::kPackage, 6,
                                          {{u"9001"_qs, u"Garam Soft"_qs, u"Office"_qs},
                                           {u"9002"_qs, u"Orchid Labs"_qs, u"Orchid Pack"_qs}})
                             + u"#SUB_START\n#SUB_END\n"_qs;

// Returns a loaded list that the caller owns. A failure ends the whole run through qFatal, since
// QVERIFY returns without a value and cannot be used in a function that returns one.
template <typename List> std::unique_ptr<List> loadList(const QString &text)
{
    // The folder and its file are deleted on return, so a list must not need its file after Load.
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"list.dat"_qs);
    auto list = std::make_unique<List>();
    // The order matters: Load runs only when the file has been written.
    if (!WriteScrambledFixture(path, text) || !list->Load(path))
        qFatal("cannot load the fixture");
    return list;
}

} // namespace

class TestDataFileLookups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lookups_data();
    void lookups();
    void packageProduct_data();
    void packageProduct();
    void chosenHolderLookupDoesNotInsert();

private:
    // Declared before the lists, so it is built before them and destroyed after them.
    ScopedDataFileKey m_key;
    std::unique_ptr<CFileCheckList> m_checkList;
    std::unique_ptr<CFileFilter> m_filter;
    std::unique_ptr<CFileUserCheckList> m_userCheckList;
};

void TestDataFileLookups::initTestCase()
{
    m_checkList = loadList<CFileCheckList>(kCheckListText);
    m_filter = loadList<CFileFilter>(kFilterText);
    m_userCheckList = loadList<CFileUserCheckList>(kUserCheckListText);
}

// A program key is company, product, version and executable joined by tabs. Rows are numbered from
// 0 in the order of the texts above.
void TestDataFileLookups::lookups_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");

    QTest::newRow("program key as the scan builds it")
        << u"checklist"_qs << u"Garam Soft\tGaram Word\t3.2.1\tgaramword.exe"_qs << 0;
    QTest::newRow("program key differing only in case")
        << u"checklist"_qs << u"GARAM SOFT\tgaram word\t3.2.1\tGaramWord.EXE"_qs << 0;
    // Blanks are trimmed at the ends of a field but not merged inside it, so the doubled blank
    // here misses while the trailing one in the next row does not matter.
    QTest::newRow("program key with an extra blank inside a field")
        << u"checklist"_qs << u"Garam Soft\tGaram  Word\t3.2.1\tgaramword.exe"_qs << -1;
    QTest::newRow("program key with a trailing blank")
        << u"checklist"_qs << u"Garam Soft \tGaram Word\t3.2.1\tgaramword.exe"_qs << 0;
    // The list holds "1, 0, 0, 1"; this key and the next must both reach it, so commas with blanks
    // and dots compare as the same version.
    QTest::newRow("checklist version written with commas")
        << u"checklist"_qs << u"Bluefin Systems\tBluefin Viewer\t1.0.0.1\tbfview.exe"_qs << 1;
    QTest::newRow("version as the resource writes it, blanks and commas")
        << u"checklist"_qs << u"Bluefin Systems\tBluefin Viewer\t1, 0, 0, 1\tbfview.exe"_qs << 1;
    // "3.2" is the beginning of "3.2.1", which is not enough: versions must match as a whole.
    QTest::newRow("program key of another version")
        << u"checklist"_qs << u"Garam Soft\tGaram Word\t3.2\tgaramword.exe"_qs << -1;
    QTest::newRow("program key of three fields")
        << u"checklist"_qs << u"Garam Soft\tGaram Word\t3.2.1"_qs << -1;
    QTest::newRow("empty program key") << u"checklist"_qs << QString() << -1;
    // Rows 0 and 2 both name this executable; the lower number is expected.
    QTest::newRow("executable in another case: the first row") << u"exe"_qs << u"GARAMWORD.exe"_qs << 0;
    QTest::newRow("empty executable name") << u"exe"_qs << QString() << -1;
    QTest::newRow("filter key differing only in case")
        << u"filter"_qs << u"northwind graphics\tNORTHWIND UPDATE HELPER\t7\tNwUpdate.exe"_qs << 0;
    QTest::newRow("filter key with the full version")
        << u"filter"_qs << u"Northwind Graphics\tNorthwind Update Helper\t7.0\tnwupdate.exe"_qs << -1;
    QTest::newRow("user checklist executable in another case") << u"user exe"_qs << u"pebblezip.EXE"_qs << 0;
    QTest::newRow("user checklist executable absent") << u"user exe"_qs << u"pebble.exe"_qs << -1;
    QTest::newRow("SHA-1 in upper case") << u"sha1"_qs << u"0A7B23F92555251EC1A3BE743D97CFD231BD2D30"_qs << 0;
    QTest::newRow("SHA-1 not computed") << u"sha1"_qs << QString() << -1;
}

void TestDataFileLookups::lookups()
{
    QFETCH(QString, lookup);
    QFETCH(QString, key);
    QFETCH(int, row);

    // Neither a row nor the -1 of a miss, so a misspelt lookup name fails the comparison instead
    // of passing as "not found".
    int found = -2;
    if (lookup == u"checklist")
        found = FindChecklistKey(*m_checkList, key);
    else if (lookup == u"exe")
        found = m_checkList->FindExeFile(key);
    else if (lookup == u"filter")
        found = FindFilterKey(*m_filter, key);
    else if (lookup == u"user exe")
        found = FindUserCheckListExeFile(*m_userCheckList, key);
    else if (lookup == u"sha1")
        found = FindUserCheckListSha1(*m_userCheckList, key);
    QCOMPARE(found, row);
}

// Two ways lead to true: the name contains "Office" in exactly this case with more text around it,
// or the list holds the product, compared without regard to case. The rows with false in the first
// column show which of the two is at work.
void TestDataFileLookups::packageProduct_data()
{
    QTest::addColumn<bool>("withPackageList");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("package");

    QTest::newRow("Office inside the name, not listed") << true << u"Bluefin Office Pro"_qs << true;
    QTest::newRow("Office alone, listed") << true << u"Office"_qs << true;
    QTest::newRow("Office alone, no package list") << false << u"Office"_qs << false;
    QTest::newRow("Office inside the name, no package list") << false << u"Bluefin Office Pro"_qs << true;
    QTest::newRow("office in lower case, not listed") << false << u"Bluefin office Pro"_qs << false;
    QTest::newRow("listed product in another case") << true << u"ORCHID PACK"_qs << true;
    QTest::newRow("listed product, no package list") << false << u"Orchid Pack"_qs << false;
    QTest::newRow("other product") << true << u"Orchid Paint"_qs << false;
    QTest::newRow("empty name") << true << QString() << false;
}

void TestDataFileLookups::packageProduct()
{
    QFETCH(bool, withPackageList);
    QFETCH(QString, name);
    QFETCH(bool, package);

    // A null list stands for "no package list"; IsPackageProduct only borrows the pointer, and the
    // list is freed at the end of the row.
    const std::unique_ptr<CFilePackage> list =
        withPackageList ? loadList<CFilePackage>(kPackageText) : nullptr;
    QCOMPARE(IsPackageProduct(list.get(), name), package);
}

// Only a holder stored with a value other than 0 is chosen; one stored with 0 and one that is
// absent are both refused.
void TestDataFileLookups::chosenHolderLookupDoesNotInsert()
{
    const auto chosenHolders = [] {
        return QMap<QString, int>{{u"Garam Soft"_qs, 1}, {u"Bluefin Systems"_qs, 0}};
    };
    QMap<QString, int> chosen = chosenHolders(); // not const: a lookup that inserted would show

    QVERIFY(IsChosenHolder(chosen, u"Garam Soft"_qs));
    QVERIFY(!IsChosenHolder(chosen, u"Bluefin Systems"_qs));
    QVERIFY(!IsChosenHolder(chosen, u"Orchid Labs"_qs));
    QVERIFY(!IsChosenHolder(chosen, u"garam soft"_qs)); // holders are compared exactly
    // QMap's operator[] on a map that is not const adds missing keys with 0. Used in the lookup,
    // it would leave four entries here instead of two.
    QCOMPARE(chosen, chosenHolders());
}

QTEST_GUILESS_MAIN(TestDataFileLookups)
#include "test_data_file_lookups.moc"
