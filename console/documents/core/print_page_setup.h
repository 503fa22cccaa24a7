#pragma once

#include "console/shell/core/page_setup.h"

class ProfileFile;

// The page setup that the printing keeps while property.ini has none: kDefaultMarginMillimetres on
// every side, no header and no footer.
PageSetup DefaultPageSetup();

// Whether the six values of a and b are the same texts.
bool SamePageSetup(const PageSetup &a, const PageSetup &b);

enum class PageSetupSave { Unchanged, Written, Failed };

// Keeps the page setup the user changed from before to after in section "Print" of property: when
// any of the six values changed, all six are written (each margin as MarginProfileText, the header
// and the footer as typed); when none changed, nothing is written and the file is not created.
// Failed when a value could not be written (the file keeps what was written before the failure).
PageSetupSave SavePageSetup(ProfileFile &property, const PageSetup &before, const PageSetup &after);
