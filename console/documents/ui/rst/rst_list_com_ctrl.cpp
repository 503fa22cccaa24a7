#include "console/documents/ui/rst/rst_list_com_ctrl.h"

#include "common/datafile/file_rst.h"

CRstListComCtrl::CRstListComCtrl(QWidget *parent)
    : CRstListBase(kControlId, parent),
      m_editing(
          *this, kEditColumn, Qt::AlignLeft,
          [this](int row, const QString &shown, const QString &typed) { return editRow(row, shown, typed); })
{
}

RstCellEdit CRstListComCtrl::editRow(int row, const QString &shown, const QString &typed)
{
    const CQmkListItem *item = GetShownItem(row);
    if (!m_result || !item)
        return {};
    return EditUserName(*m_result->UserInfo(), item->GetData(), shown, typed);
}
