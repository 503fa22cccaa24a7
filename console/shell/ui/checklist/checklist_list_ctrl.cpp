/*
 * Turns a left press on a row and a long enough move into one DragRequested; other moves keep the
 * base list's behaviour.
 */
#include "console/shell/ui/checklist/checklist_list_ctrl.h"

#include <QApplication>
#include <QMouseEvent>

void CChecklistListCtrl::mousePressEvent(QMouseEvent *event)
{
    CQmkListCtrl::mousePressEvent(event);
    m_pressPosition = event->position().toPoint();
    m_pressedOnRow = event->button() == Qt::LeftButton && indexAt(m_pressPosition).isValid();
}

void CChecklistListCtrl::mouseMoveEvent(QMouseEvent *event)
{
    const bool dragging = m_pressedOnRow && (event->buttons() & Qt::LeftButton)
                          && (event->position().toPoint() - m_pressPosition).manhattanLength()
                                 >= QApplication::startDragDistance();
    if (!dragging) {
        CQmkListCtrl::mouseMoveEvent(event);
        return;
    }
    // Cleared before the signal, so later moves of the same press ask for no second drag.
    m_pressedOnRow = false;
    event->accept();
    Q_EMIT DragRequested();
}
