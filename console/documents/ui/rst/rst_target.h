#pragma once

#include <QObject>

class CFileRST;
class CQmkListCtrl;
class CRstView;
class QDragMoveEvent;
class QDropEvent;
class UserPrompt;
struct RstDrop;

// The drop target of one list of the result view: checklist rows dragged from the checklist dialog
// become programs of the result (CRstView::AddChecklistRows); a result dragged in is taken and
// ignored. A drag shows RstDropAction while the list accepts drops (QWidget::acceptDrops). The drop
// only reads its data (ReadRstDrop); the questions and messages come after it, from the event loop,
// so that no box opens inside the source's drag. GUI thread.
class CRstTarget : public QObject
{
    Q_OBJECT

public:
    // Registers the target on list's viewport; list owns it. result is the list's result (null
    // refuses every drop); view, the list's parent, and prompt must outlive the list.
    CRstTarget(CQmkListCtrl &list, const CFileRST *result, CRstView &view, UserPrompt &prompt);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dragOver(QDragMoveEvent &event) const;
    // False when the list accepts no drops: the list's own handling goes on.
    bool drop(QDropEvent &event);
    void copyDropped(const RstDrop &dropped);

    CQmkListCtrl &m_list;
    const CFileRST *m_result;
    CRstView &m_view;
    UserPrompt &m_prompt;
};
