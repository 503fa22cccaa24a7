#include "agent/engine/hwp/load_hwp.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kRead = 0;
constexpr int kNotReadable = -1;
constexpr quint32 kHeaderReadSize = 484;

// The whole stream; none when it is too large to be read whole.
std::optional<QByteArray> readWhole(StructuredStorage::Stream &stream)
{
    if (stream.Size64() > quint64(kMaxHwpStreamSize))
        return std::nullopt;
    return stream.ReadAll();
}

std::optional<QByteArray> readHeader(const StructuredStorage::Storage &root)
{
    const std::unique_ptr<StructuredStorage::Stream> stream = root.OpenStream(QStringLiteral("FileHeader"));
    if (!stream)
        return std::nullopt;
    QByteArray header(kHeaderReadSize, Qt::Uninitialized);
    quint32 count = 0;
    stream->Read(header.data(), kHeaderReadSize, &count);
    header.truncate(count);
    return header;
}

bool hasChild(const StructuredStorage::Storage &storage, const QString &name)
{
    const std::vector<QString> names = storage.ChildNames();
    return std::any_of(names.begin(), names.end(), [&name](const QString &child) {
        return child.compare(name, Qt::CaseInsensitive) == 0;
    });
}

int readDocument(const StructuredStorage::Storage &root, HwpDocument &document)
{
    const std::optional<QByteArray> header = readHeader(root);
    if (!header || !document.ReadFileHeader(*header))
        return kNotReadable;
    const std::unique_ptr<StructuredStorage::Stream> docInfoStream =
        root.OpenStream(QStringLiteral("DocInfo"));
    std::optional<QByteArray> docInfo = docInfoStream ? readWhole(*docInfoStream) : std::nullopt;
    if (!docInfo || !document.ReadDocInfo(std::move(*docInfo)))
        return kNotReadable;
    const std::unique_ptr<StructuredStorage::Storage> bodyText = root.OpenStorage(QStringLiteral("BodyText"));
    if (!bodyText)
        return kNotReadable;
    // Only the first section is read; a document without it is still read, one whose first
    // section is there but cannot be opened is not.
    const QString sectionName = QStringLiteral("Section0");
    const std::unique_ptr<StructuredStorage::Stream> sectionStream = bodyText->OpenStream(sectionName);
    if (!sectionStream)
        return hasChild(*bodyText, sectionName) ? kNotReadable : kRead;
    std::optional<QByteArray> section = readWhole(*sectionStream);
    return section && document.ReadSection(std::move(*section)) ? kRead : kNotReadable;
}

} // namespace

int LoadHwp(const StructuredStorage::Storage &root, HwpDocument &document)
{
    try {
        return readDocument(root, document);
    } catch (const StructuredStorage::ComException &) {
        return kNotReadable;
    }
}

int LoadHwp(const QString &hostPath, HwpDocument &document)
{
    if (hostPath.contains(u"hwp.lnk"))
        return kRead;
    const std::unique_ptr<StructuredStorage::Storage> root = StructuredStorage::OpenCompoundFile(hostPath);
    return root ? LoadHwp(*root, document) : kNotReadable;
}
