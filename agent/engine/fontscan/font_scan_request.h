#pragma once

#include <QString>

// What one document font search looks at: one document or one folder of the inspected system,
// each a Windows path ("D:\문서\회의록.hwp", "C:\users\gildong\Documents"). When both are given
// the document wins. The search thread owns its copy for the length of the run.
struct FontScanRequest
{
    QString file;
    QString folder;

    // True when the document is searched (file given), else the folder.
    bool IsSingleFile() const { return !file.isEmpty(); }
};

// Why request cannot be searched, as the dialog that collects it shows it; "" when it can: a
// document or a folder is given, each an absolute Windows path on a drive ("X:\...") without
// control characters, and the document's name holds ".hwp", ".HWP", ".pdf" or ".PDF" (the names
// the search reads). Only the part that is searched (the document when given) is checked.
QString CheckFontScanRequest(const FontScanRequest &request);

// True when the name is that of an HWP document for the search (it contains ".hwp" or ".HWP"),
// and of a PDF document (".pdf" or ".PDF"): case-sensitive, anywhere in the name.
bool IsHwpDocumentName(const QString &name);
bool IsPdfDocumentName(const QString &name);
