#pragma once

#include <QString>

#include <optional>

class ProfileFile;

// Keys of section "Print" of property.ini; the report printing uses the same names.
inline constexpr char16_t kMarginTopKey[] = u"margin_top";
inline constexpr char16_t kMarginBottomKey[] = u"margin_bottom";
inline constexpr char16_t kMarginLeftKey[] = u"margin_left";
inline constexpr char16_t kMarginRightKey[] = u"margin_right";
inline constexpr char16_t kFooterKey[] = u"footer";
inline constexpr char16_t kHeaderKey[] = u"header";

// A margin key that is missing gives this many millimetres.
inline constexpr int kDefaultMarginMillimetres = 19;
// The footer and header are read into a buffer of this many characters (terminator included).
inline constexpr int kPageTextBuffer = 400;

// The console's print margins and page texts as the report printing takes them: each margin in
// inches as "%.5f", the footer and the header as written in property.ini.
struct PageSetup
{
    QString marginTop;
    QString marginBottom;
    QString marginLeft;
    QString marginRight;
    QString footer;
    QString header;
};

// The page setup of section "Print" of property; std::nullopt when the file does not exist (the
// printing then keeps its own setup).
std::optional<PageSetup> ReadPageSetup(const ProfileFile &property);

// millimetres in inches as "%.5f" (kDefaultMarginMillimetres gives "0.74803").
QString MillimetresToInchesText(int millimetres);
