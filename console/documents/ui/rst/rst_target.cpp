/*
 * Takes drag and drop events from a list's viewport and turns a drop into additions to the result.
 * An event filter answers drag moves at once with the action to show. A drop is handled in two
 * stages: its data is read during the event, then a queued call asks the user, checks the
 * selection and hands the positions to the view.
 */
#include "console/documents/ui/rst/rst_target.h"

#include "common/prompt/user_prompt.h"
#include "console/documents/core/rst_drop.h"
#include "console/documents/ui/rst/rst_view.h"
#include "console/shell/ui/checklist/checklist_drag_rows.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QDropEvent>
#include <QMetaObject>

CRstTarget::CRstTarget(CQmkListCtrl &list, const CFileRST *result, CRstView &view, UserPrompt &prompt)
    : QObject(&list), m_list(list), m_result(result), m_view(view), m_prompt(prompt)
{
    list.setAcceptDrops(true);
    list.viewport()->setAcceptDrops(true);
    // Drag events reach a scroll area through its viewport, so the filter sits there; the filter
    // installed last sees them first.
    list.viewport()->installEventFilter(this);
}

bool CRstTarget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        dragOver(static_cast<QDragMoveEvent &>(*event));
        return true;
    case QEvent::Drop:
        return drop(static_cast<QDropEvent &>(*event));
    default:
        return QObject::eventFilter(watched, event);
    }
}

void CRstTarget::dragOver(QDragMoveEvent &event) const
{
    const Qt::DropAction action = RstDropAction(m_list.acceptDrops(), *event.mimeData(), event.modifiers());
    if (action == Qt::IgnoreAction) {
        event.ignore();
        return;
    }
    event.setDropAction(action);
    event.accept();
}

bool CRstTarget::drop(QDropEvent &event)
{
    if (!m_list.acceptDrops())
        return false;
    const Qt::DropAction action = RstDropAction(true, *event.mimeData(), event.modifiers());
    event.setDropAction(action);
    event.setAccepted(action != Qt::IgnoreAction);
    const RstDrop dropped = ReadRstDrop(*event.mimeData(), CurrentChecklistTableSizes());
    // The queued call holds its own copy of the data and is dropped if this object dies first, as
    // when the view rebuilds its lists.
    QMetaObject::invokeMethod(
        this, [this, dropped] { copyDropped(dropped); }, Qt::QueuedConnection);
    return true;
}

void CRstTarget::copyDropped(const RstDrop &dropped)
{
    if (dropped.content == RstDrop::Unreadable || !m_result) {
        m_prompt.ShowMessage(kRstDropUnreadableMessage);
        return;
    }
    if (dropped.content == RstDrop::Ignored) {
        m_prompt.ShowMessage(kRstDropFailedMessage);
        return;
    }
    if (!m_prompt.AskYesNo(kRstDropQuestion))
        return;
    // Read after the question, so the view mode and selection are those at the moment of adding.
    const QString problem = RstDropTargetProblem(m_view.ViewMode() == CRstView::kPcView,
                                                 static_cast<int>(m_view.TopList()->SelectedRows().size()));
    if (!problem.isEmpty()) {
        m_prompt.ShowMessage(problem);
        return;
    }
    if (!m_view.AddChecklistRows(dropped.payload.kind, dropped.payload.positions))
        m_prompt.ShowMessage(kRstDropFailedMessage);
}
