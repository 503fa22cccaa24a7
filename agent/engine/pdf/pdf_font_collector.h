#pragma once

#include <QString>

#include <set>

class QPDF;

// Adds to names the name (PdfFontName) of every font that the pages of pdf use: the fonts of each
// page's resources (inherited from the page tree where the page has none), of the form XObjects
// they draw, at any depth, and of the resources of Type3 fonts. A Type0 font is named after its
// descendant font. Each object is visited once, so cycles of XObjects end. Throws what qpdf throws
// on a damaged object; names then keeps what was found before.
void CollectPdfFontNames(QPDF &pdf, std::set<QString> &names);
