#pragma once

#include "widgets/list/qmk_list_ctrl.h"

class CFileRST;

// The PC list of the result view (kControlId), the twin of CRstListCtrl.
class CRstListComCtrl : public CQmkListCtrl
{
    Q_OBJECT

public:
    static constexpr int kControlId = 26637;

    explicit CRstListComCtrl(QWidget *parent = nullptr);

    // The view's result; not owned, may be null.
    void SetResult(CFileRST *result) { m_result = result; }
    CFileRST *Result() const { return m_result; }

private:
    CFileRST *m_result = nullptr;
};
