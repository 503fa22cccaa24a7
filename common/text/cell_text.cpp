#include "common/text/cell_text.h"

QString FlattenLineBreaks(const QString &text)
{
    QString flat = text;
    for (QChar &c : flat) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return flat;
}

QString FlattenCell(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : FlattenLineBreaks(text);
}

int CompareText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive);
}
