#include "widgets/list/list_expand_dlg.h"

#include "widgets/list/qmk_list_ctrl.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The zoomed copy's list id: the source list's own, so that owners can tell which list it shows.
int ListIdOf(const CQmkListCtrl &source)
{
    bool ok = false;
    const int id = source.objectName().toInt(&ok);
    return ok ? id : 0;
}

} // namespace

CListExpandDlg::CListExpandDlg(const CQmkListCtrl &source, QWidget *parent)
    : QDialog(parent), m_list(new CQmkListCtrl(ListIdOf(source), this))
{
    setObjectName(QStringLiteral("CListExpandDlg"));
    setWindowTitle(QStringLiteral("리스트 확대"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    copyColumns(source);
    copyRows(source);
    widenColumns();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("닫기"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    const QRect available = (parent ? parent->screen() : screen())->availableGeometry();
    resize(available.size() * 9 / 10);
}

void CListExpandDlg::copyColumns(const CQmkListCtrl &source)
{
    for (int column = 0; column < source.ColumnCount(); ++column)
        m_list->InsertColumn(column, source.GetColumnHeading(column), source.columnWidth(column),
                             source.GetColumnAlignment(column));
    m_list->SetTextColourRule(source.GetTextColourRule());
}

// Every shown column is widened to its heading and texts; none gets narrower, a hidden one (width 0)
// stays hidden.
void CListExpandDlg::widenColumns()
{
    for (int column = 0; column < m_list->ColumnCount(); ++column) {
        const int width = m_list->columnWidth(column);
        if (width == 0)
            continue;
        m_list->resizeColumnToContents(column);
        m_list->setColumnWidth(column, std::max(width, m_list->columnWidth(column)));
    }
}

void CListExpandDlg::copyRows(const CQmkListCtrl &source)
{
    for (int shown = 0; shown < source.ShownRowCount(); ++shown) {
        const CQmkListItem *item = source.GetShownItem(shown);
        const int row = m_list->AddRow(item->GetTexts());
        m_list->SetItemTag(row, item->GetTag());
        m_list->SetItemData(row, item->GetData());
        if (source.IsCheckBoxMode())
            m_list->SetCheck(row, item->IsChecked());
    }
    m_list->EndUpdate();
}
