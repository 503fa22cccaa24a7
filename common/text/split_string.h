#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Splits text at every occurrence of separator (which may be several characters, such as CR LF).
// An empty piece becomes "-"; an empty piece after the last separator is dropped, so "a\tb\t"
// gives two values and "" gives none. An empty separator gives the whole text as one value.
QStringList SplitString(const QString &text, const QString &separator);

// Calls take(piece) with each piece of text, in order, as SplitString cuts it, before an empty piece
// becomes "-": an empty piece is given as an empty view. For callers that keep only some pieces, or
// keep them in their own way, without making a text of every piece.
template <typename Take> void ForEachPiece(QStringView text, QStringView separator, Take &&take)
{
    if (text.isEmpty())
        return;
    if (separator.isEmpty()) {
        take(text);
        return;
    }
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0) {
            if (from < text.size())
                take(text.sliced(from));
            return;
        }
        take(text.sliced(from, at - from));
        from = at + separator.size();
    }
}
