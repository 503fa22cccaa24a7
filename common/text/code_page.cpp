#include "common/text/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
// ICU's name for the Windows code page; its plain "cp949" alias lacks the extended Hangul.
constexpr const char kCodePage949[] = "windows-949";
} // namespace

QByteArray ToCp949(QStringView text)
{
    QStringEncoder encoder(kCodePage949);
    Q_ASSERT(encoder.isValid());
    return encoder.encode(text);
}

QString FromCp949(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodePage949);
    Q_ASSERT(decoder.isValid());
    return decoder.decode(bytes);
}

QByteArray ToUtf16Le(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xff));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

QString FromUtf16Le(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto low = static_cast<uchar>(bytes[i]);
        const auto high = static_cast<uchar>(bytes[i + 1]);
        text.append(QChar(static_cast<char16_t>(low | (high << 8))));
    }
    return text;
}
