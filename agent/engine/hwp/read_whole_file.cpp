#include "agent/engine/hwp/read_whole_file.h"

#include "common/platform/regular_file.h"

#include <cerrno>

#include <unistd.h>

namespace {

// Reads exactly size bytes, or none on an error or an early end.
std::optional<QByteArray> readExactly(int fd, qint64 size)
{
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return std::nullopt;
        done += count;
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> ReadWholeFile(const QString &hostPath)
{
    const RegularFile file(hostPath);
    if (!file.IsOpen() || file.Size() > kReadWholeFileLimit)
        return std::nullopt;
    return readExactly(file.Descriptor(), file.Size());
}
