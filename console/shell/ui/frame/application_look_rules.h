#pragma once

#include <QList>

// The console's looks (commands 205-219): each is a Qt style and a palette. The chosen look is kept
// in the application's settings as kApplicationLookKey and comes back at the next start.

inline constexpr char16_t kApplicationLookKey[] = u"ApplicationLook";

inline constexpr int kFirstLookCommand = 205;
inline constexpr int kLastLookCommand = 219;
// The look of a first start, and of a stored id outside kFirstLookCommand..kLastLookCommand.
inline constexpr int kDefaultLook = 216;

enum class LookPalette {
    Classic, // the style's own palette
    OfficeXp,
    WindowsXp,
    Office2003,
    VisualStudio2005,
    VisualStudio2008,
    Office2007Blue,
    Office2007Black,
    Office2007Silver,
    Office2007Aqua,
    Windows7,
};

struct LookEntry
{
    int id;
    const char16_t *menuText;  // empty: the look has no menu entry
    const char16_t *styleName; // a QStyleFactory key
    // The look's palette; for the Office 2007 looks without a style of their own (211-214) the
    // Office 2007 palette in force.
    LookPalette palette;
    bool keepsOffice2007Palette;
};

// id when it is a look, else kDefaultLook.
int NormalisedLook(int id);
// The entry of NormalisedLook(id).
const LookEntry &LookEntryOf(int id);
// Every look, by id.
const QList<LookEntry> &LookEntries();

// The palette that look id shows when office2007InForce is the Office 2007 palette shown last.
LookPalette ResolveLookPalette(int id, LookPalette office2007InForce);
bool IsOffice2007Palette(LookPalette palette);
