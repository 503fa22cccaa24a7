#pragma once

#include "console/documents/ui/rst/rst_list_base.h"

// The PC list of the result view (kControlId), the twin of CRstListCtrl: while editable (the upper
// list of PC view) the user name (kEditColumn) is edited in place (EditUserName), left-aligned.
class CRstListComCtrl : public CRstListBase
{
    Q_OBJECT

public:
    static constexpr int kControlId = 26637;
    static constexpr int kEditColumn = 2;

    explicit CRstListComCtrl(QWidget *parent = nullptr);
};
