#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

class ScanRunState;
struct FontItem;

// The kind of document a font was found in: its rows differ (docs/inspection-rows.md).
enum class FontDocumentKind { Hwp, Pdf };

// The kind of finding (GUBUN) of a font that the font checklist does not list.
inline constexpr QLatin1StringView kKindUnlistedFont("8");

// The 22 "#SWLIST" cells of one font that a document uses: kind "9" when item (the font
// checklist's entry for the font, null when it has none) has a DB_ID, else kind "8". fontName is
// the font's name as the document gives it, fileName the document's name without folder, folder
// the PATH cell. The cells are not yet flattened.
QStringList FontFindingCells(FontDocumentKind kind, const QString &fontName, const FontItem *item,
                             const QString &fileName, const QString &folder);

// Adds one finding to the run's inspection file (InsertFindingRow: every cell flattened) and posts
// it (kMsgFinding with sha1, the document's SHA-1 text). False, and nothing posted, when the
// "#SWLIST" table refuses the row. Worker thread.
bool AddFontFinding(ScanRunState &state, const QStringList &cells, const QString &sha1);
