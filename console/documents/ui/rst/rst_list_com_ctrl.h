#pragma once

#include "console/documents/ui/rst/rst_cell_editing.h"
#include "console/documents/ui/rst/rst_list_base.h"

class CFileRST;

// The PC list of the result view (kControlId), the twin of CRstListCtrl: while editable (the upper
// list of PC view) the user name (kEditColumn) is edited in place (EditUserName), left-aligned.
class CRstListComCtrl : public CRstListBase
{
    Q_OBJECT

public:
    static constexpr int kControlId = 26637;
    static constexpr int kEditColumn = 2;

    explicit CRstListComCtrl(QWidget *parent = nullptr);

    // The view's result; not owned, may be null.
    void SetResult(CFileRST *result) { m_result = result; }
    CFileRST *Result() const { return m_result; }
    void SetEditable(bool editable, RstEditHooks hooks) { m_editing.SetEditable(editable, std::move(hooks)); }

private:
    RstCellEdit editRow(int row, const QString &shown, const QString &typed);

    CFileRST *m_result = nullptr;
    RstCellEditing m_editing;
};
