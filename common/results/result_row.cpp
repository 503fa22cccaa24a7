#include "common/results/result_row.h"

#include "common/datafile/finding_row.h"
#include "common/table/table.h"
#include "common/text/number_text.h"

#include <algorithm>

namespace {

constexpr int kNumberDigits = 3;

const QString kNoValue = QStringLiteral("-");

QString etcText(const QString &etc)
{
    return etc == kNoValue ? QString() : etc;
}

QStringList listCells(const QString &number, const FindingRow &finding, ResultRowSource source)
{
    return {number,
            finding.gubun,
            SwTypeText(finding.swType, source),
            finding.dispCompany,
            finding.dispProduct,
            finding.serialNo,
            finding.installDate,
            finding.createDate,
            finding.exeFile,
            finding.path,
            etcText(finding.etc),
            finding.lic,
            finding.reg};
}

} // namespace

QString ResultRowNumber(int number, int rowCount)
{
    const int digits = static_cast<int>(QString::number(rowCount).size());
    return IntToPaddedString(number, std::max(kNumberDigits, digits));
}

QString SwTypeText(const QString &swType, ResultRowSource source)
{
    static const QString kTexts[] = {QStringLiteral("상용"), QStringLiteral("쉐어"), QStringLiteral("프리"),
                                     QStringLiteral("폰트"), QStringLiteral("Conditional")};
    if (swType.size() == 1 && swType[0] >= u'0' && swType[0] <= u'4')
        return kTexts[swType[0].unicode() - u'0'];
    if (source == ResultRowSource::Live && swType == u"8")
        return kTexts[3];
    return swType;
}

ResultRow BuildLiveResultRow(const FindingRow &finding, int rowIndex)
{
    return ResultRow{listCells(ResultRowNumber(rowIndex + 1, rowIndex + 1), finding, ResultRowSource::Live),
                     QString()};
}

ResultRow BuildStoredResultRow(const CTableMulti &swList, int row)
{
    const FindingRow finding = FindingAt(swList, row).value_or(FindingRow());
    const QString number = ResultRowNumber(row + 1, swList.GetRowCount());
    return ResultRow{listCells(number, finding, ResultRowSource::Stored), finding.web};
}
