/*
 * Tests how rows of a "#CHECKLIST" table become findings: first a single row, then a batch of
 * positions appended to an inspection's software list. init() fills a new checklist in memory from
 * kChecklist, and the positions in the tests index that list. FindingFromChecklist is compared
 * cell by cell with its source row. AddChecklistFindings is judged by the rows it appends, the
 * names it reports as found already and the number of positions it could not add.
 */
#include "common/datafile/file_checklist.h"
#include "common/datafile/file_ipt.h"
#include "common/datafile/finding_row.h"
#include "console/shell/ui/ipt/ipt_checklist_rows.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "#CHECKLIST": DB_ID COMPANY PRODUCT VERSION ORIGINAL_FILE EXE_FILE DISP_COMPANY DISP_PRODUCT PRICE
// SW_TYPE GRP_ID GRP_NAME GRP_SEQ REG_PATH REG WEB LIC
QStringList checklistRow(const QString &dbId, const QString &company, const QString &product,
                         const QString &swType, const QStringList &regWebLic = {u"-"_s, u"-"_s, u"-"_s})
{
    // The raw company gets " Inc." and the display company does not, so a conversion that swapped
    // the two columns would fail the cell comparison. These 14 cells and the three of regWebLic
    // make up the 17 columns.
    return QStringList{dbId,          company + u" Inc."_s,
                       product,       u"2.0"_s,
                       u"orig.exe"_s, u"run.exe"_s,
                       company,       product,
                       u"50000"_s,    swType,
                       u"7"_s,        u"Suite"_s,
                       u"1"_s,        u"HKLM\\Software\\X\\Serial"_s}
           + regWebLic;
}

// Positions 0 to 3.
const QList<QStringList> kChecklist = {
    checklistRow(u"101"_s, u"가람소프트"_s, u"가람 워드"_s, u"1"_s,
                 {u"Y"_s, u"https://example.org/garam"_s, u"1"_s}),
    checklistRow(u"102"_s, u"Microsoft"_s, u"Windows 11 Pro"_s, u"0"_s),
    checklistRow(u"103"_s, u"Northwind"_s, u"Northwind Office"_s, u"4"_s, {u"NULL"_s, u"null"_s, u"Null"_s}),
    checklistRow(u"104"_s, u"Bluefin"_s, u"Bluefin CAD"_s, u"2"_s),
};

// A failed QVERIFY returns from this helper only: the failure is recorded, but the caller carries
// on.
void fill(CTableMulti &table, const QList<QStringList> &rows)
{
    for (const QStringList &row : rows)
        QVERIFY(table.AddRow(row) >= 0);
}

// Sets just the three fields that the duplicate cases vary; the rest keep their defaults.
FindingRow existing(const QString &gubun, const QString &company, const QString &product)
{
    FindingRow finding;
    finding.gubun = gubun;
    finding.dispCompany = company;
    finding.dispProduct = product;
    return finding;
}

// Expects row numbers that exist in the table, because the result of FindingAt is dereferenced
// directly.
QStringList products(const CTableMulti &findings, const QList<int> &rows)
{
    QStringList names;
    for (const int row : rows)
        names << FindingAt(findings, row)->dispProduct;
    return names;
}

} // namespace

class TestIptChecklistRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_checklist = std::make_unique<CFileCheckList>();
        fill(*m_checklist->CheckList(), kChecklist);
    }

    void aChecklistRowBecomesAFinding_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("etc");
        QTest::addColumn<QStringList>("regWebLic");

        QTest::newRow("program: its registry, web and licence cells")
            << 0 << int(ChecklistKind::Programs) << u"-"_s
            << QStringList{u"Y"_s, u"https://example.org/garam"_s, u"1"_s};
        QTest::newRow("operating system: ETC OS")
            << 1 << int(ChecklistKind::OperatingSystems) << u"OS"_s << QStringList{u"-"_s, u"-"_s, u"-"_s};
        // The three cells hold NULL, null and Null. The first two come out as a dash and the third
        // stays as text, so the match is not simply case-blind.
        QTest::newRow("SW_TYPE 4: the scan's remark; NULL in two spellings is nothing")
            << 2 << int(ChecklistKind::Programs) << u"기업유료/개인무료"_s
            << QStringList{u"-"_s, u"-"_s, u"Null"_s};
    }

    void aChecklistRowBecomesAFinding()
    {
        QFETCH(int, position);
        QFETCH(int, kind);
        QFETCH(QString, etc);
        QFETCH(QStringList, regWebLic);

        const std::optional<FindingRow> finding =
            FindingFromChecklist(*m_checklist->CheckList(), position, ChecklistKind(kind));

        QVERIFY(finding);
        const QStringList &row = kChecklist.at(position);
        const QString none = u"-"_s;
        // A finding has 22 cells: a leading 1, the row's cells 0 to 8, three dashes, cells 9 to
        // 12, the ETC text, another dash and the registry, web and licence cells. The registry
        // path, row[13], has no place among them.
        const QStringList expected = {u"1"_s, row[0],       row[1],       row[2],      row[3],  row[4],
                                      row[5], row[6],       row[7],       row[8],      none,    none,
                                      none,   row[9],       row[10],      row[11],     row[12], etc,
                                      none,   regWebLic[0], regWebLic[1], regWebLic[2]};
        QCOMPARE(finding->Cells(), expected);
    }

    void aPositionOutsideTheChecklistGivesNothing()
    {
        QVERIFY(!FindingFromChecklist(*m_checklist->CheckList(), -1, ChecklistKind::Programs));
        // The rows have positions 0 to 3, so the size, 4, is the first position past the end.
        QVERIFY(!FindingFromChecklist(*m_checklist->CheckList(), int(kChecklist.size()),
                                      ChecklistKind::Programs));
    }

    void addsEachProgramOncePerPc_data()
    {
        QTest::addColumn<QList<FindingRow>>("findings");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("alreadyFound");
        QTest::addColumn<int>("notAdded");

        const QList<FindingRow> none;
        QTest::newRow("appended in the order of the positions")
            << none << QList<int>{3, 0} << QStringList{u"Bluefin CAD"_s, u"가람 워드"_s} << QStringList()
            << 0;
        // The name reported is in the checklist's spelling, not in the lower case of the finding
        // already there.
        QTest::newRow("a program found already, names in other case")
            << QList<FindingRow>{existing(u"1"_s, u"NORTHWIND"_s, u"northwind office"_s)} << QList<int>{2, 3}
            << QStringList{u"Bluefin CAD"_s} << QStringList{u"Northwind Office"_s} << 0;
        QTest::newRow("the same names under another GUBUN are another program")
            << QList<FindingRow>{existing(u"2"_s, u"Northwind"_s, u"Northwind Office"_s)} << QList<int>{2}
            << QStringList{u"Northwind Office"_s} << QStringList() << 0;
        // The second 1 meets the row that the first has just appended, so the lookup must also
        // cover rows added during the same call.
        QTest::newRow("a position twice adds once")
            << none << QList<int>{1, 1} << QStringList{u"Windows 11 Pro"_s}
            << QStringList{u"Windows 11 Pro"_s} << 0;
        // -1 and 4 make notAdded 2, and they do not keep position 0 after them from being added.
        QTest::newRow("positions the checklist lacks")
            << none << QList<int>{-1, 4, 0} << QStringList{u"가람 워드"_s} << QStringList() << 2;
    }

    void addsEachProgramOncePerPc()
    {
        QFETCH(QList<FindingRow>, findings);
        QFETCH(QList<int>, positions);
        QFETCH(QStringList, added);
        QFETCH(QStringList, alreadyFound);
        QFETCH(int, notAdded);
        CFileIPT ipt;
        for (const FindingRow &finding : findings)
            QVERIFY(AppendFinding(*ipt.SwList(), finding) >= 0);

        // Position 1 is Windows 11 Pro, yet one case adds it under Programs: the kind passed in
        // does not filter the positions.
        const ChecklistFindingsAdded result = AddChecklistFindings(*ipt.SwList(), *m_checklist->CheckList(),
                                                                   ChecklistKind::Programs, positions);

        QCOMPARE(products(*ipt.SwList(), result.addedRows), added);
        // Shows that nothing was appended beyond the rows reported: one finding and positions {2,
        // 3} with one duplicate give 1 + 1 = 2 rows.
        QCOMPARE(ipt.SwList()->GetRowCount(), int(findings.size() + added.size()));
        QCOMPARE(result.alreadyFound, alreadyFound);
        QCOMPARE(result.notAdded, notAdded);
    }

private:
    std::unique_ptr<CFileCheckList> m_checklist;
};

QTEST_MAIN(TestIptChecklistRows)
#include "test_ipt_checklist_rows.moc"
