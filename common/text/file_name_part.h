#pragma once

#include <QString>

// text as a part of a file name: characters that a file name on Windows or here cannot hold
// (separators, ":", "*", "?", "\"", "<", ">", "|", control characters) become "_", blanks and dots
// at either end are dropped; "_" when nothing is left.
QString SanitiseFileNamePart(const QString &text);
