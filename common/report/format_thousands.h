#pragma once

#include <QString>

// value rounded to a whole number (halves away from zero), in decimal digits with a "," before
// every group of three counted from the right and a leading "-" when it is negative:
// 1234567 "1,234,567", -1200 "-1,200", 999.5 "1,000", -0.4 "0". A value that is not finite gives "0".
QString FormatThousands(double value);
