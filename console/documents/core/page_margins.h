#pragma once

#include <QMarginsF>
#include <QString>

struct PageSetup;

// The margins of the page setup, kept as inches in text ("%.5f", as ReadPageSetup gives them), in
// millimetres. A text that is not a number reads as kDefaultMarginMillimetres.
double MarginMillimetres(const QString &inches);

// The margin as property.ini keeps it: its millimetres as "%.0f" ("0.98425" gives "25").
QString MarginProfileText(const QString &inches);

// The text of a margin that the user set to millimetres: inches itself when it shows as those
// millimetres already (so that a margin left alone stays unchanged), else the millimetres in inches.
QString EditedMarginText(const QString &inches, int millimetres);

// The four margins of setup in millimetres (left, top, right, bottom), for QPageLayout.
QMarginsF PageMarginsMillimetres(const PageSetup &setup);
