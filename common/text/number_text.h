#pragma once

#include <QString>

// The decimal number of text (blanks around it allowed), or -1 when text is not a whole number
// that fits an int. Note that "-1" itself also gives -1.
int ParseInt(const QString &text);

// value in decimal, padded with leading zeros to at least width digits ("007" for 7 and 3).
QString IntToPaddedString(int value, int width);
