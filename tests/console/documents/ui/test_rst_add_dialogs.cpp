/*
 * Drives the three dialogs of the manual add commands as a user would, filling edits and pressing
 * buttons found by their numeric object names. A ScriptedPrompt takes the dialogs' messages and
 * records them, so a refused OK shows up as a recorded text plus a dialog that is still visible.
 * The PC chooser runs on a result file opened from a fixture written to a temporary folder.
 */
#include "common/datafile/file_rst.h"
#include "console/documents/core/rst_manual_add.h"
#include "console/documents/ui/rst/pc_select_dlg.h"
#include "console/documents/ui/rst/sw_input_dlg.h"
#include "console/documents/ui/rst/user_dlg.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/buttons/dialog_buttons.h"
#include "widgets/user/user_data_form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

void type(QWidget &dialog, int id, const QString &text)
{
    dialog.findChild<QLineEdit *>(QString::number(id))->setText(text);
}

void pressOk(QWidget &dialog)
{
    dialog.findChild<QPushButton *>(QString::number(kIdOk))->click();
}

void click(QWidget &dialog, int id)
{
    dialog.findChild<QPushButton *>(QString::number(id))->click();
}

} // namespace

class TestRstAddDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userDlgAsksNoFileName();
    void swInputDlgRefusesBlankFields_data();
    void swInputDlgRefusesBlankFields();
    void pcSelectDlgChecks();
};

void TestRstAddDialogs::userDlgAsksNoFileName()
{
    ScriptedPrompt prompt;
    CUserDlg dialog(prompt);
    // isVisible() is false for every child of a window not yet shown, so the wait keeps the file
    // name check from passing for the wrong reason.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.findChild<QLineEdit *>(QString::number(kIdcUserFilePart))->isVisible());
    type(dialog, kIdcUserGroup, u"개발팀"_qs);
    type(dialog, kIdcUserPcName, u"DEV-09"_qs);
    // The user name is still blank, so this OK is refused; the expected text comes from the same
    // check run on the dialog's current data.
    pressOk(dialog);
    QCOMPARE(prompt.messages, QStringList{CheckManualPcFields(dialog.Result())});
    QVERIFY(dialog.isVisible());
    type(dialog, kIdcUserName, u"홍길동"_qs);
    pressOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Result().userName, u"홍길동"_qs);
}

void TestRstAddDialogs::swInputDlgRefusesBlankFields_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QStringList>("messages");

    // A single blank counts as empty, just like the null product of the next row.
    QTest::newRow("no company") << u" "_qs << u"Acme Draw"_qs << QStringList{kRstNoCompanyMessage};
    QTest::newRow("no product") << u"Acme"_qs << QString() << QStringList{kRstNoProductMessage};
    QTest::newRow("both; the remark may stay empty") << u"Acme"_qs << u"Acme Draw"_qs << QStringList();
}

void TestRstAddDialogs::swInputDlgRefusesBlankFields()
{
    QFETCH(QString, company);
    QFETCH(QString, product);
    QFETCH(QStringList, messages);

    ScriptedPrompt prompt;
    CSwInputDlg dialog(prompt);
    dialog.show();
    type(dialog, CSwInputDlg::kCompanyId, company);
    type(dialog, CSwInputDlg::kProductId, product);
    pressOk(dialog);
    QCOMPARE(prompt.messages, messages);
    QCOMPARE(dialog.isVisible(), !messages.isEmpty());
}

void TestRstAddDialogs::pcSelectDlgChecks()
{
    const ScopedDataFileKey key;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"result.rst"_qs);
    QVERIFY(WriteScrambledFixture(path, RstFixture::ResultText()));
    CFileRST result;
    QVERIFY(result.Open(path, true));

    // With -1 no PC is left out; a program row instead leaves out the PCs that have that program.
    CPcSelectDlg everyPc(result, -1);
    auto *list = everyPc.findChild<QTreeWidget *>(QString::number(CPcSelectDlg::kPcListId));
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(list->topLevelItem(2)->text(3), u"DEV-01"_qs);
    QCOMPARE(everyPc.ChosenRows(), std::vector<int>());
    // Checked in the order 2, 0 to show that ChosenRows() follows the list and not the order of
    // checking.
    list->topLevelItem(2)->setCheckState(0, Qt::Checked);
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QCOMPARE(everyPc.ChosenRows(), (std::vector<int>{0, 2}));
    click(everyPc, CPcSelectDlg::kCheckNoneId);
    QCOMPARE(everyPc.ChosenRows(), std::vector<int>());
    click(everyPc, CPcSelectDlg::kCheckAllId);
    QCOMPARE(everyPc.ChosenRows(), (std::vector<int>{0, 1, 2}));

    // Bluefin PDF Pro is on GA-02 and DEV-01; the OS on every PC.
    CPcSelectDlg withoutBluefin(result, 2);
    QVERIFY(withoutBluefin.HasChoices());
    click(withoutBluefin, CPcSelectDlg::kCheckAllId);
    // GA-02 and DEV-01 drop out of rows 0 to 2, which leaves row 0; for the OS, program row 0, no
    // PC remains to offer.
    QCOMPARE(withoutBluefin.ChosenRows(), std::vector<int>{0});
    QVERIFY(!CPcSelectDlg(result, 0).HasChoices());
}

QTEST_MAIN(TestRstAddDialogs)
#include "test_rst_add_dialogs.moc"
