#include "console/shell/core/page_setup.h"

#include "common/platform/profile_file.h"

#include <QFileInfo>

namespace {

constexpr double kMillimetresPerCentimetre = 10.0;
constexpr double kCentimetresPerInch = 2.54;

QString readMargin(const ProfileFile &property, const char16_t *key)
{
    return MillimetresToInchesText(property.ReadInt(kPrintSection, key, kDefaultMarginMillimetres));
}

QString readText(const ProfileFile &property, const char16_t *key)
{
    return property.ReadString(kPrintSection, key, u"", kPageTextBuffer);
}

} // namespace

std::optional<PageSetup> ReadPageSetup(const ProfileFile &property)
{
    if (!QFileInfo::exists(property.Path()))
        return std::nullopt;
    return PageSetup{readMargin(property, kMarginTopKey),  readMargin(property, kMarginBottomKey),
                     readMargin(property, kMarginLeftKey), readMargin(property, kMarginRightKey),
                     readText(property, kFooterKey),       readText(property, kHeaderKey)};
}

QString MillimetresToInchesText(int millimetres)
{
    return QString::asprintf("%.5f", millimetres / kMillimetresPerCentimetre / kCentimetresPerInch);
}
