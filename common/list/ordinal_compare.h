#pragma once

#include <QStringView>

// Compares two texts by their UTF-16 code units, the order a 16-bit wcscmp gives: case counts,
// "Z" comes before "a", and a character outside the Basic Multilingual Plane (a surrogate pair)
// comes before U+E000..U+FFFF. Negative when a comes first, 0 when equal, positive when b does.
int CompareOrdinal(QStringView a, QStringView b);
