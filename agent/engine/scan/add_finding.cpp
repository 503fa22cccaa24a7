#include "agent/engine/scan/add_finding.h"

#include "agent/engine/scan/scan_context.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/system/registry_path.h"
#include "agent/engine/system/target_system.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"

namespace {

using namespace Qt::StringLiterals;

// A cell of the source row; "-" for a column the source does not have (the user checklist has no
// REG, WEB or LIC).
QString sourceCell(const CTable &source, int row, const QString &column)
{
    return source.FindColumn(column) < 0 ? u"-"_s : source.GetValue(row, column);
}

// REG, WEB and LIC: "NULL" in any of the two spellings the lists use stands for nothing.
QString linkCell(const CTable &source, int row, const QString &column)
{
    const QString value = sourceCell(source, row, column);
    return value == u"NULL"_s || value == u"null"_s ? u"-"_s : value;
}

QString remark(const ScanContext &context, const QString &productName, const QString &swType)
{
    if (IsPackageProduct(context.files.package.get(), productName))
        return u"패키지"_s;
    return swType == u"4"_s ? u"기업유료/개인무료"_s : u"-"_s;
}

bool hasEqualFinding(const CTable &findings, QLatin1StringView kind, const QString &dbId, const QString &dispProduct,
                     const QString &price)
{
    for (int index = 0; index < findings.GetRowCount(); ++index) {
        const QStringList &cells = *findings.GetRow(index);
        if (cells[0] == kind && cells[1] == dbId && cells[8] == dispProduct && cells[9] == price)
            return true;
    }
    return false;
}

} // namespace

void AddFinding(const ScanContext &context, int row, const CTable &source, QLatin1StringView kind,
                const QString &productName, const FoundFile &found)
{
    const auto cell = [&](const QString &column) { return sourceCell(source, row, column); };
    const QString dbId = cell(u"DB_ID"_s);
    const QString dispProduct = cell(u"DISP_PRODUCT"_s);
    const QString price = cell(u"PRICE"_s);
    if (context.state.Options().skipDuplicates
        && hasEqualFinding(*context.state.File()->SwList(), kind, dbId, dispProduct, price))
        return;

    const QString swType = cell(u"SW_TYPE"_s);
    const std::optional<QString> rowText = InsertFindingRow(
        context.state,
        {kind, dbId, cell(u"COMPANY"_s), cell(u"PRODUCT"_s), cell(u"VERSION"_s), cell(u"ORIGINAL_FILE"_s),
         cell(u"EXE_FILE"_s), cell(u"DISP_COMPANY"_s), dispProduct, price, found.folder, found.accessDate,
         ReadRegistryPath(context.system.GetRegistry(), cell(u"REG_PATH"_s)), swType, cell(u"GRP_ID"_s),
         cell(u"GRP_NAME"_s), cell(u"GRP_SEQ"_s), remark(context, productName, swType), found.installDate,
         linkCell(source, row, u"REG"_s), linkCell(source, row, u"WEB"_s), linkCell(source, row, u"LIC"_s)});
    if (rowText)
        context.state.PostFinding(found.sha1, *rowText);
}
