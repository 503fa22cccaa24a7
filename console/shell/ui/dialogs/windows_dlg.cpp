/*
 * Shows the visible sub-windows of an MDI area in a list and activates or closes the ones
 * selected. fillList builds the list and m_windows in step, and selectedWindows turns selected
 * rows back into windows through that shared numbering. Activating ends the dialog, while closing
 * refills the list and leaves it open.
 */
#include "console/shell/ui/dialogs/windows_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *namedButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so without this Enter in the list would press
    // one of them.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CWindowsDlg::CWindowsDlg(QMdiArea &area, QWidget *parent)
    : QDialog(parent), m_area(area), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("CWindowsDlg"));
    setWindowTitle(QStringLiteral("창"));
    m_list->setObjectName(kWindowListName);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);

    QPushButton *activate = namedButton(kActivateName, QStringLiteral("활성화(&A)"), this);
    QPushButton *closeWindows = namedButton(kCloseName, QStringLiteral("창 닫기(&C)"), this);
    QPushButton *done = namedButton(QStringLiteral("done"), QStringLiteral("닫기"), this);
    connect(activate, &QPushButton::clicked, this, &CWindowsDlg::OnActivate);
    connect(closeWindows, &QPushButton::clicked, this, &CWindowsDlg::OnCloseWindows);
    connect(done, &QPushButton::clicked, this, &QDialog::reject);
    // The item the signal carries is dropped; OnActivate reads the selection instead.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CWindowsDlg::OnActivate);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(activate);
    buttons->addWidget(closeWindows);
    buttons->addStretch();
    buttons->addWidget(done);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    fillList();
}

void CWindowsDlg::fillList()
{
    m_list->clear();
    m_windows.clear();
    for (QMdiSubWindow *window : m_area.subWindowList()) {
        if (window->isHidden())
            continue; // closed, not yet deleted
        m_list->addItem(window->windowTitle());
        // Appended only together with a list item: row n must stay m_windows[n], or
        // selectedWindows would return the wrong window.
        m_windows << window;
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

// Gives the selection in row order and skips windows deleted since the list was filled. The copies
// are guarded pointers, so each turns null if its window is deleted while the caller is still
// looping.
QList<QPointer<QMdiSubWindow>> CWindowsDlg::selectedWindows() const
{
    QList<QPointer<QMdiSubWindow>> windows;
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->isSelected() && m_windows[row])
            windows << m_windows[row];
    return windows;
}

void CWindowsDlg::OnActivate()
{
    const QList<QPointer<QMdiSubWindow>> windows = selectedWindows();
    if (!windows.isEmpty())
        m_area.setActiveSubWindow(windows.first());
    accept();
}

void CWindowsDlg::OnCloseWindows()
{
    // Closing one window may close or delete another (a document saved under a new name).
    for (const QPointer<QMdiSubWindow> &window : selectedWindows())
        if (window)
            window->close();
    // Rebuilt from the area, so a window that refused to close is listed again.
    fillList();
}
