#include "console/documents/core/page_text.h"

#include <QLocale>
#include <QStringList>

namespace {

constexpr QChar kCodeMark = u'&';
constexpr QChar kSplitCode = u'b';
constexpr qsizetype kLeftAndRight = 2;

QString expandCode(QChar code, const PageTextContext &context)
{
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    switch (code.unicode()) {
    case u'w':
        return context.title;
    case u'u':
        return context.url;
    case u'd':
        return korean.toString(context.printedAt.date(), QString::fromUtf16(kShortDateFormat));
    case u'D':
        return korean.toString(context.printedAt.date(), QString::fromUtf16(kLongDateFormat));
    case u't':
        return korean.toString(context.printedAt.time(), QString::fromUtf16(kTimeFormat));
    case u'T':
        return korean.toString(context.printedAt.time(), QString::fromUtf16(k24HourTimeFormat));
    case u'p':
        return QString::number(context.page);
    case u'P':
        return QString::number(context.pages);
    case u'&':
        return kCodeMark;
    default:
        return QString(kCodeMark) + code;
    }
}

// The text split at its &b codes, every other code expanded.
QStringList expandedParts(const QString &codes, const PageTextContext &context)
{
    QStringList parts(1);
    for (qsizetype at = 0; at < codes.size(); ++at) {
        if (codes[at] != kCodeMark || at + 1 == codes.size()) {
            parts.last() += codes[at];
            continue;
        }
        const QChar code = codes[++at];
        if (code == kSplitCode)
            parts.append(QString());
        else
            parts.last() += expandCode(code, context);
    }
    return parts;
}

} // namespace

PageTextParts ExpandPageText(const QString &codes, const PageTextContext &context)
{
    const QStringList parts = expandedParts(codes, context);
    if (parts.size() == 1)
        return {parts[0], {}, {}};
    if (parts.size() == kLeftAndRight)
        return {parts[0], {}, parts[1]};
    return {parts[0], parts[1], parts.mid(2).join(QString())};
}
