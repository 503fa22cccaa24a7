/*
 * Builds the operating system's own finding from the registry, the Windows folder and the software
 * checklist, then hands it to AddRunFinding, which stores and posts it. The name read from the
 * registry is both the displayed product and the key of the price lookup, so a change to its
 * spelling also changes which checklist row matches.
 */
#include "agent/engine/scan/os_row.h"

#include "agent/engine/scan/run_findings.h"
#include "agent/engine/scan/scan_context.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/system/target_system.h"
#include "agent/engine/util/file_dates.h"
#include "agent/engine/util/os_name.h"

namespace {

using namespace Qt::StringLiterals;

struct ChecklistPrice
{
    QString dbId = u"0"_s;
    QString price = u"0"_s;
};

ChecklistPrice findOsPrice(const CFileCheckList *checklist, const QString &osName)
{
    ChecklistPrice found;
    if (!checklist)
        return found;
    const CTableMulti &table = *checklist->CheckList();
    for (int row = 0; row < table.GetRowCount(); ++row) {
        if (table.GetValue(row, u"PRODUCT"_s) == osName)
            return {table.GetValue(row, u"DB_ID"_s), table.GetValue(row, u"PRICE"_s)};
    }
    return found;
}

} // namespace

void AddOperatingSystemRow(const ScanContext &context)
{
    const Registry &registry = context.system.GetRegistry();
    const QString osName = GetOsName(registry);
    const QString serial = GetProductId(registry);
    const QString windowsFolder = context.state.WindowsFolder();
    const std::optional<FolderEntry> folder = context.system.FindEntry(windowsFolder);
    // Without an entry for the folder both dates stay empty and are stored as "-".
    const QString accessDate = folder ? GetFileAccessedDate(*folder) : QString();
    const QString createdDate = folder ? GetFileCreatedDate(*folder) : QString();
    const ChecklistPrice price = findOsPrice(context.files.checklist.get(), osName);

    const QString company = u"Microsoft Corp."_s;
    FindingRow finding;
    finding.gubun = u"1"_s;
    finding.dbId = price.dbId;
    finding.company = company;
    finding.product = u"Windows"_s;
    finding.dispCompany = company;
    finding.dispProduct = osName;
    finding.price = price.price;
    finding.path = windowsFolder;
    finding.createDate = accessDate;
    finding.serialNo = serial;
    finding.swType = u"0"_s;
    finding.etc = u"OS"_s;
    finding.installDate = createdDate;
    // nullopt marks the bare row; "" would mean a file whose hash was not computed. A refused row
    // is only logged, and the run goes on.
    AddRunFinding(context.state, finding, std::nullopt);
}
