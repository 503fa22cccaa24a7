/*
 * Turns raw cell texts into prices, type names, addresses and escaped HTML through functions that
 * share constants but no changing state. Unrecognised prices and types fall back to a fixed value
 * instead of reporting an error. An address is shortened first and escaped afterwards, because
 * plain EscapeHtml would hide the "<BR>" that ReportAddress looks for.
 */
#include "common/report/report_cells.h"

#include <QStringList>

#include <cmath>

namespace {

// Matched with case, so "<br>" is not a separator and gets escaped like other text.
const QString kLineBreak = QStringLiteral("<BR>");
const QString kNoType = QStringLiteral("-");
const QString kThousandsSeparator = QStringLiteral(",");
const QString kShareware = QStringLiteral("1");
const QString kFreeware = QStringLiteral("2");

struct TypeText
{
    QString code;
    QString text;
};

const TypeText kTypeTexts[] = {
    {QStringLiteral("0"), QStringLiteral("상용")},
    {kShareware, QStringLiteral("쉐어")},
    {kFreeware, QStringLiteral("프리")},
};

const QString kWebPageMarks[] = {QStringLiteral("html"), QStringLiteral("HTML"), QStringLiteral("http"),
                                 QStringLiteral("HTTP")};

bool carriesWebPage(const QString &text)
{
    for (const QString &mark : kWebPageMarks) {
        if (text.contains(mark))
            return true;
    }
    return false;
}

bool needsEscape(const QString &text)
{
    for (const QChar c : text) {
        if (c == u'&' || c == u'<' || c == u'>')
            return true;
    }
    return false;
}

} // namespace

double ReadReportPrice(const QString &cell)
{
    bool ok = false;
    const double price = QString(cell).remove(kThousandsSeparator).trimmed().toDouble(&ok);
    return ok && std::isfinite(price) && price > 0 ? price : 0.0;
}

QString ReportTypeText(const QString &swType)
{
    for (const TypeText &type : kTypeTexts) {
        if (swType == type.code || swType == type.text)
            return type.text;
    }
    return kNoType;
}

bool IsNonCommercialType(const QString &swType)
{
    return swType == kShareware || swType == kFreeware;
}

QString ReportAddress(const QString &pcIp)
{
    if (!carriesWebPage(pcIp))
        return pcIp;
    const qsizetype lineBreak = pcIp.indexOf(kLineBreak);
    return lineBreak < 0 ? QString() : pcIp.left(lineBreak);
}

QString EscapeHtml(const QString &text)
{
    // Text without special characters is returned as it is, without building a second string.
    if (!needsEscape(text))
        return text;
    QString escaped;
    escaped.reserve(text.size() * 2);
    // A single pass never looks at its own output: "a<b" becomes "a&lt;b", while escaping "&"
    // after "<" would give "a&amp;lt;b".
    for (const QChar c : text) {
        if (c == u'&')
            escaped += QStringLiteral("&amp;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'>')
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

QString EscapeHtmlKeepingBreaks(const QString &text)
{
    // Splitting takes the markers out before escaping and join puts them back, so "a&b<BR>c"
    // becomes "a&amp;b<BR>c".
    QStringList parts = text.split(kLineBreak);
    for (QString &segment : parts)
        segment = EscapeHtml(segment);
    return parts.join(kLineBreak);
}
