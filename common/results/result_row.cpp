#include "common/results/result_row.h"

#include "common/table/table.h"
#include "common/text/number_text.h"
#include "common/text/split_string.h"

#include <algorithm>

namespace {

constexpr int kMinimumFieldCount = 19;
constexpr int kFullFieldCount = 22;
constexpr int kNumberDigits = 3;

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

QString etcText(const QString &etc)
{
    return etc == kNoValue ? QString() : etc;
}

} // namespace

QStringList ResultListCells(const QString &number, const FindingCells &cells, ResultRowSource source)
{
    return {number,          cells.gubun,      SwTypeText(cells.swType, source), cells.company, cells.product,
            cells.serial,    cells.installDate, cells.createDate, cells.exeFile, cells.path,
            etcText(cells.etc), cells.lic,      cells.reg};
}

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

ResultRow BuildStoredResultRow(const CTableMulti &swList, int row)
{
    const auto cell = [&](const char16_t *column) { return swList.GetValue(row, QString::fromUtf16(column)); };
    const FindingCells cells{cell(u"GUBUN"),        cell(u"SW_TYPE"),     cell(u"DISP_COMPANY"), cell(u"DISP_PRODUCT"),
                             cell(u"SERIAL_NO"),    cell(u"INSTALL_DATE"), cell(u"CREATE_DATE"), cell(u"EXE_FILE"),
                             cell(u"PATH"),         cell(u"ETC"),          cell(u"LIC"),         cell(u"REG")};
    const QString number = ResultRowNumber(row + 1, swList.GetRowCount());
    return ResultRow{ResultListCells(number, cells, ResultRowSource::Stored), cell(u"WEB")};
}
