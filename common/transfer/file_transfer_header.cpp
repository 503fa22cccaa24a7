/*
 * Converts a transfer header between its fields and its fixed 130-byte form. Encoding checks the
 * fields first and then writes them at fixed offsets over a block of filler; decoding reads the
 * same offsets and stops at the first field that fails. The two sides are not equally strict: a
 * token or size that encoding refuses may still decode, so a receiver has to compare the token
 * itself.
 */
#include "common/transfer/file_transfer_header.h"

#include "common/platform/file_system.h"
#include "common/text/code_page.h"
#include "common/text/nul_text.h"
#include "common/transfer/transfer_token.h"

#include <limits>

namespace {

constexpr qsizetype kTypeOffset = 0;
constexpr qsizetype kTokenOffset = 2;
constexpr qsizetype kSizeOffset = 10;
// Ten UTF-16 units: the nine digits of the largest size and their NUL fill the field exactly.
constexpr qsizetype kSizeFieldBytes = 20;
constexpr qsizetype kNameOffset = 30;
constexpr qsizetype kNameFieldBytes = 100;
constexpr char kFiller = 0x20;
constexpr char16_t kIptExtension[] = u".ipt";

// Writes text as UTF-16LE at offset, followed by a NUL when terminate is set.
void putUtf16(QByteArray &bytes, qsizetype offset, const QString &text, bool terminate)
{
    // The range replaced is as long as the new units, so the array keeps its size as long as the
    // text fits its field.
    const QByteArray units = ToUtf16Le(terminate ? text + QChar(0) : text);
    bytes.replace(offset, units.size(), units);
}

// The UTF-16LE text of the field, up to its first NUL character.
QString getUtf16(QByteArrayView bytes, qsizetype offset, qsizetype fieldBytes)
{
    return UpToFirstNul(FromUtf16Le(bytes.sliced(offset, fieldBytes)));
}

bool isWellFormedName(const QString &name)
{
    return IsPlainFileName(name) && QStringView(name).isValidUtf16();
}

bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Leading blanks, an optional sign, then digits up to the first other character; no digits give 0.
// nullopt for a negative number or one beyond a signed 32-bit number.
std::optional<qint64> parseSize(const QString &text)
{
    // Leading blanks are the space and the characters from TAB to CR; a no-break space already
    // ends the number and gives 0.
    qsizetype at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        negative = text[at++] == u'-';
    qint64 value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        value = value * 10 + (text[at].unicode() - u'0');
        // Checked after each digit, so value stays far from overflowing 64 bits however many
        // digits follow. For "2147483648" the last step gives 214748364 * 10 + 8, one more than
        // the limit.
        if (value > std::numeric_limits<qint32>::max())
            return std::nullopt;
    }
    // "-0" passes as 0.
    if (negative && value != 0)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<QByteArray> EncodeFileTransferHeader(const FileTransferHeader &header)
{
    if (!IsValidTransferToken(header.token) || header.fileSize < 0 || header.fileSize > kMaxTransferFileSize
        || header.fileName.size() > kMaxSentNameChars || !isWellFormedName(header.fileName))
        return std::nullopt;
    // The filler comes first, so the bytes behind each NUL stay 0x20.
    QByteArray bytes(kFileTransferHeaderSize, kFiller);
    bytes[kTypeOffset] = static_cast<char>(kFileTransferType & 0xff);
    bytes[kTypeOffset + 1] = static_cast<char>(kFileTransferType >> 8);
    putUtf16(bytes, kTokenOffset, header.token, false);
    putUtf16(bytes, kSizeOffset, QString::number(header.fileSize), true);
    putUtf16(bytes, kNameOffset, header.fileName, true);
    return bytes;
}

QString ShortenTransferName(const QString &name)
{
    if (name.size() <= kMaxSentNameChars)
        return name;
    const QString extension = QString::fromUtf16(kIptExtension);
    const bool keepsExtension = name.endsWith(extension, Qt::CaseInsensitive);
    const QString suffix = keepsExtension ? name.right(extension.size()) : QString();
    // A name of 60 characters ending in ".ipt" keeps its first 45 and the 4 of the extension, 49
    // in all.
    qsizetype keep = kMaxSentNameChars - suffix.size();
    // A high surrogate in the last kept place would lose its partner, so it is dropped too and the
    // name ends up one shorter.
    if (name[keep - 1].isHighSurrogate())
        --keep;
    return name.left(keep) + suffix;
}

DecodedTransferHeader DecodeFileTransferHeader(QByteArrayView bytes)
{
    DecodedTransferHeader decoded;
    // The error is still Incomplete here, its initial value.
    if (bytes.size() < kFileTransferHeaderSize)
        return decoded;
    // Only the low byte of the type is compared; the byte after it is not looked at.
    if (static_cast<unsigned char>(bytes[kTypeOffset]) != kFileTransferType) {
        decoded.error = TransferHeaderError::WrongType;
        return decoded;
    }
    const std::optional<qint64> size = parseSize(getUtf16(bytes, kSizeOffset, kSizeFieldBytes));
    if (!size) {
        decoded.error = TransferHeaderError::BadSize;
        return decoded;
    }
    const QString name = getUtf16(bytes, kNameOffset, kNameFieldBytes);
    if (!isWellFormedName(name)) {
        decoded.error = TransferHeaderError::BadName;
        return decoded;
    }
    decoded.error = TransferHeaderError::None;
    decoded.header = {getUtf16(bytes, kTokenOffset, kTransferTokenChars * 2), *size, name};
    return decoded;
}
