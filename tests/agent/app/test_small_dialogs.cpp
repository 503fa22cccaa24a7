/*
 * Drives three small dialogs the way a user would: controls are looked up by numeric id, filled in
 * and clicked, and the outcome is compared with what the dialog hands back. Every dialog gets a
 * ScriptedPrompt, so a refused OK shows up as a recorded message while the window stays open. Each
 * slot first lets OK fail, then completes the input on the same dialog and reads its result, so
 * the steps within a slot build on one another and cannot be reordered freely.
 */
#include "agent/app/ui/dialogs/hwp_pdf_dlg.h"
#include "agent/app/ui/dialogs/select_copy_dlg.h"
#include "agent/app/ui/dialogs/small_dialog_ids.h"
#include "agent/app/ui/dialogs/user_dlg.h"

#include "tests/support/scripted_prompt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The dialogs carry each control's id as its decimal objectName, which is the search key here. A
// missing control aborts the run through qFatal, since QVERIFY cannot be used in a function that
// returns a value.
template <typename Widget> Widget *control(const QWidget &dialog, int id)
{
    auto *widget = dialog.findChild<Widget *>(QString::number(id));
    if (!widget)
        qFatal("control %d missing", id);
    return widget;
}

void type(const QWidget &dialog, int id, const QString &text)
{
    control<QLineEdit>(dialog, id)->setText(text);
}

void clickOk(const QWidget &dialog)
{
    QTest::mouseClick(control<QPushButton>(dialog, kIdOk), Qt::LeftButton);
}

// The row must exist: item() gives null outside the list, and the result is used unchecked.
void setCheck(const QWidget &dialog, int listId, int row, Qt::CheckState state)
{
    control<QListWidget>(dialog, listId)->item(row)->setCheckState(state);
}

// Leaves the group, user name, file part and drives unset; userDialog() counts on the empty group
// for its first refusal.
UserData suggested()
{
    UserData data;
    data.pcName = u"PC-01"_qs;
    data.internalIp = u"10.0.0.5"_qs;
    data.cpu = u"Some CPU"_qs;
    data.pcKind = kPcKindAssembled;
    return data;
}

} // namespace

class TestSmallDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userDialog();
    void hwpPdfDialog();
    void selectCopyDialog();
};

void TestSmallDialogs::userDialog()
{
    ScriptedPrompt prompt;
    agent::CUserDlg dialog(suggested(), {u"C:\\"_qs, u"D:\\"_qs, u"E:\\"_qs}, prompt);
    QCOMPARE(dialog.objectName(), QString::number(kIddUserDlg));
    QCOMPARE(control<QLineEdit>(dialog, kIdcUserPcName)->text(), u"PC-01"_qs);
    QCOMPARE(control<QComboBox>(dialog, kIdcUserPcKind)->currentText(), u"조립"_qs);
    dialog.show();

    // Group and user name are both still empty, yet exactly one message is expected: checking
    // stops at the first gap.
    clickOk(dialog);
    QCOMPARE(prompt.messages, QStringList{u"소속을(를) 입력하세요."_qs});
    QVERIFY(dialog.isVisible());

    type(dialog, kIdcUserGroup, u"총무팀"_qs);
    type(dialog, kIdcUserName, u"홍길동"_qs);
    type(dialog, kIdcUserFilePart, u"../본사"_qs);
    for (int row = 0; row < 3; ++row)
        setCheck(dialog, kIdcUserDrives, row, Qt::Unchecked);
    clickOk(dialog);
    QCOMPARE(prompt.messages.last(), u"점검할 드라이브를 하나 이상 선택하세요."_qs);
    QVERIFY(dialog.isVisible());

    // Rows 0 and 2 are C: and E:, so the result must skip D: and keep the list order.
    setCheck(dialog, kIdcUserDrives, 0, Qt::Checked);
    setCheck(dialog, kIdcUserDrives, 2, Qt::Checked);
    control<QComboBox>(dialog, kIdcUserPcKind)->setCurrentIndex(0);
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(prompt.messages.size(), 2);

    const UserData result = dialog.Result();
    QCOMPARE(result.groupName, u"총무팀"_qs);
    QCOMPARE(result.userName, u"홍길동"_qs);
    QCOMPARE(result.pcKind, int(kPcKindBrand));
    QCOMPARE(result.drives, (QStringList{u"C:\\"_qs, u"E:\\"_qs}));
    // Group, user and file part are joined with underscores. The part "../본사" ends up as "_본사",
    // which gives the double underscore and leaves no path step in the name.
    QCOMPARE(IptFileName(result), u"총무팀_홍길동__본사.ipt"_qs);
}

void TestSmallDialogs::hwpPdfDialog()
{
    UserData start = suggested();
    start.groupName = u"g"_qs;
    start.userName = u"u"_qs;
    start.fileNamePart = u"f"_qs;
    ScriptedPrompt prompt;
    CHwpPdfDlg dialog(start, prompt);
    QCOMPARE(dialog.objectName(), QString::number(kIddHwpPdfDlg));
    dialog.show();
    QVERIFY(!control<QLineEdit>(dialog, kIdcFontSearchFolder)->isEnabled());

    // The document choice is active at the start, and a .txt path is turned down there.
    type(dialog, kIdcFontSearchDocument, u"C:\\a.txt"_qs);
    clickOk(dialog);
    QCOMPARE(prompt.messages.size(), 1);
    QVERIFY(dialog.isVisible());

    control<QRadioButton>(dialog, kIdcFontSearchFolderChoice)->setChecked(true);
    QVERIFY(control<QLineEdit>(dialog, kIdcFontSearchFolder)->isEnabled());
    QVERIFY(!control<QLineEdit>(dialog, kIdcFontSearchDocument)->isEnabled());
    type(dialog, kIdcFontSearchFolder, u"C:\\문서"_qs);
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Request().folder, u"C:\\문서"_qs);
    // The document field still holds C:\a.txt, but the request carries only the side that was
    // chosen.
    QVERIFY(dialog.Request().file.isEmpty());
    QCOMPARE(dialog.Result().userName, u"u"_qs);
    QVERIFY(dialog.Result().drives.isEmpty());
}

void TestSmallDialogs::selectCopyDialog()
{
    ScriptedPrompt prompt;
    CSelectCopyDlg dialog({u"Adobe"_qs, u"Beta"_qs, u"가나소프트"_qs}, prompt);
    QCOMPARE(dialog.objectName(), QString::number(kIddSelectCopyDlg));
    dialog.show();

    clickOk(dialog);
    QCOMPARE(prompt.messages.size(), 1);
    QVERIFY(dialog.isVisible());

    // The match ignores case: "a" finds Adobe and Beta, while row 2 has no such letter and is
    // hidden.
    QTest::keyClicks(control<QLineEdit>(dialog, kIdcHolderFilter), u"a"_qs); // Adobe, Beta shown
    QVERIFY(control<QListWidget>(dialog, kIdcHolderList)->item(2)->isHidden());
    QTest::mouseClick(control<QPushButton>(dialog, kIdcHolderAll), Qt::LeftButton);
    QCOMPARE(dialog.Chosen(), (QStringList{u"Adobe"_qs, u"Beta"_qs}));

    control<QLineEdit>(dialog, kIdcHolderFilter)->setText(u"bet"_qs); // Beta only
    // None clears just the rows the filter shows. Beta loses its check; Adobe, hidden at this
    // moment, keeps it and so appears in the final map.
    QTest::mouseClick(control<QPushButton>(dialog, kIdcHolderNone), Qt::LeftButton);
    control<QLineEdit>(dialog, kIdcHolderFilter)->clear();
    setCheck(dialog, kIdcHolderList, 2, Qt::Checked);
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Result(), (QMap<QString, int>{{u"Adobe"_qs, 1}, {u"가나소프트"_qs, 1}}));
}

QTEST_MAIN(TestSmallDialogs)
#include "test_small_dialogs.moc"
