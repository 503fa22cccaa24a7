#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The 130-byte header that opens every file transfer from the agent to the console; the file's
// bytes follow it. Layout (docs/file-transfer.md): type 2 as 16-bit little-endian at 0, the token
// as four UTF-16LE digits at 2, the file size as UTF-16LE decimal text with a NUL at 10 (20 bytes),
// the file name as UTF-16LE text with a NUL at 30 (100 bytes); every other byte is 0x20.

inline constexpr qsizetype kFileTransferHeaderSize = 130;
inline constexpr quint16 kFileTransferType = 2;
inline constexpr qsizetype kTransferTokenChars = 4;
// The longest name the sender writes (the field's 50 characters hold its NUL as well) and the
// longest a receiver reads (a field without NUL).
inline constexpr qsizetype kMaxSentNameChars = 49;
inline constexpr qsizetype kMaxReadNameChars = 50;
// Nine decimal digits.
inline constexpr qint64 kMaxTransferFileSize = 999'999'999;

struct FileTransferHeader
{
    QString token;       // four ASCII digits
    qint64 fileSize = 0; // bytes that follow the header
    QString fileName;    // a plain file name (IsPlainFileName)
};

// The header's 130 bytes; nullopt when the token is not four ASCII digits, the size lies outside
// 0 to kMaxTransferFileSize, or the name is not a plain, well-formed name of at most
// kMaxSentNameChars characters.
std::optional<QByteArray> EncodeFileTransferHeader(const FileTransferHeader &header);

// name cut to kMaxSentNameChars characters; a cut name keeps its ".ipt" extension, and a
// surrogate pair is never split.
QString ShortenTransferName(const QString &name);

enum class TransferHeaderError {
    None,
    Incomplete, // fewer than kFileTransferHeaderSize bytes
    WrongType,  // byte 0 is not 2
    BadSize,    // negative, or beyond a signed 32-bit number
    BadName,    // empty, not a plain file name, or not well-formed UTF-16
};

struct DecodedTransferHeader
{
    TransferHeaderError error = TransferHeaderError::Incomplete;
    FileTransferHeader header; // filled when error is None
};

// Reads the first kFileTransferHeaderSize bytes of bytes as a receiver does: the type byte, the
// token as it stands (not checked), the size as decimal text (leading blanks, an optional sign,
// the digits up to the first other character; none gives 0), the name up to its NUL (at most
// kMaxReadNameChars characters). Never reads beyond the header.
DecodedTransferHeader DecodeFileTransferHeader(QByteArrayView bytes);
