#include "console/documents/core/page_margins.h"

#include "console/shell/core/page_setup.h"

#include <cmath>

namespace {

constexpr double kMillimetresPerInch = 25.4;

} // namespace

double MarginMillimetres(const QString &inches)
{
    bool isNumber = false;
    const double value = inches.toDouble(&isNumber);
    return isNumber ? value * kMillimetresPerInch : kDefaultMarginMillimetres;
}

QString MarginProfileText(const QString &inches)
{
    return QString::asprintf("%.0f", MarginMillimetres(inches));
}

QString EditedMarginText(const QString &inches, int millimetres)
{
    if (std::lround(MarginMillimetres(inches)) == millimetres)
        return inches;
    return MillimetresToInchesText(millimetres);
}

QMarginsF PageMarginsMillimetres(const PageSetup &setup)
{
    return {MarginMillimetres(setup.marginLeft), MarginMillimetres(setup.marginTop),
            MarginMillimetres(setup.marginRight), MarginMillimetres(setup.marginBottom)};
}
