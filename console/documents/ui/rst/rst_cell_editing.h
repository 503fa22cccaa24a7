#pragma once

#include "console/documents/core/rst_cell_edit.h"

#include <functional>
#include <memory>

class CEditInList;
class CQmkListCtrl;
struct CQmkListClick;
class UserPrompt;

// What editing a result list's cell needs from its view.
struct RstEditHooks
{
    UserPrompt *prompt = nullptr;       // tells refusals and notices; must outlive the list
    std::function<void()> markModified; // the result changed
};

// The in-place editing of one column of a result list: while editable, a double click on a row in
// that column opens a CEditInList (made on first use, a child of the list) over the cell. Ending the
// edit hands the typed text to the list's rule (OnEndEditCell); a refusal is told, unless quiet, and
// keeps the editor open; a change shows the new cells from the edited one on, marks the result
// modified and tells the rule's notice once the editor has closed.
class RstCellEditing
{
public:
    // The rule for the row shown at row: the cell's text as shown, the text typed.
    using Rule = std::function<RstCellEdit(int row, const QString &shown, const QString &typed)>;

    RstCellEditing(CQmkListCtrl &list, int column, Qt::Alignment alignment, Rule rule);
    // Deletes the editor before the list goes.
    ~RstCellEditing();

    void SetEditable(bool editable, RstEditHooks hooks);
    // True when the value was stored or is unchanged; else false with the error text (none when
    // the row is not found).
    bool OnEndEditCell(int row, int column, const QString &text, QString &error);

private:
    void onDoubleClick(const CQmkListClick &click);
    bool endEdit(const QString &text, bool quiet);

    CQmkListCtrl &m_list;
    int m_column;
    Qt::Alignment m_alignment;
    Rule m_rule;
    RstEditHooks m_hooks;
    bool m_editable = false;
    std::unique_ptr<CEditInList> m_editor;
    int m_row = -1;
};
