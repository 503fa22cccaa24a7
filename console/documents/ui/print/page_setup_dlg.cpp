/*
 * Turns a page setup into an editable form and back. The constructor fills the fields from the
 * given setup and keeps a copy of it; Result hands each margin's old text and its new number to
 * EditedMarginText, so that rounding to whole millimetres alone does not change a margin. Nothing
 * is saved here: the caller reads Result once the dialog is accepted.
 */
#include "console/documents/ui/print/page_setup_dlg.h"

#include "console/documents/core/page_margins.h"
#include "widgets/buttons/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kObjectName = QStringLiteral("CPageSetupDlg");
const QString kTitle = QStringLiteral("페이지 설정");
const QString kMillimetreSuffix = QStringLiteral(" mm");
const QString kCodesHint = QStringLiteral(
    "머리글과 바닥글의 코드: &w 제목, &u 주소, &d 날짜, &D 긴 날짜, &t 시간, &T 24시간 시간, &p 쪽 번호, "
    "&P 전체 쪽 수, &b 왼쪽·가운데·오른쪽 나눔, && 문자 &");

} // namespace

CPageSetupDlg::CPageSetupDlg(const PageSetup &setup, QWidget *parent)
    : QDialog(parent), m_setup(setup), m_form(new QFormLayout)
{
    setObjectName(kObjectName);
    setWindowTitle(kTitle);
    m_top = addMargin(kMarginTopKey, QStringLiteral("위쪽 여백"), setup.marginTop);
    m_bottom = addMargin(kMarginBottomKey, QStringLiteral("아래쪽 여백"), setup.marginBottom);
    m_left = addMargin(kMarginLeftKey, QStringLiteral("왼쪽 여백"), setup.marginLeft);
    m_right = addMargin(kMarginRightKey, QStringLiteral("오른쪽 여백"), setup.marginRight);
    m_header = addText(kHeaderKey, QStringLiteral("머리글"), setup.header);
    m_footer = addText(kFooterKey, QStringLiteral("바닥글"), setup.footer);

    auto *hint = new QLabel(kCodesHint, this);
    // Keeps the label from detecting rich text, so that the codes appear as written.
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(hint);
    layout->addWidget(AddOkCancelButtons(*this));
}

PageSetup CPageSetupDlg::Result() const
{
    // The values are positional and put the footer before the header; both are QString, so a swap
    // would compile unnoticed.
    return {EditedMarginText(m_setup.marginTop, m_top->value()),
            EditedMarginText(m_setup.marginBottom, m_bottom->value()),
            EditedMarginText(m_setup.marginLeft, m_left->value()),
            EditedMarginText(m_setup.marginRight, m_right->value()),
            m_footer->text(),
            m_header->text()};
}

QSpinBox *CPageSetupDlg::addMargin(const char16_t *key, const QString &label, const QString &inches)
{
    auto *margin = new QSpinBox(this);
    margin->setObjectName(QString::fromUtf16(key));
    // The range must come before the value: a QSpinBox clamps to its range, 0 to 99 by default, so
    // a margin of 100 would otherwise end up as 99.
    margin->setRange(0, kMaxMarginMillimetres);
    margin->setSuffix(kMillimetreSuffix);
    margin->setValue(static_cast<int>(std::lround(MarginMillimetres(inches))));
    m_form->addRow(label, margin);
    return margin;
}

QLineEdit *CPageSetupDlg::addText(const char16_t *key, const QString &label, const QString &text)
{
    auto *edit = new QLineEdit(text, this);
    edit->setObjectName(QString::fromUtf16(key));
    edit->setMaxLength(kPageTextBuffer - 1);
    m_form->addRow(label, edit);
    return edit;
}
