/*
 * Fetches the attribute into a fixed buffer and decodes it as text, as a binary record or as both.
 * The two readers differ in how they reach the entry, by path or by folder descriptor, and both
 * end in parsedValue. A failed or empty read therefore gives nullopt just as a missing attribute
 * does.
 */
#include "agent/engine/system/dos_attributes.h"

#include <QFile>
#include <QtEndian>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr char kXattrName[] = "user.DOSATTRIB";
constexpr quint32 kAttributeValid = 0x1; // valid_flags bit of records 3 to 5

// Rounds offset up to a multiple of alignment: 5 aligned to 2 gives 6, and 8 aligned to 4 stays 8.
qsizetype alignedTo(qsizetype offset, qsizetype alignment)
{
    return (offset + alignment - 1) / alignment * alignment;
}

std::optional<quint32> hexText(QByteArrayView text)
{
    if (!text.startsWith("0x") && !text.startsWith("0X"))
        return std::nullopt;
    bool ok = false;
    // "0x20" gives 32; "0x" alone, other characters or more than 32 bits clear ok.
    const quint32 attributes = text.sliced(2).toUInt(&ok, 16);
    return ok ? std::optional(attributes) : std::nullopt;
}

// The record after the text: uint16 version, then (aligned to 4) the uint16 version again as the
// record's tag, then (aligned to 4) the record itself.
std::optional<quint32> binaryRecord(QByteArrayView value, qsizetype offset)
{
    // Offsets count from the start of value, text included. After "0x20" and its zero, offset is
    // 5: version at 6, tag at 8, record at 12, so 20 bytes are needed.
    const qsizetype versionAt = alignedTo(offset, 2);
    const qsizetype tagAt = alignedTo(versionAt + 2, 4);
    const qsizetype recordAt = alignedTo(tagAt + 2, 4);
    // The record lies last, so this one check covers the reads of version and tag too.
    if (recordAt + 8 > value.size())
        return std::nullopt;
    const quint16 version = qFromLittleEndian<quint16>(value.data() + versionAt);
    if (qFromLittleEndian<quint16>(value.data() + tagAt) != version)
        return std::nullopt;
    const quint32 first = qFromLittleEndian<quint32>(value.data() + recordAt);
    const quint32 second = qFromLittleEndian<quint32>(value.data() + recordAt + 4);
    switch (version) {
    case 1:
        return first;
    case 2:
        return second;
    case 3:
    case 4:
    case 5:
        return (first & kAttributeValid) ? std::optional(second) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// A longer value makes the lookup fail with ERANGE instead of being cut, and so counts as none.
constexpr size_t kValueSize = 256;

std::optional<quint32> parsedValue(const char *value, ssize_t size)
{
    if (size <= 0)
        return std::nullopt;
    return ParseDosAttributes(QByteArrayView(value, size));
}

// getxattrat (Linux 6.13): the attribute of a name relative to a folder, in one lookup.
constexpr long kGetXattrAt = 464;
// Handed to the kernel as it lies in memory, so the order and widths of the fields must stay.
struct XattrArgs
{
    quint64 value;
    quint32 size;
    quint32 flags;
};

ssize_t getXattrAt(int folderFd, const char *name, char *value)
{
    XattrArgs args{reinterpret_cast<quintptr>(value), kValueSize, 0};
    return syscall(kGetXattrAt, folderFd, name, AT_SYMLINK_NOFOLLOW, kXattrName, &args, sizeof args);
}

// Older kernels: the same entry reached through the folder's descriptor in /proc.
ssize_t getXattrThroughProc(int folderFd, const char *name, char *value)
{
    char path[4096];
    const int length = std::snprintf(path, sizeof path, "/proc/self/fd/%d/%s", folderFd, name);
    // A path cut to the buffer could name another entry, so it is refused.
    if (length < 0 || static_cast<size_t>(length) >= sizeof path)
        return -1;
    return lgetxattr(path, kXattrName, value, kValueSize);
}

} // namespace

std::optional<quint32> ParseDosAttributes(QByteArrayView value)
{
    const qsizetype zero = value.indexOf('\0');
    const std::optional<quint32> text = hexText(zero < 0 ? value : value.first(zero));
    if (zero < 0)
        return text;
    // A record that is too short, of another version or not marked valid falls back to the text:
    // "0x20" with only its closing zero still gives 0x20.
    if (const std::optional<quint32> record = binaryRecord(value, zero + 1))
        return record;
    return text;
}

std::optional<quint32> ReadDosAttributes(const QString &hostPath)
{
    char value[kValueSize];
    return parsedValue(value,
                       getxattr(QFile::encodeName(hostPath).constData(), kXattrName, value, kValueSize));
}

std::optional<quint32> ReadDosAttributesAt(int folderFd, const char *name, bool *unsupported)
{
    // Shared by all threads and never cleared. Relaxed order is enough, since a thread that sees
    // the old value merely makes one more failing call.
    static std::atomic<bool> withoutGetXattrAt = false;
    char value[kValueSize];
    ssize_t size = -1;
    if (!withoutGetXattrAt.load(std::memory_order_relaxed)) {
        size = getXattrAt(folderFd, name, value);
        if (size < 0 && errno == ENOSYS)
            withoutGetXattrAt.store(true, std::memory_order_relaxed);
    }
    // Loaded again rather than put in an else branch, so that the call that has just met ENOSYS
    // still gets its answer through /proc.
    if (withoutGetXattrAt.load(std::memory_order_relaxed))
        size = getXattrThroughProc(folderFd, name, value);
    // The flag is only ever set, never cleared, so a caller can carry one through all files of a
    // folder.
    if (unsupported && size < 0 && (errno == ENOTSUP || errno == EOPNOTSUPP))
        *unsupported = true;
    return parsedValue(value, size);
}
