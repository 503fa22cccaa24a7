#pragma once

#include "widgets/list/qmk_list_ctrl.h"

class CFileRST;

// The SW list of the result view (kControlId): a report list with grid lines and full-row
// selection over the view's result. Editing and painting of its own come later.
class CRstListCtrl : public CQmkListCtrl
{
    Q_OBJECT

public:
    static constexpr int kControlId = 26636;

    explicit CRstListCtrl(QWidget *parent = nullptr);

    // The view's result; not owned, may be null.
    void SetResult(CFileRST *result) { m_result = result; }
    CFileRST *Result() const { return m_result; }

private:
    CFileRST *m_result = nullptr;
};
