#include "console/documents/core/print_page_setup.h"

#include "common/platform/profile_file.h"
#include "console/documents/core/page_margins.h"

#include <array>
#include <utility>

PageSetup DefaultPageSetup()
{
    const QString margin = MillimetresToInchesText(kDefaultMarginMillimetres);
    return {margin, margin, margin, margin, {}, {}};
}

bool SamePageSetup(const PageSetup &a, const PageSetup &b)
{
    return a.marginTop == b.marginTop && a.marginBottom == b.marginBottom && a.marginLeft == b.marginLeft
           && a.marginRight == b.marginRight && a.footer == b.footer && a.header == b.header;
}

PageSetupSave SavePageSetup(ProfileFile &property, const PageSetup &before, const PageSetup &after)
{
    if (SamePageSetup(before, after))
        return PageSetupSave::Unchanged;
    const auto values = std::to_array<std::pair<const char16_t *, QString>>({
        {kMarginTopKey, MarginProfileText(after.marginTop)},
        {kMarginBottomKey, MarginProfileText(after.marginBottom)},
        {kMarginLeftKey, MarginProfileText(after.marginLeft)},
        {kMarginRightKey, MarginProfileText(after.marginRight)},
        {kFooterKey, after.footer},
        {kHeaderKey, after.header},
    });
    for (const auto &[key, value] : values) {
        if (!property.Write(kPrintSection, key, value))
            return PageSetupSave::Failed;
    }
    return PageSetupSave::Written;
}
