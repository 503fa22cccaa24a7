#include "console/documents/ui/rst/rst_list_ctrl.h"

#include "common/datafile/file_rst.h"

CRstListCtrl::CRstListCtrl(QWidget *parent)
    : CRstListBase(kControlId, parent),
      m_editing(
          *this, kEditColumn, Qt::AlignRight,
          [this](int row, const QString &shown, const QString &typed) { return editRow(row, shown, typed); })
{
}

RstCellEdit CRstListCtrl::editRow(int row, const QString &shown, const QString &typed)
{
    const CQmkListItem *item = GetShownItem(row);
    if (!m_result || !item)
        return {};
    return EditLicenceCount(*m_result->SwList(), item->GetData(), shown, typed);
}
