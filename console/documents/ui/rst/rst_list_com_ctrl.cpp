#include "console/documents/ui/rst/rst_list_com_ctrl.h"

#include "console/documents/ui/rst/rst_list_style.h"

CRstListComCtrl::CRstListComCtrl(QWidget *parent) : CQmkListCtrl(kControlId, parent)
{
    ApplyRstListStyle(*this);
}
