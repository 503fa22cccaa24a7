#pragma once

#include "common/datafile/finding_row.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The rows the outside font checker program sends (WM_COPYDATA on Windows): text in code page 949
// up to the first zero byte, "'" removed, five fields separated by "," (f0 the type, f1 the remark,
// f2 the font name, f3 the font file, f4 the rights holder).

// The last-access date of a file of the inspected system by its Windows path ("" when unknown).
using AccessedDateLookup = std::function<QString(const QString &windowsPath)>;

// The finding for the result list: a row of kind "9" in the Fonts folder under windowsFolder;
// empty unless the payload holds exactly five fields. Every field is flattened.
std::optional<FindingRow> BuildFontCheckerFinding(const QByteArray &payload, const QString &windowsFolder,
                                                  const AccessedDateLookup &accessedDate);
