// Feeds raw bytes to a receiver as a connection brings them, in pieces whose sizes the input's
// first byte chooses, then ends the stream, and checks what the console relies on: the transfer
// ends committed or failed; a committed file is a plain ".ipt" name holding exactly the declared
// size, and it is the only entry of the folder; a failed one leaves the folder empty.
#include "common/platform/file_system.h"
#include "common/transfer/file_transfer_header.h"
#include "common/transfer/transfer_receiver.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const QString kToken = QStringLiteral("1234");
// Piece sizes are 1 to kLargestPiece bytes.
constexpr qsizetype kLargestPiece = 256;

void check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

QStringList entries(const QDir &folder)
{
    return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0] % kLargestPiece;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size) - 1);

    TransferReceiver receiver(folder.path(), kToken);
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        receiver.Feed(bytes.sliced(at, std::min(piece, bytes.size() - at)));
    receiver.EndOfStream();

    QDir dir(folder.path());
    check(receiver.IsDone());
    if (receiver.CurrentState() == TransferReceiver::State::Failed) {
        check(entries(dir).isEmpty());
        return 0;
    }
    const QString name = receiver.FileName();
    check(IsPlainFileName(name) && name.endsWith(QString::fromUtf16(kIptSuffix), Qt::CaseInsensitive));
    check(entries(dir) == QStringList{name});
    check(QFileInfo(dir.filePath(name)).size() == receiver.DeclaredSize().value_or(-1));
    check(receiver.ReceivedBytes() == receiver.DeclaredSize());
    check(bytes.size() >= kFileTransferHeaderSize + receiver.ReceivedBytes());
    dir.remove(name);
    return 0;
}
