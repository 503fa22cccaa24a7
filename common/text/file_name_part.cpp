#include "common/text/file_name_part.h"

namespace {

bool isFileNameBreaker(QChar c)
{
    static const QString kBreakers = QStringLiteral("\\/:*?\"<>|");
    return c.category() == QChar::Other_Control || kBreakers.contains(c);
}

} // namespace

QString SanitiseFileNamePart(const QString &text)
{
    QString part = text;
    for (QChar &c : part) {
        if (isFileNameBreaker(c))
            c = u'_';
    }
    qsizetype begin = 0;
    qsizetype end = part.size();
    const auto trimmed = [](QChar c) { return c.isSpace() || c == u'.'; };
    while (begin < end && trimmed(part[begin]))
        ++begin;
    while (end > begin && trimmed(part[end - 1]))
        --end;
    part = part.mid(begin, end - begin);
    return part.isEmpty() ? QStringLiteral("_") : part;
}
