/*
 * Shows the document's user row and findings, and turns the user's selection, drops and checklist
 * choices into calls on the document. The view keeps no findings of its own: an edit goes to the
 * document, whose FindingsChanged signal makes fill rebuild the list from the table. Table row
 * numbers travel as item data, since a shown row may stand elsewhere after sorting.
 */
#include "console/shell/ui/ipt/ipt_view.h"

#include "common/datafile/file_ipt.h"
#include "common/prompt/user_prompt.h"
#include "common/results/result_row.h"
#include "console/shell/core/pane_delete.h"
#include "console/shell/ui/checklist/checklist_drag_rows.h"
#include "console/shell/ui/ipt/ipt_checklist_rows.h"
#include "console/shell/ui/ipt/ipt_doc.h"
#include "console/shell/ui/ipt/ipt_user_rows.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

CIptView::CIptView(CIptDoc &document, QWidget *parent)
    : QWidget(parent), m_document(document), m_findings(new CQmkListCtrl(kFindingListId))
{
    auto *summary = new QHBoxLayout;
    m_groupName = addSummaryField(*summary, QStringLiteral("회사(부서)명 :"), QStringLiteral("groupName"));
    m_pcName = addSummaryField(*summary, QStringLiteral("PC명 :"), QStringLiteral("pcName"));
    m_userName = addSummaryField(*summary, QStringLiteral("사용자명 :"), QStringLiteral("userName"));
    m_pcKind = addSummaryField(*summary, QStringLiteral("PC종류 :"), QStringLiteral("pcKind"));
    summary->addStretch(1);

    // The columns must exist before the first fill, which adds rows of cells in this same order.
    for (size_t column = 0; column < kResultListColumns.size(); ++column)
        m_findings->InsertColumn(int(column), QString::fromUtf16(kResultListColumns[column].title),
                                 kResultListColumns[column].width);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(summary);
    layout->addWidget(m_findings, 1);
    setAcceptDrops(true);

    connect(&m_document, &CIptDoc::FindingsChanged, this, &CIptView::fill);
    fill();
}

void CIptView::AddFromChecklist(ChecklistKind kind, const QList<int> &positions)
{
    // The document emits FindingsChanged before it returns, so fill has already listed the new
    // rows when they are selected here. If nothing was added, the list is empty and only the old
    // selection is cleared.
    selectFindings(m_document.AddFromChecklist(kind, positions));
}

void CIptView::DeleteSelectedFindings()
{
    // Translates shown rows into "#SWLIST" rows. In a sorted list, shown row 0 may carry table row
    // 7, and 7 is what the document must delete.
    QList<int> rows;
    for (const int shownRow : m_findings->SelectedRows())
        rows.append(m_findings->GetShownItem(shownRow)->GetData());
    if (rows.isEmpty()) {
        m_document.Prompt().ShowMessage(kIptNothingToDeleteMessage);
        return;
    }
    if (m_document.Prompt().AskYesNo(kDeleteQuestion))
        m_document.DeleteFindings(rows);
}

void CIptView::RequestChecklist()
{
    if (m_document.Opener())
        m_document.Opener()(this, this);
}

void CIptView::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt sends move and drop events only after the enter event was accepted, so both apply the
    // same test.
    dragMoveEvent(event);
}

void CIptView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!OffersChecklistPayload(*event->mimeData()))
        return;
    // Forces a copy, so the source is not told that its rows were moved away.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CIptView::dropEvent(QDropEvent *event)
{
    // Decodes the positions against the sizes of the checklist tables as they are now, not as they
    // were when the drag began.
    const DecodedChecklistPayload decoded =
        ChecklistPayloadOfDrop(*event->mimeData(), CurrentChecklistTableSizes());
    event->setDropAction(Qt::CopyAction);
    event->accept();
    UserPrompt &prompt = m_document.Prompt();
    if (decoded.error != ChecklistPayloadError::None) {
        prompt.ShowMessage(kIptDropUnreadableMessage);
        return;
    }
    // The document refuses packages too, but testing here spares the user the copy question first.
    if (!CanAddToInspection(decoded.payload.kind)) {
        prompt.ShowMessage(kIptPackagesRefusedMessage);
        return;
    }
    if (prompt.AskYesNo(kIptCopyQuestion))
        AddFromChecklist(decoded.payload.kind, decoded.payload.positions);
}

// Adds a caption and an empty value label to the row and returns the value label, which fill sets
// later. The object name identifies that label among the view's children.
QLabel *CIptView::addSummaryField(QHBoxLayout &summary, const QString &label, const QString &name)
{
    auto *value = new QLabel;
    value->setObjectName(name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary.addWidget(new QLabel(label));
    summary.addWidget(value);
    return value;
}

void CIptView::fill()
{
    const IptUserSummary user = IptUserSummaryOf(*m_document.File().UserInfo());
    m_groupName->setText(user.groupName);
    m_pcName->setText(user.pcName);
    m_userName->setText(user.userName);
    m_pcKind->setText(user.pcKind);

    const CTableMulti &swList = *m_document.File().SwList();
    // Rebuilds the whole list, because deleting one finding shifts the table rows that later items
    // carry as data.
    m_findings->DeleteAllItems();
    for (int row = 0; row < swList.GetRowCount(); ++row) {
        const int item = m_findings->AddRow(BuildStoredResultRow(swList, row).cells);
        m_findings->SetItemData(item, row);
    }
    m_findings->EndUpdate();
}

void CIptView::selectFindings(const QList<int> &rows)
{
    // Right after fill the list shows the table in its order: shown row = "#SWLIST" row.
    QItemSelectionModel &selection = *m_findings->selectionModel();
    selection.clearSelection();
    for (const int row : rows)
        selection.select(m_findings->model()->index(row, 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Scrolls to the last new finding; the guard is needed because last() must not be called on an
    // empty list.
    if (!rows.isEmpty())
        m_findings->scrollTo(m_findings->model()->index(rows.last(), 0));
}
