#include "agent/engine/compound/structured_storage.h"

#include "common/platform/regular_file.h"
#include "common/version/byte_source.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace StructuredStorage {

namespace {

constexpr qsizetype kMaxNameLength = 31;
// Bytes taken from the file at a time, so that a long contiguous stream is not held twice.
constexpr quint64 kReadPiece = 1 << 20;

// A byte source that owns what it reads: an open file or a copy of bytes in memory.
class OwnedFileSource final : public ByteSource
{
public:
    explicit OwnedFileSource(std::unique_ptr<QFile> file) : m_file(std::move(file)), m_source(*m_file) {}
    quint64 Size() const override { return m_source.Size(); }
    std::optional<QByteArray> Read(quint64 offset, quint32 length) const override
    {
        return m_source.Read(offset, length);
    }

private:
    std::unique_ptr<QFile> m_file;
    FileByteSource m_source;
};

class OwnedMemorySource final : public ByteSource
{
public:
    explicit OwnedMemorySource(const QByteArray &bytes) : m_bytes(bytes), m_source(m_bytes) {}
    quint64 Size() const override { return m_source.Size(); }
    std::optional<QByteArray> Read(quint64 offset, quint32 length) const override
    {
        return m_source.Read(offset, length);
    }

private:
    QByteArray m_bytes;
    MemoryByteSource m_source;
};

std::unique_ptr<Storage> OpenSource(std::unique_ptr<ByteSource> source, QString *error)
{
    std::shared_ptr<const CompoundFile> file = CompoundFile::Open(std::move(source), error);
    if (!file)
        return nullptr;
    return std::make_unique<Storage>(std::move(file), CompoundFile::kRootEntry);
}

} // namespace

const char *ComException::what() const noexcept
{
    return "structured storage stream read failed";
}

Stream::Stream(std::shared_ptr<const CompoundFile> file, std::vector<CompoundExtent> extents, quint64 size)
    : m_file(std::move(file)), m_extents(std::move(extents)), m_size(size)
{
    m_extentStarts.reserve(m_extents.size());
    quint64 start = 0;
    for (const CompoundExtent &extent : m_extents) {
        m_extentStarts.push_back(start);
        start += extent.length;
    }
}

quint32 Stream::Size() const
{
    return static_cast<quint32>(m_size);
}

quint64 Stream::Size64() const
{
    return m_size;
}

HRESULT Stream::Read(void *buffer, quint32 count, quint32 *bytesRead)
{
    auto *out = static_cast<char *>(buffer);
    const quint32 wanted =
        static_cast<quint32>(std::min<quint64>(count, m_size - std::min(m_position, m_size)));
    quint32 done = 0;
    while (done < wanted) {
        const auto at = std::upper_bound(m_extentStarts.begin(), m_extentStarts.end(), m_position) - 1;
        const CompoundExtent &extent = m_extents[static_cast<size_t>(at - m_extentStarts.begin())];
        const quint64 within = m_position - *at;
        const auto length =
            static_cast<quint32>(std::min({extent.length - within, quint64(wanted - done), kReadPiece}));
        const std::optional<QByteArray> bytes = m_file->Source().Read(extent.fileOffset + within, length);
        if (!bytes)
            throw ComException(kReadFault);
        std::memcpy(out + done, bytes->constData(), length);
        done += length;
        m_position += length;
    }
    if (bytesRead)
        *bytesRead = done;
    return kOk;
}

QByteArray Stream::ReadAll()
{
    QByteArray bytes(static_cast<qsizetype>(m_size), Qt::Uninitialized);
    m_position = 0;
    quint64 done = 0;
    while (done < m_size) {
        quint32 read = 0;
        Read(bytes.data() + done, static_cast<quint32>(std::min<quint64>(m_size - done, 1u << 30)), &read);
        done += read;
    }
    return bytes;
}

Storage::Storage(std::shared_ptr<const CompoundFile> file, quint32 entry)
    : m_file(std::move(file)), m_entry(entry)
{
}

std::unique_ptr<Stream> Storage::OpenStream(const QString &name, QString *error) const
{
    const std::optional<quint32> child = FindChild(name, CompoundEntry::Type::Stream);
    if (!child) {
        if (error)
            *error = QStringLiteral("no such stream");
        return nullptr;
    }
    std::optional<std::vector<CompoundExtent>> extents = m_file->StreamExtents(*child, error);
    if (!extents)
        return nullptr;
    return std::make_unique<Stream>(m_file, std::move(*extents), m_file->Entry(*child).size);
}

std::unique_ptr<Storage> Storage::OpenStorage(const QString &name) const
{
    const std::optional<quint32> child = FindChild(name, CompoundEntry::Type::Storage);
    if (!child)
        return nullptr;
    return std::make_unique<Storage>(m_file, *child);
}

std::vector<QString> Storage::ChildNames() const
{
    std::vector<QString> names;
    if (m_file)
        for (const quint32 child : m_file->Entry(m_entry).children)
            names.push_back(m_file->Entry(child).name);
    return names;
}

void Storage::Close()
{
    m_file.reset();
}

std::optional<quint32> Storage::FindChild(const QString &name, CompoundEntry::Type type) const
{
    if (name.size() > kMaxNameLength)
        throw std::length_error("structured directory and file names must be less than 32 characters");
    if (!m_file)
        return std::nullopt;
    const std::optional<quint32> child = m_file->FindChild(m_entry, name);
    if (!child || m_file->Entry(*child).type != type)
        return std::nullopt;
    return child;
}

std::unique_ptr<Storage> OpenCompoundFile(const QString &path, QString *error)
{
    auto file = std::make_unique<QFile>();
    if (!OpenRegularFile(path, *file)) {
        if (error)
            *error = QStringLiteral("not a readable regular file");
        return nullptr;
    }
    return OpenSource(std::make_unique<OwnedFileSource>(std::move(file)), error);
}

std::unique_ptr<Storage> OpenCompoundFileBytes(const QByteArray &bytes, QString *error)
{
    return OpenSource(std::make_unique<OwnedMemorySource>(bytes), error);
}

} // namespace StructuredStorage
