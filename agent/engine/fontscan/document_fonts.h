#pragma once

#include "agent/engine/system/folder_entry.h"

#include <QString>

class FontMap;
class ScanRunState;
class TargetSystem;

// What the checks of the documents of one font search work with. Worker thread only.
struct FontScanContext
{
    ScanRunState &state;
    const TargetSystem &system;
    const FontMap &fonts;
};

// Results of CheckHwpFonts and CheckPdfFonts.
inline constexpr int kDocumentHandled = 0;
inline constexpr int kDocumentNotReadable = -1;

// Adds one finding (kind "9" or "8", FontFinding) per distinct font that the HWP document
// uses, in name order, and posts each with the document's SHA-1 text. The document is read by
// its host path. Returns kDocumentHandled, or kDocumentNotReadable (no rows) when LoadHwp cannot
// read it. A name holding "hwp.lnk" is a shortcut: handled at once, nothing read.
// This form takes a document found by the folder walk; folder is the PATH cell of its rows.
int CheckHwpFonts(const FontScanContext &context, const FolderEntry &document, const QString &folder);
// This form takes the Windows path of one document (also tested for "hwp.lnk"); its rows' PATH is
// its folder without a trailing backslash. Not readable when the path names no file.
int CheckHwpFonts(const FontScanContext &context, const QString &windowsPath);

// The same for the fonts of a PDF document (PdfDocument): kDocumentNotReadable when it cannot be
// opened or is no PDF.
int CheckPdfFonts(const FontScanContext &context, const FolderEntry &document, const QString &folder);
int CheckPdfFonts(const FontScanContext &context, const QString &windowsPath);
