// Rows of the result view's lower lists carry installations ("#PCHISTORY" rows); an export of them
// takes the program or PC of each, once.

#include "common/datafile/file_rst.h"
#include "console/documents/core/rst_export_rows.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRstExportRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ownersOfInstallations_data();
    void ownersOfInstallations();

private:
    CFileRST m_result;
};

// PCs "10" and "11"; programs "20", "21" and "x22"; the history:
//   0 (10, 20)   1 (11, 20)   2 (10, X22)   3 (10, 99: no such program)   4 (12: no such PC, 21)
//   5 (11, 21)
void TestRstExportRows::initTestCase()
{
    for (const QString &id : {u"10"_s, u"11"_s})
        QVERIFY(m_result.UserInfo()->AddRow(
                    {id, u"g"_s, u"pc"_s, u"user"_s, u"-"_s, u"-"_s, u"0"_s, u"ip"_s, u"-"_s})
                >= 0);
    for (const QString &id : {u"20"_s, u"21"_s, u"x22"_s})
        QVERIFY(m_result.SwList()->AddRow({id, u"1"_s, u"-"_s, u"c"_s, u"p"_s, u"0"_s, u"1"_s, u"-"_s, u"0"_s,
                                           u"-"_s, u"-"_s, u"-"_s, u"0"_s})
                >= 0);
    const QList<QStringList> history = {{u"10"_s, u"20"_s}, {u"11"_s, u"20"_s}, {u"10"_s, u"X22"_s},
                                        {u"10"_s, u"99"_s}, {u"12"_s, u"21"_s}, {u"11"_s, u"21"_s}};
    for (const QStringList &ids : history)
        QVERIFY(m_result.PcHistory()->AddRow(ids + QStringList{u"a.exe"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s})
                >= 0);
}

void TestRstExportRows::ownersOfInstallations_data()
{
    QTest::addColumn<bool>("pcExport");
    QTest::addColumn<std::vector<int>>("historyRows");
    QTest::addColumn<std::vector<int>>("tableRows");

    QTest::newRow("programs, each once, in list order")
        << false << std::vector<int>{5, 0, 1, 4} << std::vector<int>{1, 0};
    QTest::newRow("program ids match without regard to case")
        << false << std::vector<int>{2} << std::vector<int>{2};
    QTest::newRow("a missing program gives nothing")
        << false << std::vector<int>{3, 0} << std::vector<int>{0};
    QTest::newRow("PCs, each once, in list order")
        << true << std::vector<int>{1, 2, 5, 0} << std::vector<int>{1, 0};
    QTest::newRow("a missing PC gives nothing") << true << std::vector<int>{4} << std::vector<int>();
    QTest::newRow("rows out of range give nothing")
        << true << std::vector<int>{-1, 6, 99} << std::vector<int>();
}

void TestRstExportRows::ownersOfInstallations()
{
    QFETCH(bool, pcExport);
    QFETCH(std::vector<int>, historyRows);
    QFETCH(std::vector<int>, tableRows);
    QCOMPARE(ExportRowsOfInstallations(m_result, pcExport ? ExportKind::Pc : ExportKind::Sw, historyRows),
             tableRows);
}

QTEST_GUILESS_MAIN(TestRstExportRows)
#include "test_rst_export_rows.moc"
