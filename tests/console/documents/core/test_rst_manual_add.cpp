#include "common/datafile/file_checklist.h"
#include "common/datafile/file_rst.h"
#include "console/documents/core/rst_manual_add.h"
#include "console/documents/core/rst_pc_choice.h"
#include "tests/support/checklist_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/rst_views.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using RstFixture::Words;

namespace {

// A program counted 5 with no installation, ahead of the fixture's: any recount removes it.
const QString kStaleProgram = u"9\t1\t-\tGhost\tGhost Tool\t0\t5\t-\t1\t-\t-\t-\t0"_qs;

QString resultWithStaleProgramFirst()
{
    QStringList lines = RstFixture::ResultText().split(QLatin1Char('\n'));
    lines.insert(lines.indexOf(u"#SWLIST_START"_qs) + 1, kStaleProgram);
    return lines.join(QLatin1Char('\n'));
}

QStringList rowTexts(const CTableMulti &table, const std::vector<int> &rows)
{
    QStringList texts;
    for (const int row : rows)
        texts << table.GetRowText(row);
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(UserData)

class TestRstManualAdd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void addManualProgram_data();
    void addManualProgram();
    void existingProductRefused_data();
    void existingProductRefused();
    void addManualPc_data();
    void addManualPc();
    void typedFieldsRequired();
    void targetProgram_data();
    void targetProgram();
    void addProgramInstallations_data();
    void addProgramInstallations();
    void installationMovesWithTheRecount();
    void checklistExeFile();
    void pcChoices_data();
    void pcChoices();

private:
    bool openResult(const QString &text);

    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CFileRST> m_result;
};

void TestRstManualAdd::init()
{
    m_key = std::make_unique<ScopedDataFileKey>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(openResult(RstFixture::ResultText()));
}

void TestRstManualAdd::cleanup()
{
    m_result.reset();
    m_dir.reset();
    m_key.reset();
}

bool TestRstManualAdd::openResult(const QString &text)
{
    const QString path = m_dir->filePath(u"result.rst"_qs);
    m_result = std::make_unique<CFileRST>();
    return WriteScrambledFixture(path, text) && m_result->Open(path, true);
}

void TestRstManualAdd::addManualProgram_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<std::vector<int>>("pcs");
    QTest::addColumn<QString>("program"); // the new "#SWLIST" row; empty: nothing added
    QTest::addColumn<QStringList>("installations");

    QTest::newRow("two of three PCs: GUBUN 3, counted 2")
        << u"Acme"_qs << u"Acme Draw"_qs << u"설계용"_qs << std::vector<int>{0, 2}
        << u"4\t3\t0\tAcme\tAcme Draw\t0\t2\t설계용\t0\t-\t-\t-\t0"_qs
        << QStringList{u"0\t4\t-\t-\t-\t-\t-"_qs, u"2\t4\t-\t-\t-\t-\t-"_qs};
    QTest::newRow("tabs and line breaks flattened, blanks trimmed, no remark")
        << u"홍\t길동"_qs << u" Acme\r\nDraw "_qs << u"  "_qs << std::vector<int>{1}
        << u"4\t3\t0\t홍 길동\tAcme  Draw\t0\t1\t-\t0\t-\t-\t-\t0"_qs
        << QStringList{u"1\t4\t-\t-\t-\t-\t-"_qs};
    QTest::newRow("a product the result has, in other case: nothing")
        << u"Acme"_qs << u"hanbit WORD 2022"_qs << QString() << std::vector<int>{0} << QString()
        << QStringList();
    QTest::newRow("no target PC: nothing")
        << u"Acme"_qs << u"Acme Draw"_qs << QString() << std::vector<int>() << QString() << QStringList();
    QTest::newRow("a PC the result has not: nothing")
        << u"Acme"_qs << u"Acme Draw"_qs << QString() << std::vector<int>{0, 3} << QString() << QStringList();
}

void TestRstManualAdd::addManualProgram()
{
    QFETCH(QString, company);
    QFETCH(QString, product);
    QFETCH(QString, remark);
    QFETCH(std::vector<int>, pcs);
    QFETCH(QString, program);
    QFETCH(QStringList, installations);

    const RstAddedProgram added = AddManualProgram(*m_result, {company, product, remark}, pcs);
    QCOMPARE(m_result->SwList()->GetRowText(added.swRow), program);
    QCOMPARE(rowTexts(*m_result->PcHistory(), added.historyRows), installations);
    QCOMPARE(m_result->SwList()->GetRowCount(), program.isEmpty() ? 4 : 5);
    QCOMPARE(m_result->PcHistory()->GetRowCount(), 8 + static_cast<int>(installations.size()));
}

void TestRstManualAdd::existingProductRefused_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("same name") << u"Hanbit Word 2022"_qs << u"Hanbit Word 2022는 이미 존재합니다."_qs;
    QTest::newRow("other case: named as typed")
        << u"BLUEFIN pdf pro"_qs << u"BLUEFIN pdf pro는 이미 존재합니다."_qs;
    QTest::newRow("a tab inside, blanks around: named as it would be stored")
        << u" Northwind\tViewer\n"_qs << u"Northwind Viewer는 이미 존재합니다."_qs;
    QTest::newRow("another company's product of the same name counts too")
        << u"Windows 10 Pro"_qs << u"Windows 10 Pro는 이미 존재합니다."_qs;
    QTest::newRow("a new name") << u"Hanbit Word 2024"_qs << QString();
}

void TestRstManualAdd::existingProductRefused()
{
    QFETCH(QString, product);
    QTEST(ManualProgramRefusal(*m_result, {u"Other"_qs, product, QString()}), "refusal");
}

void TestRstManualAdd::addManualPc_data()
{
    QTest::addColumn<UserData>("typed");
    QTest::addColumn<QString>("row");

    UserData typed;
    typed.groupName = u"개발\t2팀"_qs;
    typed.pcName = u"DEV-09"_qs;
    typed.userName = u"홍\t길동"_qs;
    typed.fileNamePart = u"not used"_qs;
    typed.pcKind = kPcKindAssembled;
    typed.internalIp = u"10.0.0.9"_qs;
    typed.cpu = u"Ryzen\n9"_qs;
    QTest::newRow("flattened") << typed << u"3\t개발 2팀\tDEV-09\t홍 길동\t-\t-\t1\t10.0.0.9\tRyzen 9"_qs;
    typed.pcKind = kPcKindBrand;
    typed.internalIp.clear();
    typed.cpu = u" "_qs;
    QTest::newRow("no address, no CPU") << typed << u"3\t개발 2팀\tDEV-09\t홍 길동\t-\t-\t0\t-\t-"_qs;
}

void TestRstManualAdd::addManualPc()
{
    QFETCH(UserData, typed);
    const int row = AddManualPc(*m_result, typed);
    QCOMPARE(row, 3);
    QTEST(m_result->UserInfo()->GetRowText(row), "row");
    QCOMPARE(m_result->BaseInfo()->GetValue(0, u"PC_COUNT"_qs), u"4"_qs);
}

void TestRstManualAdd::typedFieldsRequired()
{
    UserData pc;
    pc.groupName = u"개발팀"_qs;
    pc.pcName = u"DEV-09"_qs;
    pc.userName = u"홍길동"_qs;
    QCOMPARE(CheckManualPcFields(pc), QString()); // no file-name part asked
    pc.userName = u" "_qs;
    QCOMPARE(CheckManualPcFields(pc), CheckUserFields(pc));
    QVERIFY(!CheckManualPcFields(pc).isEmpty());

    QCOMPARE(CheckManualProgramFields({u"Acme"_qs, u"Acme Draw"_qs, QString()}), QString());
    QCOMPARE(CheckManualProgramFields({u"\t"_qs, u"Acme Draw"_qs, QString()}), kRstNoCompanyMessage);
    QCOMPARE(CheckManualProgramFields({u"Acme"_qs, u" "_qs, u"비고"_qs}), kRstNoProductMessage);
}

void TestRstManualAdd::targetProgram_data()
{
    QTest::addColumn<std::vector<int>>("selected");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("none") << std::vector<int>() << kRstExactProgramMessage;
    QTest::newRow("two") << std::vector<int>{1, 2} << kRstOneProgramOnlyMessage;
    QTest::newRow("one") << std::vector<int>{1} << QString();
    QTest::newRow("one the result has not") << std::vector<int>{4} << kRstExactProgramMessage;
}

void TestRstManualAdd::targetProgram()
{
    QFETCH(std::vector<int>, selected);
    QTEST(TargetProgramRefusal(*m_result, selected), "refusal");
}

void TestRstManualAdd::addProgramInstallations_data()
{
    QTest::addColumn<int>("swRow");
    QTest::addColumn<std::vector<int>>("pcs");
    QTest::addColumn<QString>("exeFile");
    QTest::addColumn<QStringList>("installations");
    QTest::addColumn<QStringList>("counts");

    const QStringList unchanged = Words("0:3:2 1:2:1 2:2:2 3:1:0");
    QTest::newRow("Hanbit on the PC without it")
        << 1 << std::vector<int>{1} << u"hword.exe"_qs << QStringList{u"1\t1\thword.exe\t-\t-\t-\t-"_qs}
        << Words("0:3:2 1:3:1 2:2:2 3:1:0");
    QTest::newRow("Northwind on two PCs, no EXE_FILE")
        << 3 << std::vector<int>{0, 1} << QString()
        << QStringList{u"0\t3\t-\t-\t-\t-\t-"_qs, u"1\t3\t-\t-\t-\t-\t-"_qs}
        << Words("0:3:2 1:2:1 2:2:2 3:3:0");
    QTest::newRow("no PC") << 1 << std::vector<int>() << u"hword.exe"_qs << QStringList() << unchanged;
    QTest::newRow("a PC the result has not")
        << 1 << std::vector<int>{1, 5} << u"hword.exe"_qs << QStringList() << unchanged;
    QTest::newRow("a program the result has not")
        << 4 << std::vector<int>{1} << u"hword.exe"_qs << QStringList() << unchanged;
}

void TestRstManualAdd::addProgramInstallations()
{
    QFETCH(int, swRow);
    QFETCH(std::vector<int>, pcs);
    QFETCH(QString, exeFile);
    QFETCH(QStringList, installations);

    const RstAddedProgram added = AddProgramInstallations(*m_result, swRow, exeFile, pcs);
    QCOMPARE(added.swRow, installations.isEmpty() ? -1 : swRow);
    QCOMPARE(rowTexts(*m_result->PcHistory(), added.historyRows), installations);
    QTEST(RstFixture::ProgramCounts(*m_result), "counts");
}

void TestRstManualAdd::installationMovesWithTheRecount()
{
    QVERIFY(openResult(resultWithStaleProgramFirst()));
    const RstAddedProgram added = AddProgramInstallations(*m_result, 2, u"hword.exe"_qs, {1});
    QCOMPARE(added.swRow, 1);
    QCOMPARE(m_result->SwList()->GetValue(added.swRow, u"PRODUCT"_qs), u"Hanbit Word 2022"_qs);
    QCOMPARE(RstFixture::ProgramCounts(*m_result), Words("0:3:2 1:3:1 2:2:2 3:1:0"));
}

void TestRstManualAdd::checklistExeFile()
{
    const QString path = m_dir->filePath(u"checklist.dat"_qs);
    QList<QStringList> rows = ChecklistFixtureRows();
    rows[2][5] = u"noffice.exe"_qs;
    QVERIFY(WriteScrambledFixture(path, ListFileText(u"#CHECKLIST"_qs, kChecklistFixtureColumns, rows)));
    CFileCheckList checklist;
    QVERIFY(checklist.Open(path, true, CFileFramework::Access::ReadOnly));
    QCOMPARE(ChecklistExeFile(&checklist, u"101"_qs), u"a.exe"_qs);
    QCOMPARE(ChecklistExeFile(&checklist, u"103"_qs), u"noffice.exe"_qs);
    QCOMPARE(ChecklistExeFile(&checklist, u"40"_qs), u"-"_qs);
    QCOMPARE(ChecklistExeFile(nullptr, u"101"_qs), u"-"_qs);
}

void TestRstManualAdd::pcChoices_data()
{
    QTest::addColumn<int>("programRow");
    QTest::addColumn<QList<int>>("offered");

    QTest::newRow("a new program: every PC") << -1 << QList<int>{0, 1, 2};
    QTest::newRow("Hanbit, on PCs 0 and 2") << 1 << QList<int>{1};
    QTest::newRow("the OS, on every PC") << 0 << QList<int>();
    QTest::newRow("a program the result has not") << 4 << QList<int>();
}

void TestRstManualAdd::pcChoices()
{
    QFETCH(int, programRow);
    QList<int> offered;
    for (const RstListRow &row : PcChoiceRows(*m_result, programRow))
        offered << row.data;
    QTEST(offered, "offered");
}

QTEST_GUILESS_MAIN(TestRstManualAdd)
#include "test_rst_manual_add.moc"
