#pragma once

#include "agent/engine/scan/found_file.h"

#include <QString>

class CTable;
struct ScanContext;

// The kinds of finding (GUBUN).
inline constexpr QLatin1StringView kKindChecklist("1");
inline constexpr QLatin1StringView kKindUserProgram("2");
inline constexpr QLatin1StringView kKindFont("9");

// Appends the finding of row of source (the "#CHECKLIST" table of the software, font or user
// checklist) as a row of kind, and posts it to the target (an InspectEventFinding with the SHA-1 text). The
// checklist supplies every cell it has; the found file gives PATH, CREATE_DATE and INSTALL_DATE;
// SERIAL_NO is the registry value named by REG_PATH. productName is the file's product name (""
// when it has none): a package product's remark is "패키지". With the skip-duplicates option nothing
// is added when a row of the same kind, DB_ID, DISP_PRODUCT and PRICE exists. Worker thread.
void AddFinding(const ScanContext &context, int row, const CTable &source, QLatin1StringView kind,
                const QString &productName, const FoundFile &found);
