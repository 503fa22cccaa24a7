/*
 * Rounds first and groups the digits afterwards, so a carry such as 999.5 to 1000 still gets its
 * separator.
 */
#include "common/report/format_thousands.h"

#include <cmath>

namespace {

constexpr qsizetype kGroupSize = 3;
constexpr QChar kGroupSeparator = u',';
constexpr QChar kMinusSign = u'-';

} // namespace

QString FormatThousands(double value)
{
    const double whole = std::isfinite(value) ? std::round(value) : 0.0;
    QString digits = QString::number(std::fabs(whole), 'f', 0);
    for (qsizetype at = digits.size() - kGroupSize; at > 0; at -= kGroupSize)
        digits.insert(at, kGroupSeparator);
    // Testing the rounded value keeps -0.4 from showing as "-0", because -0.0 is not below zero.
    return whole < 0 ? kMinusSign + digits : digits;
}
