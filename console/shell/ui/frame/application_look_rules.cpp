/*
 * Holds the fixed table of looks and the rules for reading it, without touching the application or
 * its settings. Any id is first normalised into the command range, and the result is used as an
 * index into the table, so lookups cannot miss.
 */
#include "console/shell/ui/frame/application_look_rules.h"

namespace {

constexpr char16_t kWindowsStyle[] = u"Windows";
constexpr char16_t kFusionStyle[] = u"Fusion";

// Must hold one row for each id from kFirstLookCommand to kLastLookCommand, in order and without
// gaps, because LookEntryOf finds rows by position. Rows 211-214 have no menu text and borrow the
// Office 2007 palette in force.
const QList<LookEntry> kLooks = {
    {205, u"Windows 2000(&2)", kWindowsStyle, LookPalette::Classic, false},
    {206, u"Office XP(&X)", kFusionStyle, LookPalette::OfficeXp, false},
    {207, u"Windows XP(&W)", kWindowsStyle, LookPalette::WindowsXp, false},
    {208, u"Office 2003(&3)", kFusionStyle, LookPalette::Office2003, false},
    {209, u"Visual Studio 200&5", kFusionStyle, LookPalette::VisualStudio2005, false},
    {210, u"Visual Studio 200&8", kFusionStyle, LookPalette::VisualStudio2008, false},
    {211, u"", kFusionStyle, LookPalette::Office2007Blue, true},
    {212, u"", kFusionStyle, LookPalette::Office2007Blue, true},
    {213, u"", kFusionStyle, LookPalette::Office2007Blue, true},
    {214, u"", kFusionStyle, LookPalette::Office2007Blue, true},
    {215, u"파랑 스타일(&B)", kFusionStyle, LookPalette::Office2007Blue, false},
    {216, u"검정 스타일(&L)", kFusionStyle, LookPalette::Office2007Black, false},
    {217, u"은색 스타일(&S)", kFusionStyle, LookPalette::Office2007Silver, false},
    {218, u"바다색 스타일(&A)", kFusionStyle, LookPalette::Office2007Aqua, false},
    {219, u"Windows 7(&D)", kFusionStyle, LookPalette::Windows7, false},
};

} // namespace

int NormalisedLook(int id)
{
    return id >= kFirstLookCommand && id <= kLastLookCommand ? id : kDefaultLook;
}

const LookEntry &LookEntryOf(int id)
{
    // Id 217 gives index 12, the silver look; id 300 is normalised to 216 and gives index 11.
    return kLooks[NormalisedLook(id) - kFirstLookCommand];
}

const QList<LookEntry> &LookEntries()
{
    return kLooks;
}

LookPalette ResolveLookPalette(int id, LookPalette office2007InForce)
{
    const LookEntry &look = LookEntryOf(id);
    // With silver in force, look 212 resolves to silver, while 219 still resolves to Windows7.
    return look.keepsOffice2007Palette ? office2007InForce : look.palette;
}

// Tells which palettes may be remembered as the one in force; a new Office 2007 palette has to be
// added here too.
bool IsOffice2007Palette(LookPalette palette)
{
    switch (palette) {
    case LookPalette::Office2007Blue:
    case LookPalette::Office2007Black:
    case LookPalette::Office2007Silver:
    case LookPalette::Office2007Aqua:
        return true;
    default:
        return false;
    }
}
