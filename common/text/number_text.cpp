/*
 * Converts between int and decimal text with QString's own number routines, keeping no state.
 */
#include "common/text/number_text.h"

int ParseInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : -1;
}

QString IntToPaddedString(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}
