#include "console/documents/ui/rst/rst_cell_editing.h"

#include "common/prompt/user_prompt.h"
#include "console/documents/ui/rst/rst_edit_in_list.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QMetaObject>

RstCellEditing::RstCellEditing(CQmkListCtrl &list, int column, Qt::Alignment alignment, Rule rule)
    : m_list(list), m_column(column), m_alignment(alignment), m_rule(std::move(rule))
{
    m_list.SetDoubleClickHandler(
        [this](CQmkListCtrl &, const CQmkListClick &click) { onDoubleClick(click); });
}

RstCellEditing::~RstCellEditing() = default;

void RstCellEditing::SetEditable(bool editable, RstEditHooks hooks)
{
    m_editable = editable;
    m_hooks = std::move(hooks);
}

bool RstCellEditing::OnEndEditCell(int row, int column, const QString &text, QString &error)
{
    const RstCellEdit edit = m_rule(row, m_list.GetItemText(row, column), text);
    error = edit.error;
    if (!edit.accepted)
        return false;
    for (int cell = 0; cell < edit.cells.size(); ++cell)
        m_list.SetItemText(row, column + cell, edit.cells.at(cell));
    if (edit.changed && m_hooks.markModified)
        m_hooks.markModified();
    if (!edit.notice.isEmpty() && m_hooks.prompt) {
        UserPrompt *prompt = m_hooks.prompt;
        QMetaObject::invokeMethod(
            &m_list, [prompt, notice = edit.notice] { prompt->ShowMessage(notice); }, Qt::QueuedConnection);
    }
    return true;
}

void RstCellEditing::onDoubleClick(const CQmkListClick &click)
{
    if (!m_editable || !click.item || click.column != m_column)
        return;
    if (!m_editor)
        m_editor = std::make_unique<CEditInList>(
            [this](const QString &text, bool quiet) { return endEdit(text, quiet); }, &m_list);
    m_row = click.row;
    const QRect cell = m_list.visualRect(m_list.model()->index(click.row, m_column));
    m_editor->Start(QRect(m_list.viewport()->mapTo(&m_list, cell.topLeft()), cell.size()),
                    m_list.GetItemText(click.row, m_column), m_alignment);
}

bool RstCellEditing::endEdit(const QString &text, bool quiet)
{
    QString error;
    if (OnEndEditCell(m_row, m_column, text, error))
        return true;
    if (!quiet && !error.isEmpty() && m_hooks.prompt)
        m_hooks.prompt->ShowMessage(error);
    return false;
}
