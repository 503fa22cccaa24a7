/*
 * Lists checklist and package entries in three tabs, narrows them by a search text and hands the
 * selected ones to a bound target, by button or by drag. Reload builds the rows of each KindList
 * and fills its list widget, attaching each row's position as item data. Filtering and selection
 * both work with that position, so they do not depend on where a row is currently shown.
 */
#include "console/shell/ui/checklist/checklist_dlg.h"

#include "common/datafile/data_files.h"
#include "common/prompt/user_prompt.h"
#include "console/shell/ui/checklist/checklist_drag_rows.h"
#include "console/shell/ui/checklist/checklist_list_ctrl.h"
#include "console/shell/ui/checklist/checklist_target.h"

#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int kCompanyColumnWidth = 180;
constexpr int kProductColumnWidth = 280;
constexpr QSize kInitialSize(520, 480);

const QString kTitle = QStringLiteral("체크리스트 검색");

QString idName(int id)
{
    return QString::number(id);
}

// The lists, in tab order.
struct ListDescription
{
    ChecklistKind kind;
    int controlId;
    const char16_t *tabTitle;
};

// An entry's index here is also the index of its tab and of its KindList in m_lists.
// CurrentSelection relies on this, so the order may change only for all of them together, as
// buildLayout does it.
constexpr std::array<ListDescription, 3> kListDescriptions = {{
    {ChecklistKind::Programs, CChecklistDlg::kProgramListId, u"프로그램"},
    {ChecklistKind::OperatingSystems, CChecklistDlg::kOperatingSystemListId, u"운영체제"},
    {ChecklistKind::Packages, CChecklistDlg::kPackageListId, u"패키지"},
}};

CChecklistListCtrl *makeList(int controlId)
{
    // Created without a parent; addTab later gives it to the tab widget, which then owns it.
    auto *list = new CChecklistListCtrl(controlId);
    list->InsertColumn(0, QStringLiteral("저작권사"), kCompanyColumnWidth);
    list->InsertColumn(1, QStringLiteral("프로그램명"), kProductColumnWidth);
    return list;
}

QPushButton *makeButton(int id, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(idName(id));
    // Push buttons in a QDialog are auto-default, so Enter in the search field would otherwise
    // press one of them.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CChecklistDlg::CChecklistDlg(UserPrompt &prompt, QWidget *parent) : QDialog(parent), m_prompt(prompt)
{
    setObjectName(idName(kDialogId));
    setWindowTitle(kTitle);
    // Not modal, so the documents stay usable as drop targets while the dialog is open.
    setModal(false);
    // Creates the widgets that Reload fills, so it has to come first.
    buildLayout();
    Reload();
}

void CChecklistDlg::Bind(ChecklistTarget *target, QObject *targetObject)
{
    // Both pointers must stand for the same target: onAdd tests targetObject but calls through
    // target. Passing null for both unbinds the dialog.
    m_target = target;
    m_targetObject = targetObject;
}

void CChecklistDlg::Reload()
{
    // The shared pointers keep the data alive while the rows are built, even if the files are
    // replaced elsewhere meanwhile.
    const std::shared_ptr<const CFileCheckList> checklist = GetCheckListFile();
    const std::shared_ptr<const CFilePackage> package = GetPackageFile();
    for (KindList &kindList : m_lists) {
        // Either pointer may be null here, so ChecklistRows has to cope with a file that is not
        // loaded.
        kindList.rows = ChecklistRows(kindList.kind, checklist.get(), package.get());
        fillList(kindList);
    }
    QStringList missing;
    if (!checklist)
        missing << kChecklistFileMissingText;
    if (!package)
        missing << kPackageFileMissingText;
    m_fileStatus->setText(missing.join(QLatin1Char('\n')));
    m_fileStatus->setVisible(!missing.isEmpty());
    // The lists were just refilled with every row, so a search text that is still in the field has
    // to be applied again.
    applyFilter();
}

ChecklistPayload CChecklistDlg::CurrentSelection() const
{
    // buildLayout adds the tabs before anyone can ask, so the index is not the -1 of an empty tab
    // widget, which at() would reject.
    return selectionOf(m_lists.at(static_cast<size_t>(m_tabs->currentIndex())));
}

void CChecklistDlg::buildLayout()
{
    m_filter = new QLineEdit;
    m_filter->setObjectName(idName(kFilterEditId));
    m_filter->setPlaceholderText(QStringLiteral("저작권사 또는 프로그램명"));
    connect(m_filter, &QLineEdit::textChanged, this, &CChecklistDlg::applyFilter);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(idName(kListTabsId));
    for (size_t index = 0; index < kListDescriptions.size(); ++index) {
        const ListDescription &description = kListDescriptions.at(index);
        // The drag lambda below keeps this reference, so the elements of m_lists must stay where
        // they are for the life of the dialog.
        KindList &kindList = m_lists.at(index);
        kindList.kind = description.kind;
        kindList.list = makeList(description.controlId);
        m_tabs->addTab(kindList.list, QString::fromUtf16(description.tabTitle));
        connect(kindList.list, &CChecklistListCtrl::DragRequested, this,
                [this, &kindList] { startDrag(kindList); });
    }

    m_fileStatus = new QLabel;
    m_fileStatus->setObjectName(idName(kFileStatusId));
    m_fileStatus->setWordWrap(true);

    QPushButton *add = makeButton(kAddButtonId, QStringLiteral("추가"));
    QPushButton *close = makeButton(kCloseButtonId, QStringLiteral("닫기"));
    connect(add, &QPushButton::clicked, this, &CChecklistDlg::onAdd);
    connect(close, &QPushButton::clicked, this, &CChecklistDlg::reject);

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("검색어 :")));
    search->addWidget(m_filter, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(add);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_fileStatus);
    layout->addLayout(buttons);
    resize(kInitialSize);
}

void CChecklistDlg::fillList(KindList &kindList)
{
    CChecklistListCtrl &list = *kindList.list;
    list.DeleteAllItems();
    for (const ChecklistRow &row : std::as_const(kindList.rows)) {
        const int item = list.AddRow({row.company, row.product});
        // The position ties the item to its row for good, while its index among the shown rows
        // changes with the filter.
        list.SetItemData(item, row.position);
    }
    list.EndUpdate();
}

void CChecklistDlg::applyFilter()
{
    const QString text = m_filter->text();
    for (KindList &kindList : m_lists) {
        // Holds the positions that pass the filter. If only the row with position 7 matches, kept
        // is {7} and the list shows just the item whose data is 7. Positions therefore have to be
        // unique within one list.
        QSet<int> kept;
        for (const ChecklistRow &row : FilterChecklistRows(kindList.rows, text))
            kept.insert(row.position);
        // The predicate refers to kept, which ends with this pass of the loop, so ShowFiltered
        // must not hold on to it for later use.
        kindList.list->ShowFiltered(
            [&kept](const CQmkListItem &item) { return kept.contains(item.GetData()); });
    }
}

void CChecklistDlg::onAdd()
{
    // The target is checked before the selection, so with both missing the user is told about the
    // target only.
    if (!m_targetObject) {
        m_prompt.ShowMessage(kChecklistNoTargetMessage);
        return;
    }
    const ChecklistPayload selection = CurrentSelection();
    if (selection.positions.isEmpty()) {
        m_prompt.ShowMessage(kChecklistNothingSelectedMessage);
        return;
    }
    m_target->AddFromChecklist(selection.kind, selection.positions);
}

void CChecklistDlg::startDrag(const KindList &kindList)
{
    const ChecklistPayload selection = selectionOf(kindList);
    // Unlike onAdd, a drag with nothing selected ends without a message.
    if (selection.positions.isEmpty())
        return;
    auto *drag = new QDrag(this);
    // setMimeData takes ownership, hence release(). Qt deletes the QDrag itself once the drag is
    // over.
    drag->setMimeData(MakeChecklistDragData(selection).release());
    // The lists keep their rows whatever action the drop reports: a drag only copies.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

ChecklistPayload CChecklistDlg::selectionOf(const KindList &kindList) const
{
    ChecklistPayload payload;
    payload.kind = kindList.kind;
    // SelectedRows counts rows as shown, so each is translated to its position: with a filter that
    // leaves only position 7, selecting the first shown row gives row 0 here and 7 in the payload.
    // A row without an item is skipped.
    for (const int shownRow : kindList.list->SelectedRows())
        if (const CQmkListItem *item = kindList.list->GetShownItem(shownRow))
            payload.positions.append(item->GetData());
    return payload;
}
