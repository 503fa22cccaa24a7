/*
 * Offers a check box for each button of a toolbar and applies the choices in accept(), so
 * cancelling leaves the toolbar as it was. m_buttons and m_boxes grow together, and accept() pairs
 * them by index.
 */
#include "console/shell/ui/dialogs/toolbar_customize_dlg.h"

#include "widgets/buttons/dialog_buttons.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QToolBar>
#include <QVBoxLayout>

CToolbarCustomizeDlg::CToolbarCustomizeDlg(QToolBar &toolbar, QWidget *parent)
    : QDialog(parent), m_toolbar(toolbar)
{
    setObjectName(QStringLiteral("CToolbarCustomizeDlg"));
    setWindowTitle(QStringLiteral("사용자 지정"));

    auto *group = new QGroupBox(toolbar.windowTitle(), this);
    auto *list = new QVBoxLayout(group);
    for (QAction *action : toolbar.actions()) {
        // Separators enter neither list, so accept() leaves them alone.
        if (action->isSeparator())
            continue;
        auto *box = new QCheckBox(action->iconText(), group);
        box->setObjectName(action->objectName());
        // This is the action's own flag, so it holds even while the toolbar itself is hidden.
        box->setChecked(action->isVisible());
        list->addWidget(box);
        m_buttons << action;
        m_boxes << box;
    }
    m_textLabels = new QCheckBox(QStringLiteral("텍스트 레이블 표시"), this);
    m_textLabels->setObjectName(kTextLabelsName);
    // Any style but icon only counts as showing texts, and accept() then sets the texts under the
    // icons.
    m_textLabels->setChecked(toolbar.toolButtonStyle() != Qt::ToolButtonIconOnly);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_textLabels);
    layout->addWidget(AddOkCancelButtons(*this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CToolbarCustomizeDlg::accept()
{
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setVisible(m_boxes[i]->isChecked());
    m_toolbar.setToolButtonStyle(m_textLabels->isChecked() ? Qt::ToolButtonTextUnderIcon
                                                           : Qt::ToolButtonIconOnly);
    QDialog::accept();
}
