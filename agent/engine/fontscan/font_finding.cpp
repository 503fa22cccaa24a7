#include "agent/engine/fontscan/font_finding.h"

#include "agent/engine/fonts/font_map.h"
#include "agent/engine/scan/add_finding.h"
#include "agent/engine/scan/finding_row.h"
#include "agent/engine/scan/scan_run_state.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNone = u"-"_s;
const QString kFontType = u"3"_s;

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
QStringList identityCells(FontDocumentKind kind, const QString &fontName, const FontItem *item, const QString &fileName)
{
    if (kind == FontDocumentKind::Pdf)
        return {kNone, kNone, kNone, kNone, kNone};
    if (isListed(item))
        return {item->dbId, item->company, item->product, item->version, item->originalFile};
    return {kNone, u"HANCOM"_s, fontName, kNone, fileName};
}

} // namespace

QStringList FontFindingCells(FontDocumentKind kind, const QString &fontName, const FontItem *item,
                             const QString &fileName, const QString &folder)
{
    const bool listed = isListed(item);
    QStringList cells{listed ? QString(kKindFont) : QString(kKindUnlistedFont)};
    cells += identityCells(kind, fontName, item, fileName);
    cells += {fileName, displayCompany(kind), listed ? item->product : fontName, kNone, folder, kNone, kNone,
              kFontType};
    for (int column = 0; column < 8; ++column)
        cells.append(kNone); // GRP_ID through LIC
    return cells;
}

bool AddFontFinding(ScanRunState &state, const QStringList &cells, const QString &sha1)
{
    const std::optional<QString> rowText = InsertFindingRow(state, cells);
    if (rowText)
        state.PostFinding(sha1, *rowText);
    return rowText.has_value();
}
