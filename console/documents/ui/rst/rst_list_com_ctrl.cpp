/*
 * Sets up the PC list by binding its edited column to EditUserName on the result's user table; the
 * base class does the rest.
 */
#include "console/documents/ui/rst/rst_list_com_ctrl.h"

#include "common/datafile/file_rst.h"

CRstListComCtrl::CRstListComCtrl(QWidget *parent)
    : CRstListBase(
        kControlId, kEditColumn, Qt::AlignLeft,
        [](CFileRST &result, int tableRow, const QString &shown, const QString &typed) {
            return EditUserName(*result.UserInfo(), tableRow, shown, typed);
        },
        parent)
{
}
