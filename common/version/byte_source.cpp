#include "common/version/byte_source.h"

#include <QFile>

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

quint64 FileByteSource::Size() const
{
    const qint64 size = m_file->size();
    return size > 0 ? static_cast<quint64>(size) : 0;
}

std::optional<QByteArray> FileByteSource::Read(quint64 offset, quint32 length) const
{
    if (!IsInside(offset, length, Size()) || !m_file->seek(static_cast<qint64>(offset)))
        return std::nullopt;
    QByteArray bytes = m_file->read(length);
    if (bytes.size() != static_cast<qsizetype>(length))
        return std::nullopt;
    return bytes;
}
