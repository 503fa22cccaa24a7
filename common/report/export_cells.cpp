#include "common/report/export_cells.h"

#include <algorithm>
#include <iterator>

namespace {

const QString kLineBreak = QStringLiteral("<BR>");
const QString kNoValue = QStringLiteral("-");
const QString kWebPageMarks[] = {QStringLiteral("html"), QStringLiteral("HTML")};

struct CodeText
{
    QString code;
    QString text;
};

const CodeText kTypeTexts[] = {
    {QStringLiteral("0"), QStringLiteral("상용")},        {QStringLiteral("1"), QStringLiteral("쉐어")},
    {QStringLiteral("2"), QStringLiteral("프리")},        {QStringLiteral("3"), QStringLiteral("폰트")},
    {QStringLiteral("4"), QStringLiteral("Conditional")},
};

const CodeText kPcKindTexts[] = {
    {QStringLiteral("0"), QStringLiteral("브랜드")},
    {QStringLiteral("1"), QStringLiteral("조립")},
};

template <size_t N> QString textOf(const CodeText (&texts)[N], const QString &code)
{
    for (const CodeText &entry : texts) {
        if (code == entry.code)
            return entry.text;
    }
    return kNoValue;
}

} // namespace

QString ExportAddress(const QString &pcIp)
{
    const auto carries = [&pcIp](const QString &mark) { return pcIp.contains(mark); };
    if (std::none_of(std::begin(kWebPageMarks), std::end(kWebPageMarks), carries))
        return pcIp;
    const qsizetype lineBreak = pcIp.indexOf(kLineBreak);
    return lineBreak < 0 ? QString() : pcIp.left(lineBreak);
}

QString ExportTypeText(const QString &swType)
{
    return textOf(kTypeTexts, swType);
}

QString ExportPcKindText(const QString &pcKinds)
{
    return textOf(kPcKindTexts, pcKinds);
}

QString ExportRemark(const QString &etc)
{
    return etc == kNoValue ? QString() : etc;
}
