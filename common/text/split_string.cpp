#include "common/text/split_string.h"

QStringList SplitString(const QString &text, const QString &separator)
{
    QStringList pieces;
    if (text.isEmpty())
        return pieces;
    if (separator.isEmpty()) {
        pieces.append(text);
        return pieces;
    }
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0) {
            if (from < text.size())
                pieces.append(text.mid(from));
            return pieces;
        }
        const qsizetype length = at - from;
        pieces.append(length == 0 ? QStringLiteral("-") : text.mid(from, length));
        from = at + separator.size();
    }
}
