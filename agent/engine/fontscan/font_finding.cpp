/*
 * Turns one font of one document into a finding row. Whether the checklist item has a usable DB_ID
 * decides the kind and the displayed product, and the document kind decides which identity cells
 * are filled.
 */
#include "agent/engine/fontscan/font_finding.h"

#include "agent/engine/fonts/font_map.h"
#include "agent/engine/scan/add_finding.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNone = u"-"_s;
const QString kFontType = u"3"_s;

// An entry whose DB_ID is empty or "-" counts as unlisted, just like a null item. Its font gets
// kind "8" and the entry's other cells are ignored.
bool isListed(const FontItem *item)
{
    return item && !item->dbId.isEmpty() && item->dbId != kNone;
}

QString displayCompany(FontDocumentKind kind)
{
    return kind == FontDocumentKind::Hwp ? u"HANCOM"_s : u"Adobe"_s;
}

// DB_ID through ORIGINAL_FILE: the checklist's for a listed font of an HWP document; the font's
// own name and the document for an unlisted one; nothing for a PDF document.
void setIdentity(FindingRow &row, FontDocumentKind kind, const QString &fontName, const FontItem *item,
                 const QString &fileName)
{
    // Must come before the listed test: a listed font of a PDF gets kind "9" but still no identity
    // cells.
    if (kind == FontDocumentKind::Pdf)
        return;
    if (isListed(item)) {
        row.dbId = item->dbId;
        row.company = item->company;
        row.product = item->product;
        row.version = item->version;
        row.originalFile = item->originalFile;
        return;
    }
    row.company = u"HANCOM"_s;
    row.product = fontName;
    row.originalFile = fileName;
}

} // namespace

FindingRow FontFinding(FontDocumentKind kind, const QString &fontName, const FontItem *item,
                       const QString &fileName, const QString &folder)
{
    const bool listed = isListed(item);
    FindingRow row;
    row.gubun = listed ? QString(kKindFont) : QString(kKindUnlistedFont);
    setIdentity(row, kind, fontName, item, fileName);
    row.exeFile = fileName;
    row.dispCompany = displayCompany(kind);
    // item may be dereferenced here because listed is true only for a non-null item.
    row.dispProduct = listed ? item->product : fontName;
    row.path = folder;
    row.swType = kFontType;
    return row;
}
