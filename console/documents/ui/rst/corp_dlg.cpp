#include "console/documents/ui/rst/corp_dlg.h"

#include "common/prompt/user_prompt.h"
#include "common/table/table.h"
#include "console/documents/core/corp_base_info.h"
#include "console/documents/core/corp_checks.h"
#include "console/documents/core/corp_ids.h"
#include "console/documents/core/corp_lists.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

const QString kDateDisplayFormat = QStringLiteral("yyyy-MM-dd");
const QString kLabelEnd = QStringLiteral(" :");
// The form's own keys: field navigation and the clipboard.
const QList<int> kFormKeys = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z};
constexpr int kMemoLines = 3;
constexpr int kMemoPadding = 8;
constexpr int kFieldColumns = 3;
// Each field takes a label cell and a field cell of the grid.
constexpr int kCellsPerField = 2;

QString idName(int id)
{
    return QString::number(id);
}

bool isNonDigitText(const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier) || key.text().isEmpty())
        return false;
    const QChar c = key.text().front();
    return c.isPrint() && !c.isDigit();
}

} // namespace

CCorpDlg::CCorpDlg(UserPrompt &prompt, const CorpValues &defaults, QWidget *parent)
    : QWidget(parent), m_prompt(prompt), m_defaults(defaults), m_grid(new QGridLayout(this))
{
    setObjectName(idName(kCorpFormId));
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_area = addList(kCorpAreaId, QStringLiteral("지역"), CorpAreas(), 0, 0);
    m_regulator = addEdit(kCorpRegulatorId, QStringLiteral("점검자"), 0, 1);
    addLabel(QStringLiteral("점검일자"), 0, 2, kCorpReguDateLabelId);
    m_reguDate = new QDateEdit(this);
    m_reguDate->setObjectName(idName(kCorpReguDateId));
    m_reguDate->setDisplayFormat(kDateDisplayFormat);
    m_reguDate->setCalendarPopup(true);
    m_grid->addWidget(m_reguDate, 0, 2 * kCellsPerField + 1);
    m_busiType = addList(kCorpBusiTypeId, QStringLiteral("업종"), CorpBusiTypes(), 1, 0);
    m_busiDivision = addList(kCorpBusiDivisionId, QStringLiteral("기업분류"), CorpBusiDivisions(), 1, 1);
    m_peopleCount = addEdit(kCorpPeopleCountId, QStringLiteral("직원수"), 1, 2);
    m_corpName = addEdit(kCorpNameId, QStringLiteral("회사명"), 2, 0);
    m_corpTel = addEdit(kCorpTelId, QStringLiteral("전화번호"), 2, 1);
    m_pcCount = addEdit(kCorpPcCountId, QStringLiteral("PC 수량"), 2, 2);
    m_pcCount->setReadOnly(true);
    m_identifierName = addEdit(kCorpIdentifierNameId, QStringLiteral("확인자명"), 3, 0);
    m_identifierPosition = addEdit(kCorpIdentifierPositionId, QStringLiteral("확인자소속"), 3, 1);
    m_identifierRank = addEdit(kCorpIdentifierRankId, QStringLiteral("확인자직위"), 3, 2);
    m_email = addEdit(kCorpEmailId, QStringLiteral("이메일"), 4, 0);
    m_corpAddress = addEdit(kCorpAddressId, QStringLiteral("회사주소"), 4, 1, kFieldColumns - 1);
    addLabel(QStringLiteral("기타메모"), 5, 0);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(idName(kCorpMemoId));
    m_memo->setTabChangesFocus(true);
    m_memo->setFixedHeight(m_memo->fontMetrics().lineSpacing() * kMemoLines + 2 * m_memo->frameWidth()
                           + kMemoPadding);
    m_grid->addWidget(m_memo, 5, 1, 1, kFieldColumns * kCellsPerField - 1);
    m_numberEdits = {m_peopleCount, m_pcCount, m_corpTel};
    createHiddenControls();

    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
    connect(m_reguDate, &QDateEdit::dateChanged, this, &CCorpDlg::onChanged);
    connect(m_memo, &QPlainTextEdit::textChanged, this, &CCorpDlg::onChanged);
    showValues(defaults);
}

void CCorpDlg::LoadBaseInfo(CTableSingle &baseInfo)
{
    showValues(LoadCorpValues(baseInfo, m_defaults, QDate::currentDate()));
}

bool CCorpDlg::SaveBaseInfo(CTableSingle &baseInfo)
{
    const CorpValues values = Values();
    if (const std::optional<CorpCheckFailure> failure = CheckCorpValues(values)) {
        m_prompt.ShowMessage(failure->message);
        if (QWidget *control = findChild<QWidget *>(idName(failure->controlId)))
            control->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return baseInfo.AddRow(CorpBaseInfoRow(values)) >= 0;
}

void CCorpDlg::ShowPcCount(const QString &count)
{
    m_loading = true;
    m_pcCount->setText(count);
    m_loading = false;
}

CorpValues CCorpDlg::Values() const
{
    CorpValues values;
    values.area = m_area->currentIndex();
    values.reguForm = -1;
    for (int form = 0; form < m_reguForms.size(); ++form) {
        if (m_reguForms.at(form)->isChecked())
            values.reguForm = form;
    }
    values.regulator = m_regulator->text();
    values.reguDate = m_reguDate->date();
    values.organ = m_organ->currentIndex();
    values.busiType = m_busiType->currentIndex();
    values.busiDivision = m_busiDivision->currentIndex();
    values.corpNo = m_corpNo->text();
    values.corpName = m_corpName->text();
    values.busiNo = m_busiNo->text();
    values.ceoName = m_ceoName->text();
    values.ceoNo = m_ceoNo->text();
    values.identifierName = m_identifierName->text();
    values.identifierPosition = m_identifierPosition->text();
    values.identifierRank = m_identifierRank->text();
    values.pcCount = m_pcCount->text();
    values.corpTel = m_corpTel->text();
    values.corpAddress = m_corpAddress->text();
    values.memo = m_memo->toPlainText();
    values.email = m_email->text();
    values.peopleCount = m_peopleCount->text();
    return values;
}

bool CCorpDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (kFormKeys.contains(key.key()))
        return false;
    if (m_numberEdits.contains(watched) && isNonDigitText(key))
        return true;
    return m_keyHandler && m_keyHandler(key);
}

QLineEdit *CCorpDlg::addEdit(int id, const QString &label, int row, int column, int columnSpan)
{
    addLabel(label, row, column, id == kCorpRegulatorId ? kCorpRegulatorLabelId : 0);
    auto *edit = new QLineEdit(this);
    edit->setObjectName(idName(id));
    m_grid->addWidget(edit, row, column * kCellsPerField + 1, 1, columnSpan * kCellsPerField - 1);
    connect(edit, &QLineEdit::textChanged, this, &CCorpDlg::onChanged);
    return edit;
}

QComboBox *CCorpDlg::addList(int id, const QString &label, const QStringList &entries, int row, int column)
{
    addLabel(label, row, column);
    auto *list = new QComboBox(this);
    list->setObjectName(idName(id));
    list->addItems(entries);
    m_grid->addWidget(list, row, column * kCellsPerField + 1);
    connect(list, &QComboBox::currentIndexChanged, this, &CCorpDlg::onChanged);
    return list;
}

QLineEdit *CCorpDlg::hiddenEdit(int id)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(idName(id));
    edit->hide();
    return edit;
}

void CCorpDlg::addLabel(const QString &label, int row, int column, int labelId)
{
    auto *text = new QLabel(label + kLabelEnd, this);
    if (labelId != 0)
        text->setObjectName(idName(labelId));
    m_grid->addWidget(text, row, column * kCellsPerField);
}

void CCorpDlg::createHiddenControls()
{
    auto *group = new QWidget(this);
    group->setObjectName(idName(kCorpReguFormGroupId));
    for (int form = 0; form < CorpReguForms().size(); ++form) {
        auto *button = new QRadioButton(CorpReguForms().at(form), group);
        button->setObjectName(idName(kCorpReguFormIds[form]));
        m_reguForms << button;
    }
    group->hide();
    m_organ = new QComboBox(this);
    m_organ->setObjectName(idName(kCorpOrganId));
    m_organ->addItems(CorpOrgans());
    m_organ->hide();
    m_office = new QComboBox(this);
    m_office->setObjectName(idName(kCorpOfficeId));
    m_office->addItems(CorpOffices());
    m_office->hide();
    m_corpNo = hiddenEdit(kCorpNoId);
    m_busiNo = hiddenEdit(kCorpBusiNoId);
    m_ceoName = hiddenEdit(kCorpCeoNameId);
    m_ceoNo = hiddenEdit(kCorpCeoNoId);
}

void CCorpDlg::showValues(const CorpValues &values)
{
    m_loading = true;
    m_area->setCurrentIndex(values.area);
    for (int form = 0; form < m_reguForms.size(); ++form)
        m_reguForms.at(form)->setChecked(form == values.reguForm);
    m_regulator->setText(values.regulator);
    m_reguDate->setDate(values.reguDate);
    m_organ->setCurrentIndex(values.organ);
    m_busiType->setCurrentIndex(values.busiType);
    m_busiDivision->setCurrentIndex(values.busiDivision);
    m_corpNo->setText(values.corpNo);
    m_corpName->setText(values.corpName);
    m_busiNo->setText(values.busiNo);
    m_ceoName->setText(values.ceoName);
    m_ceoNo->setText(values.ceoNo);
    m_identifierName->setText(values.identifierName);
    m_identifierPosition->setText(values.identifierPosition);
    m_identifierRank->setText(values.identifierRank);
    m_pcCount->setText(values.pcCount);
    m_corpTel->setText(values.corpTel);
    m_corpAddress->setText(values.corpAddress);
    m_memo->setPlainText(values.memo);
    m_email->setText(values.email);
    m_peopleCount->setText(values.peopleCount);
    m_loading = false;
}

void CCorpDlg::onChanged()
{
    if (!m_loading)
        Q_EMIT Modified();
}
