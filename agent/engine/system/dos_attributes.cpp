#include "agent/engine/system/dos_attributes.h"

#include <QFile>
#include <QtEndian>

#include <sys/xattr.h>

namespace {

constexpr char kXattrName[] = "user.DOSATTRIB";
constexpr quint32 kAttributeValid = 0x1; // valid_flags bit of records 3 to 5

qsizetype alignedTo(qsizetype offset, qsizetype alignment)
{
    return (offset + alignment - 1) / alignment * alignment;
}

std::optional<quint32> hexText(QByteArrayView text)
{
    if (!text.startsWith("0x") && !text.startsWith("0X"))
        return std::nullopt;
    bool ok = false;
    const quint32 attributes = text.sliced(2).toUInt(&ok, 16);
    return ok ? std::optional(attributes) : std::nullopt;
}

// The record after the text: uint16 version, then (aligned to 4) the uint16 version again as the
// record's tag, then (aligned to 4) the record itself.
std::optional<quint32> binaryRecord(QByteArrayView value, qsizetype offset)
{
    const qsizetype versionAt = alignedTo(offset, 2);
    const qsizetype tagAt = alignedTo(versionAt + 2, 4);
    const qsizetype recordAt = alignedTo(tagAt + 2, 4);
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

using GetXattr = ssize_t (*)(const char *path, const char *name, void *value, size_t size);

std::optional<quint32> dosAttributesVia(GetXattr read, const QString &hostPath)
{
    char value[256];
    const ssize_t size = read(QFile::encodeName(hostPath).constData(), kXattrName, value, sizeof value);
    if (size <= 0)
        return std::nullopt;
    return ParseDosAttributes(QByteArrayView(value, size));
}

} // namespace

std::optional<quint32> ParseDosAttributes(QByteArrayView value)
{
    const qsizetype zero = value.indexOf('\0');
    const std::optional<quint32> text = hexText(zero < 0 ? value : value.first(zero));
    if (zero < 0)
        return text;
    if (const std::optional<quint32> record = binaryRecord(value, zero + 1))
        return record;
    return text;
}

std::optional<quint32> ReadDosAttributes(const QString &hostPath)
{
    return dosAttributesVia(getxattr, hostPath);
}

std::optional<quint32> ReadDosAttributesNoFollow(const QString &hostPath)
{
    return dosAttributesVia(lgetxattr, hostPath);
}
