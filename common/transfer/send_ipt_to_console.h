#pragma once

#include <QString>

#include <optional>

// Where an inspection file goes: the console's address and port texts of section "FileTransfer"
// and the transfer token (ReadTransferToken).
struct TransferTarget
{
    QString address;
    QString port;
    std::optional<QString> token;
};

inline constexpr int kTransferConnectTimeoutMs = 5000;
inline constexpr int kTransferSendTimeoutMs = 10000;
inline constexpr qint64 kTransferChunkBytes = 4096;

// Sends the file at path to the console: the transfer header (file size, the file's name cut to
// 49 characters), then exactly that many bytes of the file, then the connection is closed. False,
// with nothing sent, when the address or port is empty, the port is not 1 to 65535, there is no
// valid token, the file is not a readable regular file, its size exceeds nine digits or its name
// is not a plain name, or the connection fails; false as well when a send fails or stalls or the
// file ends before its announced size. Blocks the calling thread, at most for the timeouts above
// per wait.
bool SendIptToConsole(const QString &path, const TransferTarget &target);
