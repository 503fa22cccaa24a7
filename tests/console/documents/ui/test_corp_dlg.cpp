/*
 * Drives the company form as a user would, with typed keys and list choices, and checks what
 * reaches row 0 of the base info table. A test loads that table into the form, edits controls
 * found by their numeric id, and saves back to the same table. A refused save is seen through the
 * scripted prompt's message, the focused control and the unchanged row. The form holds on to the
 * prompt, so the prompt has to outlive it.
 */
#include "common/datafile/file_rst.h"
#include "common/table/table.h"
#include "console/documents/core/corp_base_info.h"
#include "console/documents/core/corp_ids.h"
#include "console/documents/ui/rst/corp_dlg.h"
#include "tests/support/scripted_prompt.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Ten characters over the 50 that the company name may have.
const QString kLongName = QString(60, u'가');

// Finds a control by its id, which the form's controls carry as objectName. The result is null
// when no child has that id or when it is of another type, and the callers here use it unchecked.
template <typename Control> Control *control(QWidget &form, int id)
{
    return form.findChild<Control *>(QString::number(id));
}

QString cellOf(const CTableSingle &baseInfo, const QString &column)
{
    return baseInfo.GetValue(0, column);
}

} // namespace

class TestCorpDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void withoutRow();
    void loadMarksNothingTypingMarks();
    void tenChecksInOrder();
    void memoAndEmailRoundTrip();
    void flattenedTexts();
    void longLoadedNameKeptAndRefused();
    void emailWithBracketRefused();
    void keysReachTheView();

private:
    void fillRequired();
    void load();

    std::unique_ptr<ScriptedPrompt> m_prompt;
    std::unique_ptr<CFileRST> m_result;
    std::unique_ptr<CCorpDlg> m_form;
};

void TestCorpDlg::init()
{
    m_prompt = std::make_unique<ScriptedPrompt>();
    m_result = std::make_unique<CFileRST>();
    CorpValues defaults;
    // withoutRow() expects today's date in the form when the table starts without a row.
    defaults.reguDate = QDate::currentDate();
    m_form = std::make_unique<CCorpDlg>(*m_prompt, defaults);
    // Needed by the visibility checks: isVisible() is false for a control whose window is not
    // shown.
    m_form->show();
}

// The form goes first because it was built with a reference to the prompt.
void TestCorpDlg::cleanup()
{
    m_form.reset();
    m_result.reset();
    m_prompt.reset();
}

void TestCorpDlg::load()
{
    m_form->LoadBaseInfo(*m_result->BaseInfo());
}

// Every field the ten checks ask for, as the user fills them.
void TestCorpDlg::fillRequired()
{
    // Each index picks an entry other than "(선택)", which a save refuses in these three lists. The
    // texts below are digits, which the telephone field accepts as well.
    control<QComboBox>(*m_form, kCorpAreaId)->setCurrentIndex(9);
    control<QComboBox>(*m_form, kCorpBusiTypeId)->setCurrentIndex(1);
    control<QComboBox>(*m_form, kCorpBusiDivisionId)->setCurrentIndex(2);
    for (const int id : {kCorpPeopleCountId, kCorpNameId, kCorpIdentifierNameId, kCorpIdentifierPositionId,
                         kCorpIdentifierRankId, kCorpTelId, kCorpAddressId})
        QTest::keyClicks(control<QLineEdit>(*m_form, id), u"12"_qs);
}

void TestCorpDlg::withoutRow()
{
    load();
    // The table was empty before, so loading itself added the default row.
    QCOMPARE(m_result->BaseInfo()->GetRowCount(), 1);
    for (const int id : {kCorpAreaId, kCorpBusiTypeId, kCorpBusiDivisionId})
        QCOMPARE(control<QComboBox>(*m_form, id)->currentText(), u"(선택)"_qs);
    QCOMPARE(control<QComboBox>(*m_form, kCorpOrganId)->currentText(), u"(선택)"_qs);
    QCOMPARE(control<QDateEdit>(*m_form, kCorpReguDateId)->date(), QDate::currentDate());
    QCOMPARE(control<QLineEdit>(*m_form, kCorpPcCountId)->text(), u"0"_qs);
    QVERIFY(control<QLineEdit>(*m_form, kCorpPcCountId)->isReadOnly());
    for (const int id : {kCorpOrganId, kCorpOfficeId, kCorpNoId, kCorpBusiNoId, kCorpCeoNameId, kCorpCeoNoId,
                         kCorpReguFormGroupId})
        QVERIFY2(!control<QWidget>(*m_form, id)->isVisible(), qPrintable(QString::number(id)));
    QVERIFY(control<QWidget>(*m_form, kCorpRegulatorLabelId)->isVisible());
}

void TestCorpDlg::loadMarksNothingTypingMarks()
{
    QSignalSpy modified(m_form.get(), &CCorpDlg::Modified);
    // The row goes in before the load and has a fixed date, so the date set at the end is a real
    // change and must signal.
    m_result->BaseInfo()->AddRow(CorpDefaultRow(QDate(2023, 1, 2)));
    QVERIFY(m_result->SetBaseInfoValue(u"CORP_NAME"_qs, u"한빛전자"_qs));
    load();
    QCOMPARE(modified.count(), 0);
    // A single character, so that one edit gives one signal and the count rises by exactly one at
    // each step.
    QTest::keyClicks(control<QLineEdit>(*m_form, kCorpNameId), u"x"_qs);
    QCOMPARE(modified.count(), 1);
    control<QComboBox>(*m_form, kCorpBusiTypeId)->setCurrentIndex(2);
    QCOMPARE(modified.count(), 2);
    QTest::keyClicks(control<QPlainTextEdit>(*m_form, kCorpMemoId), u"m"_qs);
    QCOMPARE(modified.count(), 3);
    control<QDateEdit>(*m_form, kCorpReguDateId)->setDate(QDate(2024, 2, 3));
    QCOMPARE(modified.count(), 4);
}

void TestCorpDlg::tenChecksInOrder()
{
    load();
    const QList<std::pair<QString, int>> expected = {
        {u"지역을 선택해 주세요"_qs, kCorpAreaId},
        {u"업종을 선택해 주세요"_qs, kCorpBusiTypeId},
        {u"기업분류를 선택해 주세요"_qs, kCorpBusiDivisionId},
        {u"직원수를 입력해 주세요"_qs, kCorpPeopleCountId},
        {u"회사명을 입력해 주세요"_qs, kCorpNameId},
        {u"확인자명을 입력해 주세요"_qs, kCorpIdentifierNameId},
        {u"확인자소속을 입력해 주세요"_qs, kCorpIdentifierPositionId},
        {u"확인자직위를 입력해 주세요"_qs, kCorpIdentifierRankId},
        {u"회사전화번호를 입력해 주세요"_qs, kCorpTelId},
        {u"회사주소를 입력해 주세요"_qs, kCorpAddressId},
    };
    // The default row counts 0 people.
    control<QLineEdit>(*m_form, kCorpPeopleCountId)->clear();
    const QString rowBefore = m_result->BaseInfo()->GetRowText(0);
    // Each round saves, expects the message and the focus of the first field still unfilled, then
    // fills that field so that the next round reaches the next check. Round one, for instance, is
    // refused for the area and picks entry 1, which ends up in AREA as "강원".
    for (const auto &[message, id] : expected) {
        QVERIFY(!m_form->SaveBaseInfo(*m_result->BaseInfo()));
        // takeLast also removes the message, so the empty list after the final save proves that no
        // round gave an extra one.
        QCOMPARE(m_prompt->messages.takeLast(), message);
        QWidget *focused = m_form->focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), QString::number(id));
        if (auto *list = qobject_cast<QComboBox *>(focused))
            list->setCurrentIndex(1);
        else
            QTest::keyClicks(focused, u"7"_qs);
    }
    // Ten refused saves must not have written even the fields that were already filled.
    QCOMPARE(m_result->BaseInfo()->GetRowText(0), rowBefore);
    QVERIFY(m_form->SaveBaseInfo(*m_result->BaseInfo()));
    QVERIFY(m_prompt->messages.isEmpty());
    QCOMPARE(cellOf(*m_result->BaseInfo(), u"AREA"_qs), u"강원"_qs);
    QCOMPARE(cellOf(*m_result->BaseInfo(), u"REGU_ORGAN"_qs), u"-"_qs);
}

void TestCorpDlg::memoAndEmailRoundTrip()
{
    load();
    fillRequired();
    QTest::keyClicks(control<QLineEdit>(*m_form, kCorpEmailId), u"kim@example.kr"_qs);
    auto *memo = control<QPlainTextEdit>(*m_form, kCorpMemoId);
    QTest::keyClicks(memo, u"first line"_qs);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, u"second line"_qs);
    QVERIFY(m_form->SaveBaseInfo(*m_result->BaseInfo()));
    // One cell holds both fields: the address in angle brackets first, then the memo, with <BR> in
    // place of each line break.
    QCOMPARE(cellOf(*m_result->BaseInfo(), u"MEMO"_qs), u"<kim@example.kr><BR>first line<BR>second line"_qs);

    // A second form with blank defaults, so the texts it shows can only come from the saved row.
    CCorpDlg again(*m_prompt, CorpValues());
    again.LoadBaseInfo(*m_result->BaseInfo());
    QCOMPARE(control<QPlainTextEdit>(again, kCorpMemoId)->toPlainText(), u"first line\nsecond line"_qs);
    QCOMPARE(control<QLineEdit>(again, kCorpEmailId)->text(), u"kim@example.kr"_qs);
}

void TestCorpDlg::flattenedTexts()
{
    load();
    fillRequired();
    // setText puts the tab in directly; a typed Tab key would move the focus instead. The save
    // turns it into a blank.
    control<QLineEdit>(*m_form, kCorpNameId)->setText(u"한빛\t전자"_qs);
    control<QLineEdit>(*m_form, kCorpRegulatorId)->setText(u"홍\t길동"_qs);
    QVERIFY(m_form->SaveBaseInfo(*m_result->BaseInfo()));
    QCOMPARE(cellOf(*m_result->BaseInfo(), u"CORP_NAME"_qs), u"한빛 전자"_qs);
    QCOMPARE(cellOf(*m_result->BaseInfo(), u"REGULATOR"_qs), u"홍 길동"_qs);
    QCOMPARE(m_result->BaseInfo()->GetColumns().size(), m_result->BaseInfo()->GetRow(0)->size());
}

void TestCorpDlg::longLoadedNameKeptAndRefused()
{
    m_result->BaseInfo()->AddRow(CorpDefaultRow(QDate(2023, 1, 2)));
    QVERIFY(m_result->SetBaseInfoValue(u"CORP_NAME"_qs, kLongName));
    load();
    fillRequired();
    auto *name = control<QLineEdit>(*m_form, kCorpNameId);
    // fillRequired() has typed "12" into this field, so the long name is set again. It must stay
    // whole: a maximum length on the line edit would cut it to fit, and the refusal would never be
    // reached.
    name->setText(kLongName);
    QCOMPARE(name->text(), kLongName);
    QVERIFY(!m_form->SaveBaseInfo(*m_result->BaseInfo()));
    QCOMPARE(m_prompt->messages, QStringList(u"회사명은(는) 50자까지 입력할 수 있습니다."_qs));
    QCOMPARE(m_form->focusWidget(), name);
    QCOMPARE(cellOf(*m_result->BaseInfo(), u"CORP_NAME"_qs), kLongName);
}

void TestCorpDlg::emailWithBracketRefused()
{
    load();
    fillRequired();
    // The MEMO cell marks the address off with < and >, so these characters inside it would blur
    // where it ends.
    QTest::keyClicks(control<QLineEdit>(*m_form, kCorpEmailId), u"kim<x>@example.kr"_qs);
    QVERIFY(!m_form->SaveBaseInfo(*m_result->BaseInfo()));
    QCOMPARE(m_prompt->messages, QStringList(u"이메일 주소에는 < 와 > 를 쓸 수 없습니다."_qs));
    QCOMPARE(m_form->focusWidget()->objectName(), QString::number(kCorpEmailId));
}

void TestCorpDlg::keysReachTheView()
{
    load();
    QList<int> offered;
    m_form->SetKeyHandler([&](const QKeyEvent &key) {
        // QTest::keyClick with a modifier also sends the Control key as a press of its own, which
        // is left out of the list.
        if (key.key() != Qt::Key_Control)
            offered << key.key();
        // True means that the handler took the key, so Ctrl+A must not select the text in the
        // field. Other keys return false and go on to the control, as the typed q does.
        return key.key() == Qt::Key_A && key.modifiers() == Qt::ControlModifier;
    });
    auto *name = control<QLineEdit>(*m_form, kCorpNameId);
    name->setText(u"abc"_qs);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!name->hasSelectedText());
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClicks(name, u"q"_qs);
    // Ctrl+C and Ctrl+Z are missing because the form leaves them to the edit field without
    // offering them.
    QCOMPARE(offered, QList<int>({Qt::Key_A, Qt::Key_Q}));
    QCOMPARE(name->text(), u"abcq"_qs);

    auto *tel = control<QLineEdit>(*m_form, kCorpTelId);
    QTest::keyClicks(tel, u"02a-1"_qs);
    // The letter and the hyphen are dropped as they are typed, and the digits stay.
    QCOMPARE(tel->text(), u"021"_qs);
}

QTEST_MAIN(TestCorpDlg)
#include "test_corp_dlg.moc"
