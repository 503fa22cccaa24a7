#pragma once

#include "common/datafile/scramble.h"
#include "common/text/code_page.h"
#include "tests/support/data_file_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>

// Output files of a run held against golden files in readable form. Data files (.ipt, .tls, .rst)
// are compared as their unscrambled lines, pages (reports, exports: code page 949 HTML) as their
// decoded text with one tag a line, each after the caller's normalisation of the fields that change
// from run to run. Golden data files stay scrambled with the data-file key given; golden pages are
// the normalised page in code page 949.

enum class GoldenKind { DataFile, Page };

using TextNormaliser = std::function<QString(const QString &text)>;

struct GoldenFile
{
    QString goldenPath;
    GoldenKind kind;
    QByteArray key; // the data-file key of a data file
};

namespace golden_detail {

inline QStringList oneTagALine(const QString &page)
{
    QString text = page;
    return text.replace(QStringLiteral(">"), QStringLiteral(">\n")).split(QLatin1Char('\n'));
}

inline std::optional<QString> decodedText(const QByteArray &bytes, const GoldenFile &golden)
{
    if (golden.kind == GoldenKind::Page)
        return FromCp949(bytes);
    const std::optional<QStringList> lines = ReadScrambledFile(bytes, golden.key);
    if (!lines)
        return std::nullopt;
    return lines->join(QLatin1Char('\n'));
}

inline QStringList comparedLines(const QString &text, GoldenKind kind)
{
    return kind == GoldenKind::Page ? oneTagALine(text) : text.split(QLatin1Char('\n'));
}

} // namespace golden_detail

// The lines of the file at path as they are compared: decoded and normalised; nullopt when the file
// cannot be read or decoded.
inline std::optional<QStringList> GoldenLinesOf(const QString &path, const GoldenFile &golden,
                                                const TextNormaliser &normalise)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QString> text = golden_detail::decodedText(file.readAll(), golden);
    if (!text)
        return std::nullopt;
    return golden_detail::comparedLines(normalise(*text), golden.kind);
}

// Writes the normalised content of the output file at path as the golden file; false when either
// file cannot be read or written.
inline bool WriteGoldenFile(const QString &path, const GoldenFile &golden, const TextNormaliser &normalise)
{
    QFile output(path);
    if (!output.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QString> text = golden_detail::decodedText(output.readAll(), golden);
    if (!text || !QDir().mkpath(QFileInfo(golden.goldenPath).path()))
        return false;
    const QString normalised = normalise(*text);
    if (golden.kind == GoldenKind::DataFile)
        return WriteScrambledFixture(golden.goldenPath, normalised + QLatin1Char('\n'), golden.key);
    QFile file(golden.goldenPath);
    const QByteArray bytes = ToCp949(normalised);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// "" when the lines are equal; else where they part, with a few lines of each side from there.
inline QString GoldenDifference(const QStringList &expected, const QStringList &actual)
{
    constexpr qsizetype kShownLines = 4;
    const auto parted = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    if (parted.first == expected.end() && parted.second == actual.end())
        return {};
    const qsizetype at = parted.first - expected.begin();
    QString text = QStringLiteral("golden %1 lines, output %2 lines; first difference at line %3\n")
                       .arg(expected.size())
                       .arg(actual.size())
                       .arg(at + 1);
    for (qsizetype line = at; line < at + kShownLines; ++line) {
        text += QStringLiteral("  golden: %1\n").arg(expected.value(line, QStringLiteral("(none)")));
        text += QStringLiteral("  output: %1\n").arg(actual.value(line, QStringLiteral("(none)")));
    }
    return text;
}
