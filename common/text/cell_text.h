#pragma once

#include <QString>

// TAB, CR and LF become a blank, so the text fits in one cell of a data-file row.
QString FlattenLineBreaks(const QString &text);

// A cell built from outside text: flattened, and "-" when empty, as rows read from files hold it.
QString FlattenCell(const QString &text);

// Compares two texts without regard to case: 0 when equal, else negative or positive.
int CompareText(const QString &a, const QString &b);
