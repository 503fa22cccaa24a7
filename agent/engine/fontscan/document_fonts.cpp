/*
 * Reads one HWP or PDF document, gathers its font names and hands one finding per name to the run.
 * The public functions differ in how they get the document and its PATH text: from a folder walk,
 * or by looking up a Windows path. Both forms meet in checkDocument, which takes the reader as a
 * function pointer, so reporting and result codes are the same for both kinds.
 */
#include "agent/engine/fontscan/document_fonts.h"

#include "agent/engine/fonts/font_map.h"
#include "agent/engine/fontscan/font_finding.h"
#include "agent/engine/hwp/hwp_document.h"
#include "agent/engine/hwp/load_hwp.h"
#include "agent/engine/pdf/pdf_document.h"
#include "agent/engine/scan/found_file.h"
#include "agent/engine/scan/run_findings.h"
#include "agent/engine/system/target_system.h"
#include "agent/engine/util/file_sha1.h"

#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kShortcutMark = u"hwp.lnk"_s;

// One finding per font; the document is hashed once, for its first row.
void addFindings(const FontScanContext &context, FontDocumentKind kind, const QStringList &fontNames,
                 const FolderEntry &document, const QString &folder)
{
    // Stays empty until the first font, so a document without fonts is not hashed at all.
    std::optional<QString> sha1;
    for (const QString &font : fontNames) {
        if (!sha1)
            sha1 = GetFileSha1(document.hostPath);
        AddRunFinding(context.state, FontFinding(kind, font, context.fonts.Find(font), document.name, folder),
                      *sha1);
    }
}

std::optional<QStringList> hwpFontNames(const QString &hostPath)
{
    HwpDocument document;
    // LoadHwp reports success as 0; any other result makes the document unreadable.
    if (LoadHwp(hostPath, document) != 0)
        return std::nullopt;
    nsHWP::StlObjectMap fonts;
    document.CollectFonts(fonts);
    QStringList names;
    for (const auto &[key, item] : fonts)
        names.append(item.name);
    return names;
}

std::optional<QStringList> pdfFontNames(const QString &hostPath)
{
    PdfDocument document;
    if (!document.Open(hostPath))
        return std::nullopt;
    return document.CollectFonts();
}

using FontReader = std::optional<QStringList> (*)(const QString &hostPath);

// Keeps two cases apart: nullopt from the reader means not readable, while an empty list means the
// document was read and simply adds no findings.
int checkDocument(const FontScanContext &context, FontDocumentKind kind, FontReader read,
                  const FolderEntry &document, const QString &folder)
{
    const std::optional<QStringList> fonts = read(document.hostPath);
    if (!fonts)
        return kDocumentNotReadable;
    addFindings(context, kind, *fonts, document, folder);
    return kDocumentHandled;
}

// The document at windowsPath; none when the path names no file of the inspected system.
std::optional<FolderEntry> findDocument(const FontScanContext &context, const QString &windowsPath)
{
    std::optional<FolderEntry> document = context.system.FindEntry(windowsPath);
    // A folder can carry a name such as "a.hwp", so an entry that exists is not enough.
    if (!document || document->IsFolder())
        return std::nullopt;
    return document;
}

} // namespace

int CheckHwpFonts(const FontScanContext &context, const FolderEntry &document, const QString &folder)
{
    // A name such as "a.hwp.lnk" also holds ".hwp", so the folder walk passes it here. Returning
    // handled keeps it out of the unreadable count.
    if (document.name.contains(kShortcutMark))
        return kDocumentHandled;
    return checkDocument(context, FontDocumentKind::Hwp, hwpFontNames, document, folder);
}

int CheckHwpFonts(const FontScanContext &context, const QString &windowsPath)
{
    // Tested before the lookup, so a shortcut path counts as handled even when it names no file.
    if (windowsPath.contains(kShortcutMark))
        return kDocumentHandled;
    const std::optional<FolderEntry> document = findDocument(context, windowsPath);
    if (!document)
        return kDocumentNotReadable;
    // For "D:\docs\a.hwp" the rows' PATH is "D:\docs", whereas the folder walk passes "D:\docs\"
    // with the backslash.
    return checkDocument(context, FontDocumentKind::Hwp, hwpFontNames, *document, FolderOfPath(windowsPath));
}

int CheckPdfFonts(const FontScanContext &context, const FolderEntry &document, const QString &folder)
{
    return checkDocument(context, FontDocumentKind::Pdf, pdfFontNames, document, folder);
}

int CheckPdfFonts(const FontScanContext &context, const QString &windowsPath)
{
    const std::optional<FolderEntry> document = findDocument(context, windowsPath);
    if (!document)
        return kDocumentNotReadable;
    return checkDocument(context, FontDocumentKind::Pdf, pdfFontNames, *document, FolderOfPath(windowsPath));
}
