/*
 * Edits the console's settings in three groups of controls, which are built first and then filled
 * from the settings file. The constructor keeps a snapshot of what the controls then show; OnOK
 * compares it with what they show at the end and writes just the difference. A refused port or a
 * failed write gives a warning and leaves the dialog open.
 */
#include "console/shell/ui/dialogs/setting_dlg.h"

#include "common/platform/profile_file.h"
#include "common/prompt/user_prompt.h"
#include "common/settings/agent_settings.h"
#include "widgets/buttons/dialog_buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The checker's name as the company data form limits it.
constexpr int kRegulatorLength = 20;
constexpr int kOptionColumns = 2;

const QString kTitle = QStringLiteral("환경설정");

QString key(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

} // namespace

CSettingDlg::CSettingDlg(UserPrompt &prompt, QWidget *parent) : QDialog(parent), m_prompt(prompt)
{
    setObjectName(QStringLiteral("CSettingDlg"));
    setWindowTitle(kTitle);

    QDialogButtonBox *buttons = AddOkCancelButtons(*this);
    // Removes the direct path from OK to accept, which would close the dialog even when OnOK
    // refuses the port or the write fails.
    disconnect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSettingDlg::OnOK);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createOptionsGroup());
    layout->addWidget(createResultGroup());
    layout->addWidget(createServerGroup());
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showValues(ReadConsoleSettings(QmkSettingFile()));
    // Taken from the controls and not from the file's values, because a control may alter what it
    // is given: m_regulator cuts its text to 20 characters. Compared with the uncut text, that
    // would count as a change by the user and be written back.
    m_shownAtStart = Shown();
}

QWidget *CSettingDlg::createOptionsGroup()
{
    auto *group = new QGroupBox(QStringLiteral("점검 옵션"), this);
    auto *grid = new QGridLayout(group);
    for (int i = 0; i < kInspectionOptionCount; ++i) {
        const InspectionOption &option = InspectionOptions()[i];
        m_options[i] = new QCheckBox(key(option.label), group);
        m_options[i]->setObjectName(key(option.key));
        // Fills the grid row by row: with two columns, index 5 lands in row 2, column 1.
        grid->addWidget(m_options[i], i / kOptionColumns, i % kOptionColumns);
    }
    return group;
}

QWidget *CSettingDlg::createResultGroup()
{
    auto *group = new QGroupBox(QStringLiteral("결과 기본값"), this);
    m_area = new QComboBox(group);
    m_area->setObjectName(key(kAreaKey));
    // The items keep the order of AreaNames(), so the combo's index is the number stored under
    // kAreaKey.
    m_area->addItems(AreaNames());
    m_regulator = new QLineEdit(group);
    m_regulator->setObjectName(key(kRegulatorKey));
    m_regulator->setMaxLength(kRegulatorLength);
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("지역 :"), m_area);
    form->addRow(QStringLiteral("점검자 :"), m_regulator);
    return group;
}

QWidget *CSettingDlg::createServerGroup()
{
    auto *group = new QGroupBox(QStringLiteral("파일 서버"), this);
    m_port = new QLineEdit(group);
    m_port->setObjectName(key(kTransferPortKey));
    // Limits typing to at most five digits. An empty text, 0 or 99999 still gets through, so OnOK
    // checks the range.
    m_port->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), m_port));
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("포트 :"), m_port);
    return group;
}

void CSettingDlg::showValues(const ConsoleSettings &values)
{
    for (int i = 0; i < kInspectionOptionCount; ++i)
        m_options[i]->setChecked(values.options[i]);
    m_area->setCurrentIndex(values.area);
    m_regulator->setText(values.regulator);
    m_port->setText(values.port);
}

ConsoleSettings CSettingDlg::Shown() const
{
    ConsoleSettings values;
    for (int i = 0; i < kInspectionOptionCount; ++i)
        values.options[i] = m_options[i]->isChecked();
    values.area = m_area->currentIndex();
    values.regulator = m_regulator->text();
    values.port = m_port->text();
    return values;
}

void CSettingDlg::OnOK()
{
    const ConsoleSettings shown = Shown();
    // Checked before any write and even if the user left the port alone, so a refusal leaves the
    // file as it was.
    if (!IsValidConsolePort(shown.port)) {
        m_prompt.ShowWarning(kInvalidPortWarning);
        return;
    }
    ProfileFile settings = QmkSettingFile();
    // The snapshot is kept on failure, so another OK tries all the changes again, those already
    // written included.
    if (!WriteSettings(settings, ChangedSettings(m_shownAtStart, shown))) {
        m_prompt.ShowWarning(kSaveFailedWarning);
        return;
    }
    accept();
}
