#pragma once

#include "console/shell/ui/frame/application_look_rules.h"

class QPalette;

// Shows the looks of application_look_rules.h in every window of the application (its style and
// palette) and keeps the chosen one in the application's QSettings. GUI thread.
class ApplicationLook
{
public:
    // The look stored in QSettings, normalised (kDefaultLook when none is stored).
    static int StoredLook();
    // The palette of a look, built over the style's standard palette.
    static QPalette PaletteOf(LookPalette palette);

    // Shows NormalisedLook(id) and stores it; returns that id.
    int Apply(int id);
    int Current() const { return m_current; }

private:
    int m_current = kDefaultLook;
    // What the Office 2007 looks without a palette of their own show.
    LookPalette m_office2007 = LookPalette::Office2007Blue;
};
