#pragma once

#include <QString>

#include <memory>

class CFileRST;
class CFileTLS;

// The "#HEADER" text of a result made from totals.
inline const QString kResultHeaderVersion = QStringLiteral("Quillmark2019.20190415");

// A new result holding the totals' PCs, programs and history as they are, INSTALL_CNT recounted
// from the history and RIGHT_CNT the installations of an operating system (ETC "OS" in any case) on
// brand-name PCs (PC_KINDS "0"), 0 for every other program; "#BASEINFO" one row of "-" but
// PC_COUNT. The result has no path yet (save it with SaveAs). The caller owns it.
std::unique_ptr<CFileRST> MakeResultFromTotals(const CFileTLS &totals);
