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
    explicit OwnedFileSource(std::unique_ptr<QFile> file) : file_(std::move(file)), source_(*file_) {}
    quint64 Size() const override { return source_.Size(); }
    std::optional<QByteArray> Read(quint64 offset, quint32 length) const override
    {
        return source_.Read(offset, length);
    }

private:
    std::unique_ptr<QFile> file_;
    FileByteSource source_;
};

class OwnedMemorySource final : public ByteSource
{
public:
    explicit OwnedMemorySource(const QByteArray &bytes) : bytes_(bytes), source_(bytes_) {}
    quint64 Size() const override { return source_.Size(); }
    std::optional<QByteArray> Read(quint64 offset, quint32 length) const override
    {
        return source_.Read(offset, length);
    }

private:
    QByteArray bytes_;
    MemoryByteSource source_;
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
    : file_(std::move(file)), extents_(std::move(extents)), size_(size)
{
    extentStarts_.reserve(extents_.size());
    quint64 start = 0;
    for (const CompoundExtent &extent : extents_) {
        extentStarts_.push_back(start);
        start += extent.length;
    }
}

quint32 Stream::Size() const
{
    return static_cast<quint32>(size_);
}

quint64 Stream::Size64() const
{
    return size_;
}

HRESULT Stream::Read(void *buffer, quint32 count, quint32 *bytesRead)
{
    auto *out = static_cast<char *>(buffer);
    const quint32 wanted = static_cast<quint32>(std::min<quint64>(count, size_ - std::min(position_, size_)));
    quint32 done = 0;
    while (done < wanted) {
        const auto at = std::upper_bound(extentStarts_.begin(), extentStarts_.end(), position_) - 1;
        const CompoundExtent &extent = extents_[static_cast<size_t>(at - extentStarts_.begin())];
        const quint64 within = position_ - *at;
        const auto length =
            static_cast<quint32>(std::min({extent.length - within, quint64(wanted - done), kReadPiece}));
        const std::optional<QByteArray> bytes = file_->Source().Read(extent.fileOffset + within, length);
        if (!bytes)
            throw ComException(kReadFault);
        std::memcpy(out + done, bytes->constData(), length);
        done += length;
        position_ += length;
    }
    if (bytesRead)
        *bytesRead = done;
    return kOk;
}

QByteArray Stream::ReadAll()
{
    QByteArray bytes(static_cast<qsizetype>(size_), Qt::Uninitialized);
    position_ = 0;
    quint64 done = 0;
    while (done < size_) {
        quint32 read = 0;
        Read(bytes.data() + done, static_cast<quint32>(std::min<quint64>(size_ - done, 1u << 30)), &read);
        done += read;
    }
    return bytes;
}

Storage::Storage(std::shared_ptr<const CompoundFile> file, quint32 entry)
    : file_(std::move(file)), entry_(entry)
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
    std::optional<std::vector<CompoundExtent>> extents = file_->StreamExtents(*child, error);
    if (!extents)
        return nullptr;
    return std::make_unique<Stream>(file_, std::move(*extents), file_->Entry(*child).size);
}

std::unique_ptr<Storage> Storage::OpenStorage(const QString &name) const
{
    const std::optional<quint32> child = FindChild(name, CompoundEntry::Type::Storage);
    if (!child)
        return nullptr;
    return std::make_unique<Storage>(file_, *child);
}

std::vector<QString> Storage::ChildNames() const
{
    std::vector<QString> names;
    if (file_)
        for (const quint32 child : file_->Entry(entry_).children)
            names.push_back(file_->Entry(child).name);
    return names;
}

void Storage::Close()
{
    file_.reset();
}

std::optional<quint32> Storage::FindChild(const QString &name, CompoundEntry::Type type) const
{
    if (name.size() > kMaxNameLength)
        throw std::length_error("structured directory and file names must be less than 32 characters");
    if (!file_)
        return std::nullopt;
    const std::optional<quint32> child = file_->FindChild(entry_, name);
    if (!child || file_->Entry(*child).type != type)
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
