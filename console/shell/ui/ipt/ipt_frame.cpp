/*
 * Puts a text-only toolbar above the document's view and connects its actions: saving goes
 * straight to the document, while deleting and the checklist go through the view, which knows the
 * selection. The save action follows the document's TitleChanged signal.
 */
#include "console/shell/ui/ipt/ipt_frame.h"

#include "console/shell/ui/ipt/ipt_doc.h"
#include "console/shell/ui/ipt/ipt_view.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

CIptFrame::CIptFrame(CIptDoc &document, QWidget *parent)
    : QWidget(parent), m_document(document), m_view(new CIptView(document))
{
    // Neither the toolbar nor the view has a parent yet; adding them to the layout of this frame
    // makes the frame their owner.
    auto *commands = new QToolBar;
    commands->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(commands);
    layout->addWidget(m_view, 1);

    m_save = addCommand(kSaveCommand, QStringLiteral("저장"), {});
    QAction *remove = addCommand(kDeleteCommand, QStringLiteral("삭제"), QKeySequence::Delete);
    QAction *checklist = addCommand(kChecklistCommand, QStringLiteral("검색하기"), {});
    commands->addActions({m_save, remove, checklist});
    checklist->setEnabled(bool(document.Opener()));

    connect(m_save, &QAction::triggered, &m_document, &CIptDoc::Save);
    connect(remove, &QAction::triggered, m_view, &CIptView::DeleteSelectedFindings);
    connect(checklist, &QAction::triggered, m_view, &CIptView::RequestChecklist);
    // The document emits TitleChanged when its modified flag flips, so this one signal is enough
    // to keep the save action right. The direct call sets the first state.
    connect(&m_document, &CIptDoc::TitleChanged, this, &CIptFrame::updateCommands);
    updateCommands();
}

QAction *CIptFrame::addCommand(int id, const QString &text, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::number(id));
    action->setShortcut(shortcut);
    // The shortcut works only while the focus is in this frame or its children, which requires the
    // action to be added to the frame itself.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    return action;
}

void CIptFrame::updateCommands()
{
    m_save->setEnabled(m_document.IsModified());
}
