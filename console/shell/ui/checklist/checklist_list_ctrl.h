#pragma once

#include "widgets/list/qmk_list_ctrl.h"

#include <QPoint>

// A list of the checklist dialog: a CQmkListCtrl from which the selected rows are dragged. A left
// press on a row followed by a move of the drag distance asks the owner to start the drag
// (DragRequested) instead of extending the selection.
class CChecklistListCtrl : public CQmkListCtrl
{
    Q_OBJECT

public:
    using CQmkListCtrl::CQmkListCtrl;

Q_SIGNALS:
    void DragRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint m_pressPosition;
    bool m_pressedOnRow = false;
};
