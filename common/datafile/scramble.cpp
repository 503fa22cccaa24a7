#include "common/datafile/scramble.h"

#include "common/text/code_page.h"
#include "common/text/split_string.h"

#include <algorithm>

namespace {

void xorWithKey(QByteArray &bytes, QByteArrayView key)
{
    Q_ASSERT(!key.isEmpty());
    const qsizetype period = key.size();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ key[i % period]);
}

} // namespace

void ScrambleBytes(QByteArray &bytes, QByteArrayView key)
{
    xorWithKey(bytes, key);
    std::reverse(bytes.begin(), bytes.end());
}

QStringList ReadScrambledBytes(QByteArray bytes, QByteArrayView key)
{
    std::reverse(bytes.begin(), bytes.end());
    xorWithKey(bytes, key);
    const qsizetype zero = bytes.indexOf('\0');
    const QString text = FromCp949(zero < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(zero));
    return SplitString(text, QStringLiteral("\r\n"));
}

std::optional<QStringList> ReadScrambledFile(const QByteArray &content, QByteArrayView key)
{
    if (content.isEmpty())
        return std::nullopt;
    return ReadScrambledBytes(content, key);
}
