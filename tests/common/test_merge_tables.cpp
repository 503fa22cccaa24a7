/*
 * Merges the three fixture inspections in three ways and checks how the merged rows hold their
 * text. Equal cells must share one QString buffer, which the tests prove by comparing the
 * addresses of the characters, and an edit in one row must not show in the rows that shared its
 * text. Both rest on QString's implicit sharing, where copies use one buffer until one of them is
 * changed. merged builds the file, and the small helpers find the table, the rows and the address.
 */
#include "common/datafile/file_ipt.h"
#include "common/datafile/file_rst.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/rst_merge_session.h"
#include "common/datafile/tls_merge_session.h"
#include "tests/support/merge_fixture.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The merges that write rows through MergeTables.
enum class Merge {
    Totals,      // the inspection files merged into a totals file
    ResultAdd,   // the inspection files added to a result
    ResultMerge, // a result of the inspection files merged into another result
};

void addInspections(RstMergeSession &session)
{
    // A failing QVERIFY returns from this helper only. The test is marked as failed, but the
    // caller carries on with what was merged so far.
    for (const InspectionFixture &inspection : ThreeInspections())
        QVERIFY(session.AddIPT(MakeInspection(inspection).get()));
}

// A file holding the three fixture inspections, merged as kind says.
std::unique_ptr<CFileFramework> merged(Merge kind)
{
    if (kind == Merge::Totals) {
        auto totals = std::make_unique<CFileTLS>();
        // The session works on the object on the heap. The return hands over only the owning
        // pointer, so the file outlives the session.
        TlsMergeSession session(*totals);
        for (const InspectionFixture &inspection : ThreeInspections())
            session.AddIPT(MakeInspection(inspection).get());
        return totals;
    }
    auto result = std::make_unique<CFileRST>();
    if (kind == Merge::ResultAdd) {
        RstMergeSession session(*result);
        addInspections(session);
        return result;
    }
    // This result is gone when the function returns, so the merged rows must not depend on it;
    // text they share stays alive through its reference count.
    CFileRST other;
    RstMergeSession otherSession(other);
    addInspections(otherSession);
    RstMergeSession(*result).MergeRST(&other);
    return result;
}

CTableMulti &table(const CFileFramework &file, const QString &name)
{
    // The name must be that of an existing table with rows, as the cast result is used without a
    // check. The reference is valid only as long as file is.
    return *dynamic_cast<CTableMulti *>(file.GetTable(name));
}

// The rows of table whose column holds value, in table order.
QList<int> rowsWith(const CTableMulti &table, const QString &column, const QString &value)
{
    QList<int> rows;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        if (table.GetValue(row, column) == value)
            rows.append(row);
    }
    return rows;
}

const QChar *storageOf(const CTableMulti &table, int row, const QString &column)
{
    // constData() does not detach, so this gives the address of the buffer the cell really uses;
    // data() on a shared string would first make a copy. Row and column must exist.
    return table.GetRow(row)->at(table.FindColumn(column)).constData();
}

} // namespace

class TestMergeTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void equalCellsShareOneText_data();
    void equalCellsShareOneText();
    void editingOneRowLeavesTheOthers_data();
    void editingOneRowLeavesTheOthers();
};

void TestMergeTables::equalCellsShareOneText_data()
{
    QTest::addColumn<Merge>("kind");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("column");

    const struct
    {
        const char *name;
        Merge kind;
    } merges[] = {{"totals", Merge::Totals},
                  {"result, inspections added", Merge::ResultAdd},
                  {"result, another result merged", Merge::ResultMerge}};
    // Three merges with five history and two user columns each make 21 data rows.
    for (const auto &merge : merges) {
        for (const char *column : {"SW_ID", "EXE_FILE", "PATH", "CREATE_DATE", "INSTALL_DATE"})
            QTest::addRow("%s: history %s", merge.name, column)
                << merge.kind << u"#PCHISTORY"_s << QString::fromLatin1(column);
        QTest::addRow("%s: user GROUP_NAME", merge.name) << merge.kind << u"#USERINFO"_s << u"GROUP_NAME"_s;
        QTest::addRow("%s: user OS_KINDS", merge.name) << merge.kind << u"#USERINFO"_s << u"OS_KINDS"_s;
    }
}

void TestMergeTables::equalCellsShareOneText()
{
    QFETCH(Merge, kind);
    QFETCH(QString, section);
    QFETCH(QString, column);

    const std::unique_ptr<CFileFramework> file = merged(kind);
    const CTableMulti &rows = table(*file, section);
    // Every PC has the operating system, and all three belong to one group.
    const QList<int> sharing =
        section == u"#USERINFO"_s ? QList<int>{0, 1, 2} : rowsWith(rows, u"EXE_FILE"_s, u"kernel.exe"_s);
    QCOMPARE(sharing.size(), 3);
    for (int row : sharing) {
        QCOMPARE(rows.GetValue(row, column), rows.GetValue(sharing.first(), column));
        // For QChar pointers QCOMPARE compares addresses, not characters. The text is compared
        // first, so a difference in content is reported as such.
        QCOMPARE(storageOf(rows, row, column), storageOf(rows, sharing.first(), column));
    }
}

void TestMergeTables::editingOneRowLeavesTheOthers_data()
{
    QTest::addColumn<Merge>("kind");
    QTest::newRow("totals") << Merge::Totals;
    QTest::newRow("result, inspections added") << Merge::ResultAdd;
    QTest::newRow("result, another result merged") << Merge::ResultMerge;
}

void TestMergeTables::editingOneRowLeavesTheOthers()
{
    QFETCH(Merge, kind);

    const std::unique_ptr<CFileFramework> file = merged(kind);
    CTableMulti &history = table(*file, u"#PCHISTORY"_s);
    // The rows are found by EXE_FILE, which the edit below leaves alone, so the indexes still fit
    // afterwards.
    const QList<int> os = rowsWith(history, u"EXE_FILE"_s, u"kernel.exe"_s);
    QCOMPARE(os.size(), 3);
    const QString path = history.GetValue(os[0], u"PATH"_s);
    const QString others = history.GetRowText(os[1]) + history.GetRowText(os[2]);

    QVERIFY(history.SetValue(os[0], u"PATH"_s, u"D:\\Northwind\\kernel.exe"_s));
    QCOMPARE(history.GetValue(os[0], u"PATH"_s), u"D:\\Northwind\\kernel.exe"_s);
    QCOMPARE(history.GetRowText(os[1]) + history.GetRowText(os[2]), others);
    QCOMPARE(history.GetValue(os[1], u"PATH"_s), path);
    // The edit gives a buffer of its own to the changed row only; the two others go on sharing
    // theirs.
    QCOMPARE(storageOf(history, os[1], u"PATH"_s), storageOf(history, os[2], u"PATH"_s));
}

QTEST_GUILESS_MAIN(TestMergeTables)
#include "test_merge_tables.moc"
