/*
 * Cuts texts at NUL characters by searching and splitting.
 */
#include "common/text/nul_text.h"

QString UpToFirstNul(const QString &text)
{
    const qsizetype end = text.indexOf(QChar(0));
    return end < 0 ? text : text.left(end);
}

QStringList SplitNulList(const QString &text)
{
    // Empty text splits into one empty string, which the loop removes again.
    QStringList strings = text.split(QChar(0));
    while (!strings.isEmpty() && strings.last().isEmpty())
        strings.removeLast();
    return strings;
}
