#include "console/documents/ui/rst/rst_list_ctrl.h"

#include "console/documents/ui/rst/rst_list_style.h"

CRstListCtrl::CRstListCtrl(QWidget *parent) : CQmkListCtrl(kControlId, parent)
{
    ApplyRstListStyle(*this);
}
