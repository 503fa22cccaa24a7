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
