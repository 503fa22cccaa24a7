#pragma once

#include <QHash>
#include <QString>

class CFileCheckList;

// One font of the font checklist, as a document font finding records it.
struct FontItem
{
    QString dbId;
    QString company;
    QString product; // the font's name as documents give it
    QString version;
    QString originalFile;
};

// The fonts of the font checklist by name: the document font search looks up each font a
// document uses. Filled once per run, then only read.
class FontMap
{
public:
    // Replaces the map by the "#CHECKLIST" rows of fontChecklist, keyed by PRODUCT without regard
    // to case; the first row of a name wins.
    void Fill(const CFileCheckList &fontChecklist);
    void Clear() { m_fonts.clear(); }

    // The font named fontName (any case); null when the checklist has none.
    const FontItem *Find(const QString &fontName) const;
    qsizetype Size() const { return m_fonts.size(); }

private:
    QHash<QString, FontItem> m_fonts;
};
