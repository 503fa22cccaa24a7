/*
 * Applies a look to the whole application and remembers it. Apply takes a command id, gets its
 * entry from the rules, sets the Qt style, then a palette, and stores the id in QSettings.
 * Palettes are either the current style's own or built from five colours per look. The object also
 * remembers the last Office 2007 palette, which some looks borrow.
 */
#include "console/shell/ui/frame/application_look.h"

#include <QApplication>
#include <QPalette>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

namespace {

QString lookKey()
{
    return QString::fromUtf16(kApplicationLookKey);
}

// The colours that set a look apart; the others follow from them.
struct LookColours
{
    QColor window;
    QColor windowText;
    QColor button;
    QColor highlight;
    QColor highlightedText;
};

// Classic and WindowsXp have no colours here and yield invalid ones; PaletteOf handles both before
// calling this.
LookColours coloursOf(LookPalette palette)
{
    switch (palette) {
    case LookPalette::OfficeXp:
        return {QColor(0xF0, 0xEE, 0xE8), Qt::black, QColor(0xF7, 0xF6, 0xF3), QColor(0xB6, 0xBD, 0xD2),
                Qt::black};
    case LookPalette::Office2003:
        return {QColor(0xD8, 0xE5, 0xF8), Qt::black, QColor(0xC3, 0xDA, 0xF9), QColor(0xFF, 0xD5, 0x91),
                Qt::black};
    case LookPalette::VisualStudio2005:
        return {QColor(0xEE, 0xED, 0xE5), Qt::black, QColor(0xF3, 0xF2, 0xEC), QColor(0xC1, 0xD2, 0xEE),
                Qt::black};
    case LookPalette::VisualStudio2008:
        return {QColor(0xE9, 0xEC, 0xFA), Qt::black, QColor(0xF0, 0xF2, 0xFB), QColor(0xC1, 0xD2, 0xEE),
                Qt::black};
    case LookPalette::Office2007Blue:
        return {QColor(0xBF, 0xDB, 0xFF), QColor(0x15, 0x42, 0x8B), QColor(0xD6, 0xE7, 0xFF),
                QColor(0xFF, 0xD9, 0x8E), Qt::black};
    case LookPalette::Office2007Black:
        return {QColor(0x53, 0x53, 0x53), Qt::white, QColor(0x6A, 0x6A, 0x6A), QColor(0xF9, 0xC6, 0x5A),
                Qt::black};
    case LookPalette::Office2007Silver:
        return {QColor(0xD0, 0xD4, 0xDD), QColor(0x3B, 0x3B, 0x3B), QColor(0xE2, 0xE6, 0xED),
                QColor(0xFF, 0xD9, 0x8E), Qt::black};
    case LookPalette::Office2007Aqua:
        return {QColor(0xB4, 0xCF, 0xE0), QColor(0x1E, 0x3C, 0x50), QColor(0xD2, 0xE4, 0xEE),
                QColor(0xFF, 0xD9, 0x8E), Qt::black};
    case LookPalette::Windows7:
        return {QColor(0xF0, 0xF0, 0xF0), Qt::black, QColor(0xE5, 0xE5, 0xE5), QColor(0x33, 0x99, 0xFF),
                Qt::white};
    case LookPalette::Classic:
    case LookPalette::WindowsXp:
        break;
    }
    return {};
}

QPalette paletteFrom(const LookColours &colours)
{
    // This constructor derives the remaining shades from the button and window colours; the roles
    // set below then replace its choices.
    QPalette palette(colours.button, colours.window);
    palette.setColor(QPalette::WindowText, colours.windowText);
    palette.setColor(QPalette::ButtonText, colours.windowText);
    // Base and Text are fixed as black on white whatever the look, so Office2007Black, with white
    // window text on dark grey, keeps readable lists and edit fields.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, colours.button);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, colours.highlight);
    palette.setColor(QPalette::HighlightedText, colours.highlightedText);
    return palette;
}

} // namespace

int ApplicationLook::StoredLook()
{
    // Text that is no number converts to 0, which lies outside the look range and so becomes
    // kDefaultLook.
    return NormalisedLook(QSettings().value(lookKey(), kDefaultLook).toInt());
}

QPalette ApplicationLook::PaletteOf(LookPalette palette)
{
    // The answer depends on the style active at the time of the call, so the look's style has to
    // be set first.
    if (palette == LookPalette::Classic || palette == LookPalette::WindowsXp)
        return QApplication::style()->standardPalette();
    return paletteFrom(coloursOf(palette));
}

int ApplicationLook::Apply(int id)
{
    const LookEntry &look = LookEntryOf(id);
    // Only looks with an Office 2007 palette of their own change the memory. After 216 (black),
    // look 212 shows black, even with 219 in between; on a fresh object 212 shows blue.
    if (IsOffice2007Palette(look.palette) && !look.keepsOffice2007Palette)
        m_office2007 = look.palette;
    // create returns null for a style this Qt lacks; the current style then stays and only the
    // palette changes. setStyle takes ownership.
    if (QStyle *style = QStyleFactory::create(QString::fromUtf16(look.styleName)))
        QApplication::setStyle(style);
    QApplication::setPalette(PaletteOf(ResolveLookPalette(look.id, m_office2007)));
    // The entry's id, not the argument, so an out-of-range request is stored as kDefaultLook.
    m_current = look.id;
    QSettings().setValue(lookKey(), m_current);
    return m_current;
}
