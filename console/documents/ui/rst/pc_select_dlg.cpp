#include "console/documents/ui/rst/pc_select_dlg.h"

#include "console/documents/core/rst_columns.h"
#include "console/documents/core/rst_pc_choice.h"
#include "widgets/buttons/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRowRole = Qt::UserRole;
constexpr QSize kListSize{560, 300};

QPushButton *idButton(int id, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    return button;
}

} // namespace

CPcSelectDlg::CPcSelectDlg(const CFileRST &result, int programRow, QWidget *parent)
    : QDialog(parent), m_pcs(new QTreeWidget(this))
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QStringLiteral("대상 PC 선택"));
    m_pcs->setObjectName(QString::number(kPcListId));
    m_pcs->setRootIsDecorated(false);
    m_pcs->setMinimumSize(kListSize);
    QStringList headings;
    for (const RstColumn &column : RstColumns(RstColumnSet::Computers))
        headings << QString::fromUtf16(column.heading);
    m_pcs->setHeaderLabels(headings);
    for (const RstListRow &row : PcChoiceRows(result, programRow)) {
        auto *item = new QTreeWidgetItem(m_pcs, row.cells);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, kRowRole, row.data);
    }
    m_pcs->header()->resizeSections(QHeaderView::ResizeToContents);

    QPushButton *all = idButton(kCheckAllId, QStringLiteral("전체 선택"), this);
    QPushButton *none = idButton(kCheckNoneId, QStringLiteral("전체 해제"), this);
    connect(all, &QPushButton::clicked, this, [this] { checkAll(Qt::Checked); });
    connect(none, &QPushButton::clicked, this, [this] { checkAll(Qt::Unchecked); });
    auto *checks = new QHBoxLayout;
    checks->addWidget(all);
    checks->addWidget(none);
    checks->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pcs);
    layout->addLayout(checks);
    layout->addWidget(AddOkCancelButtons(*this));
}

bool CPcSelectDlg::HasChoices() const
{
    return m_pcs->topLevelItemCount() > 0;
}

std::vector<int> CPcSelectDlg::ChosenRows() const
{
    std::vector<int> rows;
    for (int i = 0; i < m_pcs->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_pcs->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            rows.push_back(item->data(0, kRowRole).toInt());
    }
    return rows;
}

void CPcSelectDlg::checkAll(Qt::CheckState state)
{
    for (int i = 0; i < m_pcs->topLevelItemCount(); ++i)
        m_pcs->topLevelItem(i)->setCheckState(0, state);
}
