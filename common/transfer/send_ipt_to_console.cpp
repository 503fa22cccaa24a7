#include "common/transfer/send_ipt_to_console.h"

#include "common/platform/debug_log.h"
#include "common/platform/regular_file.h"
#include "common/transfer/child_sock.h"
#include "common/transfer/file_transfer_header.h"
#include "common/transfer/transfer_port.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Sends exactly size bytes of file behind the header, in chunks of kTransferChunkBytes.
bool sendBody(QFile &file, qint64 size, CChildSock &socket)
{
    QByteArray chunk(kTransferChunkBytes, Qt::Uninitialized);
    for (qint64 left = size; left > 0;) {
        const qint64 read = file.read(chunk.data(), std::min(left, kTransferChunkBytes));
        if (read <= 0) {
            DebugLog(QStringLiteral("SendIptToConsole: the file ended before its announced size"));
            return false;
        }
        if (!socket.Send(QByteArrayView(chunk.constData(), read), kTransferSendTimeoutMs))
            return false;
        left -= read;
    }
    return true;
}

} // namespace

bool SendIptToConsole(const QString &path, const TransferTarget &target)
{
    if (target.address.isEmpty() || target.port.isEmpty())
        return false;
    const std::optional<quint16> port = ParseTransferPort(target.port);
    if (!port) {
        DebugLog(QStringLiteral("SendIptToConsole: the port is not 1 to 65535: ") + target.port);
        return false;
    }
    if (!target.token) {
        DebugLog(QStringLiteral("SendIptToConsole: no valid transfer token in the settings"));
        return false;
    }
    RegularFile regular(path);
    QFile file;
    if (!regular.IsOpen() || !file.open(regular.Descriptor(), QIODevice::ReadOnly)) {
        DebugLog(QStringLiteral("SendIptToConsole: cannot read ") + path);
        return false;
    }
    const qint64 size = regular.Size();
    const std::optional<QByteArray> header =
        EncodeFileTransferHeader({*target.token, size, ShortenTransferName(QFileInfo(path).fileName())});
    if (!header) {
        DebugLog(QStringLiteral("SendIptToConsole: no header for the token, size or name of ") + path);
        return false;
    }
    CChildSock socket;
    if (!socket.Connect(target.address, *port, kTransferConnectTimeoutMs)) {
        DebugLog(QStringLiteral("SendIptToConsole: cannot connect: ") + socket.errorString());
        return false;
    }
    if (!socket.Send(*header, kTransferSendTimeoutMs) || !sendBody(file, size, socket)) {
        DebugLog(QStringLiteral("SendIptToConsole: the transfer of ") + path + QStringLiteral(" failed"));
        socket.abort();
        return false;
    }
    socket.Close(kTransferSendTimeoutMs);
    return true;
}
