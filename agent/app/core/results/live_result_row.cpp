#include "agent/app/core/results/live_result_row.h"

#include "agent/engine/scan/scan_messages.h"
#include "common/text/split_string.h"

namespace {

constexpr int kMinimumFieldCount = 19;
constexpr int kFullFieldCount = 22;

// Field positions in a #SWLIST row.
enum SwListField {
    kFieldGubun = 0,
    kFieldExeFile = 6,
    kFieldDispCompany = 7,
    kFieldDispProduct = 8,
    kFieldPath = 10,
    kFieldCreateDate = 11,
    kFieldSerialNo = 12,
    kFieldSwType = 13,
    kFieldEtc = 17,
    kFieldInstallDate = 18,
    kFieldReg = 19,
    kFieldLic = 21,
};

const QString kNoValue = QStringLiteral("-");

} // namespace

std::optional<ResultRow> BuildLiveResultRow(const QString &findingText, int rowIndex)
{
    const qsizetype mark = findingText.indexOf(kFindingSeparator);
    const QString row = mark < 0 ? findingText : findingText.mid(mark + kFindingSeparator.size());
    const QStringList fields = SplitString(row, QStringLiteral("\t"));
    if (fields.size() < kMinimumFieldCount)
        return std::nullopt;
    const bool full = fields.size() >= kFullFieldCount;
    const FindingCells cells{fields[kFieldGubun],      fields[kFieldSwType],     fields[kFieldDispCompany],
                             fields[kFieldDispProduct], fields[kFieldSerialNo],   fields[kFieldInstallDate],
                             fields[kFieldCreateDate], fields[kFieldExeFile],    fields[kFieldPath],
                             fields[kFieldEtc],        full ? fields[kFieldLic] : kNoValue,
                             full ? fields[kFieldReg] : kNoValue};
    return ResultRow{ResultListCells(ResultRowNumber(rowIndex + 1, rowIndex + 1), cells, ResultRowSource::Live), QString()};
}
