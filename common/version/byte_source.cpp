#include "common/version/byte_source.h"

#include "common/platform/positioned_io.h"
#include "common/platform/regular_file.h"

#include <QFile>

#include <algorithm>

namespace {

bool IsInside(quint64 offset, quint32 length, quint64 size)
{
    return offset <= size && length <= size - offset;
}

} // namespace

quint64 MemoryByteSource::Size() const
{
    return static_cast<quint64>(m_bytes.size());
}

std::optional<QByteArray> MemoryByteSource::Read(quint64 offset, quint32 length) const
{
    if (!IsInside(offset, length, Size()))
        return std::nullopt;
    return m_bytes.sliced(static_cast<qsizetype>(offset), static_cast<qsizetype>(length)).toByteArray();
}

FileByteSource::FileByteSource(const RegularFile &file)
    : FileByteSource(file.Descriptor(), static_cast<quint64>(std::max<qint64>(file.Size(), 0)))
{
}

FileByteSource::FileByteSource(const QFile &file)
    : FileByteSource(file.handle(), static_cast<quint64>(std::max<qint64>(file.size(), 0)))
{
}

std::optional<QByteArray> FileByteSource::Read(quint64 offset, quint32 length) const
{
    if (!IsInside(offset, length, m_size))
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (ReadFullyAt(m_descriptor, bytes.data(), length, static_cast<qint64>(offset)) != length)
        return std::nullopt;
    return bytes;
}
