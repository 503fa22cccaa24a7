#include "common/datafile/file_ipt.h"
#include "common/datafile/file_package.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/tls_merge_session.h"
#include "common/platform/module_folder.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A totals file with every section filled, Korean text and the "<BR>" of several addresses.
const QString kTotalsText =
    u"#HEADER_START\n"
    "Qmk2024 1.0.0\n"
    "#HEADER_END\n"
    "#USERINFO_START\n"
    "0\t총무팀\tPC-A\t김철수\tIntel\tNorthwind OS 11\t0\t10.0.0.1<BR>10.0.0.9\tCore i5\n"
    "1\t개발팀\tPC-B\t-\tIntel\tNorthwind OS 11\t1\t10.0.0.2\t-\n"
    "#USERINFO_END\n"
    "#SWLIST_START\n"
    "0\t0\t500\tBluefin Systems\tBluefin Office(Pro)\t300000\t1\t-\t1\t-\t-\t-\n"
    "1\t1\t1\tNorthwind\tNorthwind OS 11\t200000\t2\tOS\t1\tNorthwind OS 11\tkernel.exe\t11.0\n"
    "2\t2\t-\t로컬 도구\t라벨 인쇄\t-\t1\t로컬 도구 주식회사\t1\t라벨 인쇄\tlabel.exe\t1.0\n"
    "#SWLIST_END\n"
    "#PCHISTORY_START\n"
    "0\t0\tb.exe;a.exe;\tC:\\B\\b.exe;C:\\A\\a.exe;\t2024-05-01;2024-05-01;\t-;-;\t-;-;\n"
    "0\t1\tkernel.exe\tC:\\Windows\\kernel.exe\t2024-05-01\tK-1\t2024-05-02\n"
    "1\t1\tkernel.exe\tC:\\Windows\\kernel.exe\t2024-05-01\tK-2\t2024-05-02\n"
    "1\t2\tlabel.exe\tC:\\Tools\\label.exe\t-\t-\t-\n"
    "#PCHISTORY_END\n"
    "#KEYLIST_START\n"
    "로컬 도구 주식회사\t라벨 인쇄\t1.0\tlabel.exe\tlabel.exe\n"
    "#KEYLIST_END\n"_s;

// "ID GUBUN COMPANY PRODUCT INSTALL_CNT" of every program row.
QStringList programCounts(const CFileTLS &totals)
{
    const CTableMulti &programs = *totals.SwList();
    QStringList rows;
    for (int row = 0; row < programs.GetRowCount(); ++row) {
        QStringList cells;
        for (const QString &name : {u"ID"_s, u"GUBUN"_s, u"COMPANY"_s, u"PRODUCT"_s, u"INSTALL_CNT"_s})
            cells.append(programs.GetValue(row, name));
        rows.append(cells.join(u' '));
    }
    return rows;
}

void addInspections(CFileTLS &totals, int count)
{
    const std::vector<InspectionFixture> inspections = ThreeInspections();
    for (int i = 0; i < count; ++i)
        QVERIFY(totals.AddIPT(MakeInspection(inspections[static_cast<size_t>(i)]).get()));
}

} // namespace

class TestTls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fiveSectionFileIsByteIdenticalAfterLoadAndSave();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void plainNamesLiveInTheTotalsFolder();
    void saveAsFailureIsShownAndReturned();
    void countsAfterEachAddedFile_data();
    void countsAfterEachAddedFile();
    void newProgramRowsKeepTheRawIdentification();
    void historyRowsReferToTheirUserAndProgram();
    void keyListHoldsUserChecklistFindingsThatCreatedARow();
    void countThatIsNotANumberReadsAsZero_data();
    void countThatIsNotANumberReadsAsZero();
    void inspectionWithoutUserRowIsRefused();
    void getNewId_data();
    void getNewId();
    void sessionMergesAsSingleCallsDo();
    void readOnlyInspectionFilesMergeAndStayUntouched();

private:
    ScopedDataFileKey m_key;
};

void TestTls::fiveSectionFileIsByteIdenticalAfterLoadAndSave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"totals.tls"_s);
    QVERIFY(WriteScrambledFixture(path, kTotalsText));
    const QByteArray original = ReadFileBytes(path);

    CFileTLS totals;
    QVERIFY(totals.Open(path, true));
    QCOMPARE(totals.UserInfo()->GetRowCount(), 2);
    QCOMPARE(totals.SwList()->GetRowCount(), 3);
    QCOMPARE(totals.PcHistory()->GetRowCount(), 4);
    QCOMPARE(totals.KeyList()->GetRowCount(), 1);
    QVERIFY(totals.Save());
    QCOMPARE(ReadFileBytes(path), original);

    const QString copy = dir.filePath(u"copy.tls"_s);
    QVERIFY(totals.SaveAs(copy, true));
    QCOMPARE(ReadFileBytes(copy), original);
}

void TestTls::refusesDamagedFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    QString noKeyList = kTotalsText;
    noKeyList.remove(u"#KEYLIST_END\n"_s);
    QString endBeforeStart = kTotalsText;
    endBeforeStart.replace(u"#HEADER_START\nQmk2024 1.0.0\n#HEADER_END\n"_s,
                           u"#HEADER_END\nQmk2024 1.0.0\n#HEADER_START\n"_s);
    QTest::newRow("empty file") << QString() << u"TLS DECRYPT FAIL"_s;
    QTest::newRow("a section without its end marker") << noKeyList << u"TLS DAMAGED"_s;
    QTest::newRow("end marker before start marker") << endBeforeStart << u"TLS DAMAGED"_s;
}

void TestTls::refusesDamagedFiles()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"totals.tls"_s);
    QVERIFY(WriteScrambledFixture(path, text));
    CFileTLS totals;
    QVERIFY(!totals.Open(path, true));
    QCOMPARE(totals.ErrorString(), error);
    QCOMPARE(totals.SwList()->GetRowCount(), 0);
}

void TestTls::plainNamesLiveInTheTotalsFolder()
{
    ScopedProgramFolder program;
    CFileTLS totals;
    totals.Header()->AddRow({u"Qmk2024 1.0.0"_s});
    QVERIFY(totals.SaveAs(u"audit.tls"_s, false));
    QCOMPARE(totals.GetPath(), program.path() + u"CheckOut/TLS/audit.tls"_s);

    CFileTLS again;
    QVERIFY(again.Open(u"audit.tls"_s, false));
    QCOMPARE(again.Header()->GetValue(0, u"QuillmarkVer"_s), u"Qmk2024 1.0.0"_s);
    QVERIFY(!CFileTLS().Open(u"../audit.tls"_s, false));
}

void TestTls::saveAsFailureIsShownAndReturned()
{
    QTemporaryDir dir;
    ScriptedMergePrompt prompt;
    CFileTLS totals;
    totals.SetPrompt(&prompt);
    QVERIFY(!totals.SaveAs(dir.filePath(u"missing/totals.tls"_s), true));
    QVERIFY(totals.ErrorString().startsWith(u"TLS CREATE FAIL : "_s));
    QCOMPARE(prompt.Shown().size(), 1);
    QVERIFY(prompt.Shown().first().startsWith(u"MAKE TLS FAIL.\r\n\r\n"_s));
    QVERIFY(prompt.Shown().first().size() > 19);
}

void TestTls::countsAfterEachAddedFile_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<int>("installations");
    QTest::addColumn<int>("keys");

    const QString os = u"0 1 Northwind Northwind OS 11 "_s;
    const QString paint = u"1 1 Maple Graphics Maple Paint "_s;
    const QString writer = u"2 1 Bluefin Systems Bluefin Writer 1"_s;
    const QString label = u"3 2 Local Tools Label Printer "_s;
    QTest::newRow("brand-name PC A") << 1 << QStringList{os + u'1', paint + u'1', writer} << 3 << 0;
    QTest::newRow("brand-name PC B: names differing in case count on the same rows")
        << 2 << QStringList{os + u'2', paint + u'2', writer, label + u'1'} << 6 << 1;
    QTest::newRow("assembled PC C: same display names of another GUBUN get their own row")
        << 3
        << QStringList{os + u'3', paint + u'3', writer, label + u'2',
                       u"4 2 Bluefin Systems Bluefin Writer 1"_s}
        << 10 << 2;
}

void TestTls::countsAfterEachAddedFile()
{
    QFETCH(int, files);
    QFETCH(QStringList, programs);
    QFETCH(int, installations);
    QFETCH(int, keys);
    CFileTLS totals;
    addInspections(totals, files);
    QCOMPARE(totals.UserInfo()->GetRowCount(), files);
    QCOMPARE(programCounts(totals), programs);
    QCOMPARE(totals.PcHistory()->GetRowCount(), installations);
    QCOMPARE(totals.KeyList()->GetRowCount(), keys);
}

void TestTls::newProgramRowsKeepTheRawIdentification()
{
    CFileTLS totals;
    addInspections(totals, 1);
    // ETC is "OS" for the operating system, else the raw COMPANY; GRP_ID, GRP_NAME and GRP_SEQ hold
    // the raw PRODUCT, ORIGINAL_FILE and VERSION.
    QCOMPARE(
        TableRows(*totals.SwList()),
        (QStringList{
            u"0\t1\t1\tNorthwind\tNorthwind OS 11\t10000\t1\tOS\t1\tNorthwind OS 11\tkernel.exe\t1.0"_s,
            u"1\t1\t7\tMaple Graphics\tMaple Paint\t10000\t1\tMaple Graphics Co., Ltd.\t1\tMaple Paint\tapp.exe\t1.0"_s,
            u"2\t1\t12\tBluefin Systems\tBluefin Writer\t10000\t1\tBluefin Systems Co., Ltd.\t1\tBluefin Writer\tapp.exe\t1.0"_s}));
    QCOMPARE(TableRows(*totals.UserInfo()).first(),
             u"0\t총무팀\tPC-A\t김철수\tIntel\tNorthwind OS 11\t0\t10.0.0.A\tCore i5"_s);
}

void TestTls::historyRowsReferToTheirUserAndProgram()
{
    CFileTLS totals;
    addInspections(totals, 3);
    QStringList links;
    for (int row = 0; row < totals.PcHistory()->GetRowCount(); ++row)
        links.append(totals.PcHistory()->GetValue(row, u"USER_ID"_s) + u'>'
                     + totals.PcHistory()->GetValue(row, u"SW_ID"_s));
    QCOMPARE(links, (QStringList{u"0>0"_s, u"0>1"_s, u"0>2"_s, u"1>0"_s, u"1>1"_s, u"1>3"_s, u"2>0"_s,
                                 u"2>1"_s, u"2>3"_s, u"2>4"_s}));
    QCOMPARE(totals.PcHistory()->GetRowText(5),
             u"1\t3\tlabel.exe\tC:\\Program Files\\Label Printer\\label.exe\t2024-05-01\t-\t2024-05-02"_s);
}

void TestTls::keyListHoldsUserChecklistFindingsThatCreatedARow()
{
    CFileTLS totals;
    InspectionFixture pc = ThreeInspections().front();
    pc.findings = {{u"99"_s, u"-"_s, u"Kite"_s, u"Kite Viewer"_s, u"-"_s, u"kite.exe"_s},
                   {u"2"_s, u"-"_s, u"Kite"_s, u"KITE EDITOR"_s, u"-"_s, u"edit.exe"_s},
                   {u"2"_s, u"-"_s, u"kite"_s, u"kite editor"_s, u"-"_s, u"edit2.exe"_s},
                   {u"1"_s, u"3"_s, u"Kite"_s, u"Kite Studio"_s, u"-"_s, u"studio.exe"_s}};
    QVERIFY(totals.AddIPT(MakeInspection(pc).get()));
    QCOMPARE(TableRows(*totals.KeyList()),
             (QStringList{u"Kite Co., Ltd.\tKite Viewer\t1.0\tkite.exe\tkite.exe"_s,
                          u"Kite Co., Ltd.\tKITE EDITOR\t1.0\tedit.exe\tedit.exe"_s}));
}

void TestTls::countThatIsNotANumberReadsAsZero_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("raised");
    QTest::newRow("a number") << u"7"_s << u"8"_s;
    QTest::newRow("missing value") << u"-"_s << u"1"_s;
    QTest::newRow("text") << u"many"_s << u"1"_s;
    QTest::newRow("negative") << u"-4"_s << u"1"_s;
}

void TestTls::countThatIsNotANumberReadsAsZero()
{
    QFETCH(QString, count);
    QFETCH(QString, raised);
    CFileTLS totals;
    totals.SwList()->InsertRow(u"5\t1\t7\tMaple Graphics\tMaple Paint\t-\t"_s + count + u"\t-\t1\t-\t-\t-"_s,
                               u"\t"_s);
    addInspections(totals, 1);
    QCOMPARE(totals.SwList()->GetValue(0, u"INSTALL_CNT"_s), raised);
}

void TestTls::inspectionWithoutUserRowIsRefused()
{
    CFileTLS totals;
    InspectionFixture pc = ThreeInspections().front();
    pc.userInfo.clear();
    QVERIFY(!totals.AddIPT(MakeInspection(pc).get()));
    QVERIFY(!totals.AddIPT(nullptr));
    QCOMPARE(totals.UserInfo()->GetRowCount(), 0);
    QCOMPARE(totals.SwList()->GetRowCount(), 0);
    QCOMPARE(totals.PcHistory()->GetRowCount(), 0);
}

void TestTls::getNewId_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("expected");
    QTest::newRow("no rows") << QStringList{} << 0;
    QTest::newRow("every ID is -") << QStringList{u"-"_s, u"-"_s} << 0;
    QTest::newRow("largest as a number, not as text") << QStringList{u"9"_s, u"10"_s, u"2"_s} << 11;
    QTest::newRow("cells that are not all digits count as none")
        << QStringList{u"4"_s, u"x7"_s, u"-8"_s, u" 9"_s} << 5;
    QTest::newRow("no id is left after the largest int") << QStringList{u"2147483647"_s} << -1;
}

void TestTls::getNewId()
{
    QFETCH(QStringList, ids);
    QFETCH(int, expected);
    CFileTLS totals;
    for (const QString &id : ids)
        QVERIFY(totals.SwList()->InsertRow(id + u"\t1\t1\tC\tP\t-\t1\t-\t-\t-\t-\t-"_s, u"\t"_s) >= 0);
    QCOMPARE(totals.GetNewID(totals.SwList()), expected);
    QCOMPARE(totals.GetNewID(nullptr), -1);
}

void TestTls::sessionMergesAsSingleCallsDo()
{
    const std::unique_ptr<CFilePackage> packages = LoadPackageList(OfficePackageListText());
    QVERIFY(packages);
    std::vector<InspectionFixture> inspections = ThreeInspections();
    inspections[1].findings.push_back({u"1"_s, u"40"_s, u"Bluefin Systems"_s, u"Bluefin Sheet"_s});
    inspections[1].findings.push_back({u"1"_s, u"12"_s, u"Bluefin Systems"_s, u"Bluefin Writer"_s});
    inspections[2].findings.push_back({u"1"_s, u"12"_s, u"bluefin systems"_s, u"bluefin writer"_s});

    CFileTLS single;
    CFileTLS session;
    single.SetPackageFile(packages.get());
    session.SetPackageFile(packages.get());
    TlsMergeSession merge(session);
    for (const InspectionFixture &pc : inspections) {
        QVERIFY(single.AddIPT(MakeInspection(pc).get()));
        QVERIFY(merge.AddIPT(MakeInspection(pc).get()));
    }
    QCOMPARE(session.Serialize(), single.Serialize());
    // DB_ID 12 alone folds into the plain edition (PCs A and C), 40 with 12 into "(Pro)" (PC B).
    QCOMPARE(programCounts(session).filter(u"Bluefin Office"_s),
             (QStringList{u"0 0 Bluefin Systems Bluefin Office 2"_s,
                          u"3 0 Bluefin Systems Bluefin Office(Pro) 1"_s}));
}

void TestTls::readOnlyInspectionFilesMergeAndStayUntouched()
{
    const std::unique_ptr<CFilePackage> packages = LoadPackageList(OfficePackageListText());
    QVERIFY(packages);
    QTemporaryDir dir;
    InspectionFixture pc = ThreeInspections().front();
    pc.findings.push_back({u"1"_s, u"40"_s, u"Bluefin Systems"_s, u"Bluefin Sheet"_s});
    const QString path = dir.filePath(pc.name);
    QVERIFY(WriteInspectionFile(path, pc));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = ReadFileBytes(path);

    CFileTLS totals;
    totals.SetPackageFile(packages.get());
    TlsMergeSession merge(totals);
    QCOMPARE(merge.AddIPTFile(path), TlsMergeSession::FileResult::Added);
    QCOMPARE(merge.AddIPTFile(dir.filePath(u"absent.ipt"_s)), TlsMergeSession::FileResult::NotReadable);
    pc.userInfo.clear();
    QVERIFY(WriteInspectionFile(dir.filePath(u"nouser.ipt"_s), pc));
    QCOMPARE(merge.AddIPTFile(dir.filePath(u"nouser.ipt"_s)), TlsMergeSession::FileResult::NotAdded);

    QCOMPARE(totals.UserInfo()->GetRowCount(), 1);
    QCOMPARE(programCounts(totals).first(), u"0 0 Bluefin Systems Bluefin Office(Pro) 1"_s);
    QCOMPARE(ReadFileBytes(path), before);
}

QTEST_GUILESS_MAIN(TestTls)
#include "test_tls.moc"
