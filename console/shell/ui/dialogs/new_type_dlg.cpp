/*
 * Lists the names of the given document types and turns the selected row back into a type. Rows
 * are added in the order of m_types and are not sorted, so a row number is also an index into it.
 */
#include "console/shell/ui/dialogs/new_type_dlg.h"

#include "widgets/buttons/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CNewTypeDlg::CNewTypeDlg(const QList<DocumentType> &types, QWidget *parent)
    : QDialog(parent), m_types(types), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("CNewTypeDlg"));
    setWindowTitle(QStringLiteral("새로 만들기"));
    m_list->setObjectName(kTypeListName);
    for (const DocumentType type : types)
        m_list->addItem(QString::fromUtf16(DocumentTypeInfoOf(type).newFileName));
    // Selects the first type, so OK has a choice from the start.
    m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("새로 만들기(&N)"), this));
    layout->addWidget(m_list);
    layout->addWidget(AddOkCancelButtons(*this));
}

std::optional<DocumentType> CNewTypeDlg::Chosen() const
{
    const int row = m_list->currentRow();
    // currentRow() is -1 without a current item, as with an empty list.
    if (row < 0 || row >= m_types.size())
        return std::nullopt;
    return m_types[row];
}
