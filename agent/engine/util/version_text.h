#pragma once

#include <QString>

// The major part of a version text: what precedes its first "." or "," with blanks around it
// dropped ("7.0.0.12" and "7, 0, 0, 12" give "7"); a text without either is returned trimmed
// ("2024"), so "-" (no version) stays "-".
QString GetMajorVersionText(const QString &version);
