#include "console/shell/core/checklist_rows.h"

#include "common/datafile/file_checklist.h"
#include "common/datafile/file_package.h"

namespace {

const QString kDispCompany = QStringLiteral("DISP_COMPANY");
const QString kDispProduct = QStringLiteral("DISP_PRODUCT");
const QString kSwType = QStringLiteral("SW_TYPE");
const QString kCompany = QStringLiteral("COMPANY");
const QString kProduct = QStringLiteral("PRODUCT");

QList<ChecklistRow> checklistRows(const CTable &table, bool operatingSystems)
{
    QList<ChecklistRow> rows;
    for (int row = 0; row < table.GetRowCount(); ++row)
        if ((table.GetValue(row, kSwType) == QStringView(kOperatingSystemType)) == operatingSystems)
            rows.append({row, table.GetValue(row, kDispCompany), table.GetValue(row, kDispProduct)});
    return rows;
}

QList<ChecklistRow> packageRows(const CTable &table)
{
    QList<ChecklistRow> rows;
    for (int row = 0; row < table.GetRowCount(); ++row)
        rows.append({row, table.GetValue(row, kCompany), table.GetValue(row, kProduct)});
    return rows;
}

} // namespace

QList<ChecklistRow> ChecklistRows(ChecklistKind kind, const CFileCheckList *checklist,
                                  const CFilePackage *package)
{
    switch (kind) {
    case ChecklistKind::Programs:
    case ChecklistKind::OperatingSystems:
        if (!checklist)
            return {};
        return checklistRows(*checklist->CheckList(), kind == ChecklistKind::OperatingSystems);
    case ChecklistKind::Packages:
        if (!package)
            return {};
        return packageRows(*package->Package());
    }
    return {};
}

QList<ChecklistRow> FilterChecklistRows(const QList<ChecklistRow> &rows, const QString &text)
{
    QList<ChecklistRow> shown;
    for (const ChecklistRow &row : rows)
        if (row.company.contains(text, Qt::CaseInsensitive)
            || row.product.contains(text, Qt::CaseInsensitive))
            shown.append(row);
    return shown;
}

int ChecklistTableSizes::ForKind(ChecklistKind kind) const
{
    return kind == ChecklistKind::Packages ? packageRows : checklistRows;
}

ChecklistTableSizes ChecklistTableSizesOf(const CFileCheckList *checklist, const CFilePackage *package)
{
    return {checklist ? checklist->CheckList()->GetRowCount() : 0,
            package ? package->Package()->GetRowCount() : 0};
}
