/*
 * Collects the pieces that ForEachPiece finds, copying each view into a string of its own.
 */
#include "common/text/split_string.h"

QStringList SplitString(const QString &text, const QString &separator)
{
    QStringList pieces;
    ForEachPiece(text, separator, [&pieces](QStringView piece) {
        pieces.append(piece.isEmpty() ? QStringLiteral("-") : piece.toString());
    });
    return pieces;
}
