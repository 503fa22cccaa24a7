/*
 * Scrambles bytes by XOR and reversal, and reads them back as lines. XOR undoes itself, so reading
 * takes the same two steps in the opposite order.
 */
#include "common/datafile/scramble.h"

#include "common/text/code_page.h"
#include "common/text/split_string.h"

#include <algorithm>

void XorWithKeyAt(QByteArray &part, qint64 position, QByteArrayView key)
{
    Q_ASSERT(!key.isEmpty());
    const qsizetype period = key.size();
    // Reducing position first keeps the index sum small even far into a large array. With a 4-byte
    // key, position 10 gives shift 2, so the part starts at key[2].
    const qsizetype shift = static_cast<qsizetype>(position % period);
    for (qsizetype i = 0; i < part.size(); ++i)
        part[i] = static_cast<char>(part[i] ^ key[(i + shift) % period]);
}

void ScrambleBytes(QByteArray &bytes, QByteArrayView key)
{
    XorWithKeyAt(bytes, 0, key);
    std::reverse(bytes.begin(), bytes.end());
}

QStringList ReadScrambledBytes(QByteArray bytes, QByteArrayView key)
{
    std::reverse(bytes.begin(), bytes.end());
    XorWithKeyAt(bytes, 0, key);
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
