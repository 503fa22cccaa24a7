// "개인정보삭제" of the result view: the boxes ticked in its dialog decide which personal columns
// of every PC become "-"; the installations and programs stay.

#include "common/datafile/file_rst.h"
#include "console/documents/core/privacy_deletion.h"
#include "console/documents/ui/rst/del_privacy_dlg.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_view.h"
#include "tests/console/documents/ui/rst_view_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QCheckBox>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The personal columns of "#USERINFO" with the computer list's column that shows each.
struct PersonalColumn
{
    // A column name of the PC table; boxId is also the object name of the dialog's check box, and
    // listColumn counts from 0 in the upper list.
    QString name;
    int boxId;
    int listColumn;
};

// Both tests loop over this table. Its order also has to match the labels expected in
// dialogOffersTheFourBoxes().
const PersonalColumn kPersonalColumns[] = {
    {u"GROUP_NAME"_s, kPrivacyGroupNameBoxId, 1},
    {u"USER_NAME"_s, kPrivacyUserNameBoxId, 2},
    {u"PC_NAME"_s, kPrivacyPcNameBoxId, 3},
    {u"PC_IP"_s, kPrivacyIpBoxId, 4},
};

} // namespace

class TestRstCommandsPrivacy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void tickedColumnsBecomeDashes_data();
    void tickedColumnsBecomeDashes();
    void dialogOffersTheFourBoxes();

private:
    CRstView &view() const { return *m_view->frame->View(); }

    std::unique_ptr<RstViewFixture> m_view;
};

void TestRstCommandsPrivacy::init()
{
    m_view = std::make_unique<RstViewFixture>();
    QVERIFY(m_view->ShowResult());
    // The PCs above, so that the list shows every personal column.
    QTest::mouseClick(view().findChild<QRadioButton *>(QString::number(CRstView::kPcViewRadioId)),
                      Qt::LeftButton);
}

void TestRstCommandsPrivacy::cleanup()
{
    m_view.reset();
}

void TestRstCommandsPrivacy::tickedColumnsBecomeDashes_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("그룹(회사)명 alone") << QList<int>{kPrivacyGroupNameBoxId} << true;
    QTest::newRow("사용자명 alone") << QList<int>{kPrivacyUserNameBoxId} << true;
    QTest::newRow("컴퓨터명 alone") << QList<int>{kPrivacyPcNameBoxId} << true;
    QTest::newRow("IP alone") << QList<int>{kPrivacyIpBoxId} << true;
    QTest::newRow("all four") << QList<int>{kPrivacyGroupNameBoxId, kPrivacyUserNameBoxId,
                                            kPrivacyPcNameBoxId, kPrivacyIpBoxId}
                              << true;
    // OK with no box ticked must act like a cancel: no change, no message, no modified flag.
    QTest::newRow("none ticked") << QList<int>() << true;
    QTest::newRow("all four, cancelled")
        << QList<int>{kPrivacyGroupNameBoxId, kPrivacyUserNameBoxId, kPrivacyPcNameBoxId, kPrivacyIpBoxId}
        << false;
}

void TestRstCommandsPrivacy::tickedColumnsBecomeDashes()
{
    QFETCH(QList<int>, ticked);
    QFETCH(bool, accepted);
    CFileRST &result = m_view->document->GetRst();
    // A reference to the live table, read again after the command, while the values in "before"
    // are copies taken ahead of it.
    const CTableMulti &pcs = *result.UserInfo();
    QHash<QString, QStringList> before;
    for (const PersonalColumn &column : kPersonalColumns) {
        for (int row = 0; row < pcs.GetRowCount(); ++row)
            before[column.name] << pcs.GetValue(row, column.name);
    }
    const QStringList programs = TableRows(*result.SwList());
    const QStringList history = TableRows(*result.PcHistory());
    // Ticks the boxes in the cancelled row too, so that only the returned code tells the view to
    // leave the data alone.
    view().SetDialogRunner([&](QDialog &dialog) {
        for (const int id : ticked)
            dialog.findChild<QCheckBox *>(QString::number(id))->setChecked(true);
        return accepted ? QDialog::Accepted : QDialog::Rejected;
    });

    QTest::mouseClick(view().findChild<QPushButton *>(QString::number(CRstView::kPrivacyDeleteId)),
                      Qt::LeftButton);

    // Both are needed for a deletion: the dialog accepted and at least one box ticked.
    const bool deleted = accepted && !ticked.isEmpty();
    // The values are blanked but the PCs stay, so the table and the list keep their 3 rows.
    QCOMPARE(pcs.GetRowCount(), 3);
    QCOMPARE(view().TopList()->ShownRowCount(), 3);
    for (const PersonalColumn &column : kPersonalColumns) {
        // Decided for each column alone. With only the user name ticked, USER_NAME is "-" for all
        // three PCs, while the group, the PC name and the IP must equal their earlier values.
        const bool blanked = accepted && ticked.contains(column.boxId);
        for (int row = 0; row < pcs.GetRowCount(); ++row) {
            const QString expected = blanked ? u"-"_s : before[column.name].at(row);
            QCOMPARE(pcs.GetValue(row, column.name), expected);
            // The list is checked beside the table, as it could still show the old text if the
            // view were not refreshed.
            QCOMPARE(view().TopList()->GetItemText(row, column.listColumn), expected);
        }
    }
    QCOMPARE(TableRows(*result.SwList()), programs);
    QCOMPARE(TableRows(*result.PcHistory()), history);
    // The document is marked modified only when something was deleted, and the same condition
    // decides about the message.
    QCOMPARE(m_view->document->IsModified(), deleted);
    QCOMPARE(m_view->prompt->messages, deleted ? QStringList{kPrivacyDeletedMessage} : QStringList());
}

void TestRstCommandsPrivacy::dialogOffersTheFourBoxes()
{
    QString dialogName;
    QStringList boxes;
    // The runner only collects what it sees. The checks follow after the call, because QCOMPARE
    // returns without a value and this lambda has to return a dialog code.
    view().SetDialogRunner([&](QDialog &dialog) {
        dialogName = dialog.objectName();
        for (const PersonalColumn &column : kPersonalColumns) {
            const auto *box = dialog.findChild<QCheckBox *>(QString::number(column.boxId));
            // A box that is missing or already ticked gives an empty text, which then fails the
            // comparison of labels below.
            boxes << (box && !box->isChecked() ? box->text() : QString());
        }
        return QDialog::Rejected;
    });
    view().OnDeletePrivacy();
    // The dialog carries its id as object name, which shows that the command opened this dialog
    // and no other.
    QCOMPARE(dialogName, QString::number(kDelPrivacyDialogId));
    QCOMPARE(boxes, (QStringList{u"그룹(회사)명"_s, u"사용자명"_s, u"컴퓨터명"_s, u"IP"_s}));
}

QTEST_MAIN(TestRstCommandsPrivacy)
#include "test_rst_commands_privacy.moc"
