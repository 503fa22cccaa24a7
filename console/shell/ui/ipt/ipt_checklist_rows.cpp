#include "console/shell/ui/ipt/ipt_checklist_rows.h"

#include "common/table/table.h"

namespace {

const QString kNoValue = QStringLiteral("-");
const QString kOperatingSystemRemark = QStringLiteral("OS");
// SW_TYPE of a program free for persons only, and the remark the scan gives it.
const QString kConditionalSwType = QStringLiteral("4");
const QString kConditionalRemark = QStringLiteral("기업유료/개인무료");

// REG, WEB and LIC: the lists write "NULL" in either spelling for nothing.
QString withoutNull(const QString &value)
{
    return value == u"NULL" || value == u"null" ? kNoValue : value;
}

QString remarkOf(const QString &swType, ChecklistKind kind)
{
    if (kind == ChecklistKind::OperatingSystems)
        return kOperatingSystemRemark;
    return swType == kConditionalSwType ? kConditionalRemark : kNoValue;
}

bool isSameProgram(const FindingRow &finding, const FindingRow &added)
{
    return finding.gubun == added.gubun
           && finding.dispCompany.compare(added.dispCompany, Qt::CaseInsensitive) == 0
           && finding.dispProduct.compare(added.dispProduct, Qt::CaseInsensitive) == 0;
}

bool hasProgram(const CTableMulti &findings, const FindingRow &added)
{
    for (int row = 0; row < findings.GetRowCount(); ++row) {
        const std::optional<FindingRow> finding = FindingAt(findings, row);
        if (finding && isSameProgram(*finding, added))
            return true;
    }
    return false;
}

} // namespace

bool CanAddToInspection(ChecklistKind kind)
{
    return kind == ChecklistKind::Programs || kind == ChecklistKind::OperatingSystems;
}

std::optional<FindingRow> FindingFromChecklist(const CTableMulti &checklist, int row, ChecklistKind kind)
{
    if (row < 0 || row >= checklist.GetRowCount())
        return std::nullopt;
    const auto cell = [&checklist, row](const char16_t *column) {
        return checklist.GetValue(row, QString::fromUtf16(column));
    };
    FindingRow finding;
    finding.gubun = QString::fromUtf16(kChecklistFindingGubun);
    finding.dbId = cell(u"DB_ID");
    finding.company = cell(u"COMPANY");
    finding.product = cell(u"PRODUCT");
    finding.version = cell(u"VERSION");
    finding.originalFile = cell(u"ORIGINAL_FILE");
    finding.exeFile = cell(u"EXE_FILE");
    finding.dispCompany = cell(u"DISP_COMPANY");
    finding.dispProduct = cell(u"DISP_PRODUCT");
    finding.price = cell(u"PRICE");
    finding.swType = cell(u"SW_TYPE");
    finding.grpId = cell(u"GRP_ID");
    finding.grpName = cell(u"GRP_NAME");
    finding.grpSeq = cell(u"GRP_SEQ");
    finding.etc = remarkOf(finding.swType, kind);
    finding.reg = withoutNull(cell(u"REG"));
    finding.web = withoutNull(cell(u"WEB"));
    finding.lic = withoutNull(cell(u"LIC"));
    return finding.Flattened();
}

ChecklistFindingsAdded AddChecklistFindings(CTableMulti &findings, const CTableMulti &checklist,
                                            ChecklistKind kind, const QList<int> &positions)
{
    ChecklistFindingsAdded added;
    for (const int position : positions) {
        const std::optional<FindingRow> finding = FindingFromChecklist(checklist, position, kind);
        if (finding && hasProgram(findings, *finding)) {
            added.alreadyFound.append(finding->dispProduct);
            continue;
        }
        const int row = finding ? AppendFinding(findings, *finding) : -1;
        if (row >= 0)
            added.addedRows.append(row);
        else
            ++added.notAdded;
    }
    return added;
}
