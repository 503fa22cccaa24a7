#pragma once

#include "console/documents/ui/rst/rst_list_base.h"

// The SW list of the result view (kControlId): a report list with grid lines and full-row
// selection over the view's result. While editable (the upper list of SW view) a double click on
// the genuine licence count (kEditColumn) edits it in place (EditLicenceCount), right-aligned.
class CRstListCtrl : public CRstListBase
{
    Q_OBJECT

public:
    static constexpr int kControlId = 26636;
    static constexpr int kEditColumn = 6;

    explicit CRstListCtrl(QWidget *parent = nullptr);
};
