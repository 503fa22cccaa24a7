#include "common/text/normalise.h"

#include <QList>
#include <QStringDecoder>

#include <array>
#include <optional>

namespace {

bool isSpecialSign(char32_t c)
{
    return c == 0x00AE || c == 0x00A9 || c == 0x2122 || c == 0x2120;
}

bool isDropped(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format || isSpecialSign(c);
}

bool isBlank(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Separator_Space || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph;
}

// Windows-1252 bytes 0x80..0x9F and the characters they stand for (0 where the code page has none).
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<char> byteOf(QChar c)
{
    if (c.unicode() <= 0xFF)
        return static_cast<char>(c.unicode());
    for (size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] != 0 && kCp1252High[i] == c.unicode())
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

QString ToLookupKey(QStringView text)
{
    return text.toString().toLower();
}

QString RemoveSpecialChars(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        char32_t c = text[at].unicode();
        if (c >= 0x20 && c < 0x7F) { // printable ASCII stays
            result.append(text[at]);
            continue;
        }
        if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[at], text[at + 1]);
            ++at;
        } else if (QChar::isSurrogate(c)) // unpaired, as a conversion to UCS-4 gives it
            c = QChar::ReplacementCharacter;
        if (isDropped(c))
            continue;
        if (isBlank(c))
            c = U' ';
        result.append(QChar::fromUcs4(c));
    }
    return result;
}

QString RedecodeUtf8(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool multiByte = false;
    for (QChar c : text) {
        const std::optional<char> byte = byteOf(c);
        if (!byte)
            return text.toString();
        multiByte = multiByte || static_cast<unsigned char>(*byte) >= 0x80;
        bytes.append(*byte);
    }
    if (!multiByte)
        return text.toString();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return decoder.hasError() ? text.toString() : decoded;
}

QString WithoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}
