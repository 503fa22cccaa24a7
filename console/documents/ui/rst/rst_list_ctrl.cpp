/*
 * Sets up the SW list by binding its edited column to EditLicenceCount on the SW table; the base
 * class does the rest.
 */
#include "console/documents/ui/rst/rst_list_ctrl.h"

#include "common/datafile/file_rst.h"

CRstListCtrl::CRstListCtrl(QWidget *parent)
    : CRstListBase(
        kControlId, kEditColumn, Qt::AlignRight,
        [](CFileRST &result, int tableRow, const QString &shown, const QString &typed) {
            return EditLicenceCount(*result.SwList(), tableRow, shown, typed);
        },
        parent)
{
}
