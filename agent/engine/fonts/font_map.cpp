/*
 * Builds an in-memory index of the font checklist and answers lookups by font name. Fill and Find
 * pass names through the same ToLookupKey, so both sides of a comparison are folded alike.
 */
#include "agent/engine/fonts/font_map.h"

#include "common/datafile/file_checklist.h"
#include "common/text/normalise.h"

using namespace Qt::StringLiterals;

void FontMap::Fill(const CFileCheckList &fontChecklist)
{
    m_fonts.clear();
    const CTableMulti &table = *fontChecklist.CheckList();
    for (int row = 0; row < table.GetRowCount(); ++row) {
        const auto cell = [&](const QString &column) { return table.GetValue(row, column); };
        const QString key = ToLookupKey(cell(u"PRODUCT"_s));
        // QHash::insert would replace an earlier entry, so this test keeps the first row.
        if (!m_fonts.contains(key))
            m_fonts.insert(key, {cell(u"DB_ID"_s), cell(u"COMPANY"_s), cell(u"PRODUCT"_s), cell(u"VERSION"_s),
                                 cell(u"ORIGINAL_FILE"_s)});
    }
}

const FontItem *FontMap::Find(const QString &fontName) const
{
    const auto found = m_fonts.constFind(ToLookupKey(fontName));
    // The pointer leads into the map and must not be used after the next Fill or Clear.
    return found == m_fonts.cend() ? nullptr : &found.value();
}
