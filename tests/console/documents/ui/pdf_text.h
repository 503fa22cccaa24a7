#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <limits>

// Printed PDF files read back with poppler's pdftotext and pdfinfo (scripts/setup installs them).
namespace PdfText {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of page (from 1) with their boxes, as pdftotext -bbox writes them.
inline QString wordBoxes(const QString &path, int page)
{
    const QString number = QString::number(page);
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                             QStringLiteral("-l"), number, path, QStringLiteral("-")});
}

// The number of pages of the PDF file at path; 0 when it cannot be read.
inline int PageCount(const QString &path)
{
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(run(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The text of page (from 1) without white space and control characters: the PDF writer keeps the
// blanks of some fonts as U+0001.
inline QString PageText(const QString &path, int page)
{
    const QString number = QString::number(page);
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                                           number, path, QStringLiteral("-")});
    static const QRegularExpression blank(QStringLiteral("[\\s\\p{Cc}]"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).remove(blank);
}

// How far from the top of page (from 1) its highest word begins, in millimetres; infinity when the
// page has no word.
inline double FirstTextMillimetres(const QString &path, int page)
{
    const QString boxes = wordBoxes(path, page);
    const QRegularExpression word(QStringLiteral("<word [^>]*yMin=\"([0-9.]+)\""));
    double top = std::numeric_limits<double>::infinity();
    for (const QRegularExpressionMatch &match : word.globalMatch(boxes))
        top = std::min(top, match.captured(1).toDouble());
    return top / kPointsPerMillimetre;
}

// Where a word stands on a page, in millimetres from the page's left and top edges.
struct WordBox
{
    double left = -1;
    double top = -1;
    double right = -1;
};

// The box of the first word of page (from 1) that is text; all -1 when there is none.
inline WordBox FindWord(const QString &path, int page, const QString &text)
{
    const QString boxes = wordBoxes(path, page);
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"[0-9.]+\">")
        + QRegularExpression::escape(text) + QStringLiteral("</word>"));
    const QRegularExpressionMatch match = word.match(boxes);
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toDouble() / kPointsPerMillimetre,
            match.captured(2).toDouble() / kPointsPerMillimetre,
            match.captured(3).toDouble() / kPointsPerMillimetre};
}

} // namespace PdfText
