#include "common/version/byte_source.h"

#include "common/platform/positioned_io.h"
#include "common/platform/regular_file.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr quint32 kWindowSize = 4 * 1024;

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

std::optional<QByteArray> WindowedByteSource::Read(quint64 offset, quint32 length) const
{
    if (!IsInside(offset, length, Size()))
        return std::nullopt;
    const auto windowSize = static_cast<quint64>(m_window.size());
    if (offset < m_windowOffset || offset - m_windowOffset > windowSize
        || length > windowSize - (offset - m_windowOffset)) {
        const auto size =
            static_cast<quint32>(std::min<quint64>(std::max(length, kWindowSize), Size() - offset));
        std::optional<QByteArray> window = m_source.Read(offset, size);
        if (!window)
            return m_source.Read(offset, length);
        m_window = std::move(*window);
        m_windowOffset = offset;
    }
    return m_window.sliced(static_cast<qsizetype>(offset - m_windowOffset), static_cast<qsizetype>(length));
}
