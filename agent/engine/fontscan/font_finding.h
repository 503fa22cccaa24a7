#pragma once

#include "common/datafile/finding_row.h"

#include <QLatin1StringView>
#include <QString>

struct FontItem;

// The kind of document a font was found in: its rows differ (docs/inspection-rows.md).
enum class FontDocumentKind { Hwp, Pdf };

// The kind of finding (GUBUN) of a font that the font checklist does not list.
inline constexpr QLatin1StringView kKindUnlistedFont("8");

// The finding of one font that a document uses: kind "9" when item (the font checklist's entry for
// the font, null when it has none) has a DB_ID, else kind "8". fontName is the font's name as the
// document gives it, fileName the document's name without folder, folder the PATH cell. The cells
// are not yet flattened.
FindingRow FontFinding(FontDocumentKind kind, const QString &fontName, const FontItem *item,
                       const QString &fileName, const QString &folder);
