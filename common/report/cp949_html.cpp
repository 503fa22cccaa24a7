#include "common/report/cp949_html.h"

#include "common/text/code_page.h"

#include <QHash>
#include <QString>

namespace {

// What ToCp949 writes for a character that code page 949 lacks. No byte of a two-byte character
// of code page 949 is "?", so a "?" in its output is either a "?" of the text or such a character.
constexpr char kReplacement = '?';
constexpr char32_t kFirstNonAscii = 0x80;
constexpr QStringView kCharacterReference = u"&#%1;";

bool isRepresentable(char32_t codePoint)
{
    if (QChar::isSurrogate(codePoint))
        return false; // an unpaired surrogate is no character
    const QByteArray bytes = ToCp949(QString::fromUcs4(&codePoint, 1));
    return !bytes.isEmpty() && bytes != QByteArrayView(&kReplacement, 1);
}

// The text with every character that code page 949 lacks replaced by its reference. Each
// character beyond ASCII is tried once.
QString withCharacterReferences(QStringView html)
{
    QHash<char32_t, bool> representable;
    const auto keeps = [&representable](char32_t codePoint) {
        if (codePoint < kFirstNonAscii)
            return true;
        auto known = representable.find(codePoint);
        if (known == representable.end())
            known = representable.insert(codePoint, isRepresentable(codePoint));
        return known.value();
    };
    QString text;
    text.reserve(html.size());
    for (qsizetype at = 0; at < html.size();) {
        const bool pair = at + 1 < html.size() && html[at].isHighSurrogate() && html[at + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(html[at], html[at + 1]) : html[at].unicode();
        if (keeps(codePoint))
            text += html.mid(at, length);
        else
            text += kCharacterReference.toString().arg(static_cast<uint>(codePoint));
        at += length;
    }
    return text;
}

} // namespace

QByteArray ToCp949Html(QStringView html)
{
    QByteArray bytes = ToCp949(html);
    if (bytes.count(kReplacement) == html.count(QLatin1Char(kReplacement)))
        return bytes;
    return ToCp949(withCharacterReferences(html));
}
