// Feeds raw bytes to the transfer-header decoder as a receiver gets them, and checks what a
// receiver relies on: a header is taken only from 130 bytes of type 2, its size is not negative
// and fits 32 bits, its name is a plain name of at most 50 characters; a header that the encoder
// accepts decodes back to itself.
#include "common/platform/file_system.h"
#include "common/transfer/file_transfer_header.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

void check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const DecodedTransferHeader decoded = DecodeFileTransferHeader(bytes);
    if (decoded.error != TransferHeaderError::None)
        return 0;
    const FileTransferHeader &header = decoded.header;
    check(bytes.size() >= kFileTransferHeaderSize && bytes[0] == kFileTransferType);
    check(header.fileSize >= 0 && header.fileSize <= std::numeric_limits<qint32>::max());
    check(IsPlainFileName(header.fileName) && header.fileName.size() <= kMaxReadNameChars);

    FileTransferHeader shortened = header;
    shortened.fileName = ShortenTransferName(header.fileName);
    if (const std::optional<QByteArray> encoded = EncodeFileTransferHeader(shortened)) {
        const DecodedTransferHeader again = DecodeFileTransferHeader(*encoded);
        check(again.error == TransferHeaderError::None && again.header.fileSize == shortened.fileSize
              && again.header.fileName == shortened.fileName && again.header.token == shortened.token);
    }
    return 0;
}
