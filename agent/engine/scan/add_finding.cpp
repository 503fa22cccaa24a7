#include "agent/engine/scan/add_finding.h"

#include "agent/engine/scan/run_findings.h"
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

} // namespace

void AddFinding(const ScanContext &context, int row, const CTable &source, QLatin1StringView kind,
                const QString &productName, const FoundFile &found)
{
    const auto cell = [&](const QString &column) { return sourceCell(source, row, column); };
    FindingRow finding;
    finding.gubun = kind;
    finding.dbId = cell(u"DB_ID"_s);
    finding.dispProduct = cell(u"DISP_PRODUCT"_s);
    finding.price = cell(u"PRICE"_s);
    if (context.state.Options().skipDuplicates
        && context.state.Duplicates().HasEqualFinding(*context.state.File()->SwList(), finding))
        return;

    finding.company = cell(u"COMPANY"_s);
    finding.product = cell(u"PRODUCT"_s);
    finding.version = cell(u"VERSION"_s);
    finding.originalFile = cell(u"ORIGINAL_FILE"_s);
    finding.exeFile = cell(u"EXE_FILE"_s);
    finding.dispCompany = cell(u"DISP_COMPANY"_s);
    finding.path = found.folder;
    finding.createDate = found.accessDate;
    finding.serialNo = ReadRegistryPath(context.system.GetRegistry(), cell(u"REG_PATH"_s));
    finding.swType = cell(u"SW_TYPE"_s);
    finding.grpId = cell(u"GRP_ID"_s);
    finding.grpName = cell(u"GRP_NAME"_s);
    finding.grpSeq = cell(u"GRP_SEQ"_s);
    finding.etc = remark(context, productName, finding.swType);
    finding.installDate = found.installDate;
    finding.reg = linkCell(source, row, u"REG"_s);
    finding.web = linkCell(source, row, u"WEB"_s);
    finding.lic = linkCell(source, row, u"LIC"_s);
    AddRunFinding(context.state, finding, found.sha1);
}
