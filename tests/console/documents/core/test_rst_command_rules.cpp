/*
 * Checks the rules behind commands on a result that need no data file: editing a licence count,
 * editing a user name, and which commands are enabled. The edit tests build a table with a single
 * row, pass the old and the typed text to the edit function, and compare both the returned
 * RstCellEdit and the cell left in the table. The state test asks RstCommandEnabled about nine
 * fixed selections and joins the answers into one string per command.
 */
#include "common/table/table.h"
#include "console/documents/core/rst_cell_edit.h"
#include "console/documents/core/rst_command_states.h"

#include <QTest>

Q_DECLARE_METATYPE(RstCommand)

namespace {

// The names are split at tabs, and a row added later must give its cells in this same order.
const QString kSwColumns = u"ID\tGUBUN\tDB_ID\tCOMPANY\tPRODUCT\tPRICE\tINSTALL_CNT\tETC\tSW_TYPE\tGRP_ID\t"
                           u"GRP_NAME\tGRP_SEQ\tRIGHT_CNT"_qs;
const QString kUserColumns =
    u"ID\tGROUP_NAME\tPC_NAME\tUSER_NAME\tCPU_KINDS\tOS_KINDS\tPC_KINDS\tPC_IP\tPC_CPU"_qs;

} // namespace

class TestRstCommandRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void licenceCount_data();
    void licenceCount();
    void userName_data();
    void userName();
    void enabledStates_data();
    void enabledStates();
};

void TestRstCommandRules::licenceCount_data()
{
    QTest::addColumn<QString>("installs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("stored");
    const QStringList none;
    const QString open = kRstLicenceCountMissingMessage;
    // 5 typed for 3 installations is stored as 3. The edit is still accepted; the notice tells the
    // user about the change.
    QTest::newRow("more than installed: lowered, told")
        << u"3"_qs << u"5"_qs << true << QString() << QStringList{u"3"_qs, u"0"_qs, u"0"_qs}
        << kRstLicenceCountLoweredMessage << u"3"_qs;
    // The cells are the count, the installations without a licence and their share in percent: 3 −
    // 2 = 1, and 1 of 3 is 33.3.
    QTest::newRow("blanks trimmed") << u"3"_qs << u" 2 "_qs << true << QString()
                                    << QStringList{u"2"_qs, u"1"_qs, u"33.3"_qs} << QString() << u"2"_qs;
    // From here to the overlong number the text is refused, and the stored count stays at the 1
    // the row began with.
    QTest::newRow("empty") << u"3"_qs << u"  "_qs << false << open << none << QString() << u"1"_qs;
    QTest::newRow("letters") << u"3"_qs << u"abc"_qs << false << open << none << QString() << u"1"_qs;
    QTest::newRow("negative") << u"3"_qs << u"-3"_qs << false << open << none << QString() << u"1"_qs;
    QTest::newRow("fraction") << u"3"_qs << u"2.5"_qs << false << open << none << QString() << u"1"_qs;
    // 99999999999 does not fit into 32 bits.
    QTest::newRow("too large for a count")
        << u"3"_qs << u"99999999999"_qs << false << open << none << QString() << u"1"_qs;
    QTest::newRow("unchanged: nothing stored")
        << u"3"_qs << u"1"_qs << true << QString() << none << QString() << u"1"_qs;
    // "-" counts as 0 installations, so 2 is lowered to 0, and the share is given as 0 although
    // there is nothing to divide by.
    QTest::newRow("no installs counted")
        << u"-"_qs << u"2"_qs << true << QString() << QStringList{u"0"_qs, u"0"_qs, u"0"_qs}
        << kRstLicenceCountLoweredMessage << u"0"_qs;
}

void TestRstCommandRules::licenceCount()
{
    QFETCH(QString, installs);
    QFETCH(QString, typed);
    CTableMulti swList(u"#SWLIST"_qs, kSwColumns);
    // The seventh cell is INSTALL_CNT, set by the data row; the last is RIGHT_CNT, starting at 1.
    swList.AddRow({u"0"_qs, u"1"_qs, u"1"_qs, u"A"_qs, u"B"_qs, u"1"_qs, installs, u"-"_qs, u"1"_qs, u"-"_qs,
                   u"-"_qs, u"-"_qs, u"1"_qs});
    const RstCellEdit edit = EditLicenceCount(swList, 0, u"1"_qs, typed);
    QTEST(edit.accepted, "accepted");
    QTEST(edit.error, "error");
    QTEST(edit.cells, "cells");
    // An edit counts as changed exactly when it returns new cells to show.
    QCOMPARE(edit.changed, !edit.cells.isEmpty());
    QTEST(edit.notice, "notice");
    QTEST(swList.GetValue(0, u"RIGHT_CNT"_qs), "stored");
}

void TestRstCommandRules::userName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("stored");
    // Cells are separated by tabs, so a tab inside a name would read as the start of the next
    // column.
    QTest::newRow("tab flattened") << u"홍\t길동"_qs << true << QString() << u"홍 길동"_qs;
    // \r and \n each become a blank of their own, hence two between the words; the blanks at the
    // ends are trimmed.
    QTest::newRow("line break flattened") << u" 홍\r\n길동 "_qs << true << QString() << u"홍  길동"_qs;
    // After flattening and trimming nothing is left, so the old name stays.
    QTest::newRow("empty refused") << u" \t "_qs << false << kRstUserNameMissingMessage << u"김철수"_qs;
    QTest::newRow("unchanged") << u" 김철수"_qs << true << QString() << u"김철수"_qs;
}

void TestRstCommandRules::userName()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    CTableMulti userInfo(u"#USERINFO"_qs, kUserColumns);
    userInfo.AddRow(
        {u"0"_qs, u"총무팀"_qs, u"GA-01"_qs, u"김철수"_qs, u"-"_qs, u"-"_qs, u"0"_qs, u"-"_qs, u"-"_qs});
    const RstCellEdit edit = EditUserName(userInfo, 0, u"김철수"_qs, typed);
    QTEST(edit.accepted, "accepted");
    QTEST(edit.error, "error");
    QCOMPARE(edit.changed, stored != u"김철수"_qs);
    QCOMPARE(userInfo.GetValue(0, u"USER_NAME"_qs), stored);
    // The table has one row, so row 3 does not exist and even a valid name is refused.
    QCOMPARE(EditUserName(userInfo, 3, QString(), u"x"_qs).accepted, false);
}

void TestRstCommandRules::enabledStates_data()
{
    QTest::addColumn<RstCommand>("command");
    // Enabled in: SW view (upper, lower) 0/0, 1/0, 1/1, 2/1; then PC view the same four; then PC
    // view 1/0 with a copy held.
    QTest::addColumn<QString>("expected");
    // The third digit of the second group is PC view with one PC and one program selected. There
    // the programs are in the lower list, so both must be selected, and two PCs disable the
    // command again.
    QTest::newRow("delete programs") << RstCommand::DeleteSw << u"0111 0010 0"_qs;
    // Mirrors the row above: in PC view any selected PC will do, in SW view it takes one program
    // and one installation.
    QTest::newRow("delete PCs or installations") << RstCommand::DeletePc << u"0010 0111 1"_qs;
    QTest::newRow("add") << RstCommand::Add << u"0110 1111 1"_qs;
    QTest::newRow("search") << RstCommand::Search << u"1111 0110 1"_qs;
    QTest::newRow("direct input") << RstCommand::DirectInput << u"1111 0110 1"_qs;
    QTest::newRow("copy") << RstCommand::Copy << u"1111 1111 1"_qs;
    // Only here does the last digit differ from the second digit of the PC group: in PC view a
    // held copy is what enables pasting.
    QTest::newRow("paste") << RstCommand::Paste << u"1111 0000 1"_qs;
}

void TestRstCommandRules::enabledStates()
{
    QFETCH(RstCommand, command);
    QFETCH(QString, expected);
    // The fields are PC view, upper selection, lower selection and copy held, in the order in
    // which the digits of "expected" are read.
    const QList<RstSelectionState> states = {
        {false, 0, 0, false}, {false, 1, 0, false}, {false, 1, 1, false},
        {false, 2, 1, false}, {true, 0, 0, false},  {true, 1, 0, false},
        {true, 1, 1, false},  {true, 2, 1, false},  {true, 1, 0, true},
    };
    QString actual;
    for (qsizetype i = 0; i < states.size(); ++i) {
        // Puts the blanks where the expected strings have them, before the fifth and the ninth
        // state.
        if (i == 4 || i == 8)
            actual += QLatin1Char(' ');
        actual += RstCommandEnabled(command, states[i]) ? QLatin1Char('1') : QLatin1Char('0');
    }
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(TestRstCommandRules)
#include "test_rst_command_rules.moc"
