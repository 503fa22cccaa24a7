#include "common/version/pe_resource.h"

#include <QList>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr quint32 kDosHeaderSize = 64;
constexpr qsizetype kPeOffsetField = 0x3c;
constexpr quint32 kPeHeaderSize = 24; // "PE\0\0" and the file header
constexpr qsizetype kSectionCountField = 6;
constexpr qsizetype kOptionalHeaderSizeField = 20;
constexpr quint16 kPe32Magic = 0x10b;
constexpr quint16 kPe32PlusMagic = 0x20b;
constexpr quint32 kDataDirectorySize = 8;
constexpr quint32 kResourceDirectoryIndex = 2;
constexpr quint32 kSectionHeaderSize = 40;
constexpr quint32 kResourceDirectoryHeaderSize = 16;
constexpr quint32 kResourceEntrySize = 8;
constexpr quint32 kResourceDataEntrySize = 16;
constexpr quint32 kSubdirectoryFlag = 0x80000000u;
constexpr quint32 kVersionResourceType = 16;

quint16 U16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 U32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

struct Section
{
    quint64 virtualAddress;
    quint64 mappedSize; // the part of the section that the file supplies
    quint64 rawOffset;
    quint64 rawSize;
};

// The sections of one image and the address of its resource directory; turns addresses relative
// to the image into checked reads of the file.
class PeImage
{
public:
    PeImage(const ByteSource &source, quint32 resourceRva, QList<Section> sections)
        : m_source(source), m_resourceRva(resourceRva), m_sections(std::move(sections))
    {
    }

    // The file offset of [rva, rva + length) when one section holds all of it and that section's
    // raw data lies wholly inside the file.
    std::optional<quint64> FileOffset(quint64 rva, quint64 length) const
    {
        for (const Section &section : m_sections) {
            if (rva < section.virtualAddress || rva - section.virtualAddress > section.mappedSize
                || length > section.mappedSize - (rva - section.virtualAddress))
                continue;
            if (section.rawOffset > m_source.Size() || section.rawSize > m_source.Size() - section.rawOffset)
                return std::nullopt;
            return section.rawOffset + (rva - section.virtualAddress);
        }
        return std::nullopt;
    }

    std::optional<QByteArray> ReadRva(quint64 rva, quint32 length) const
    {
        const std::optional<quint64> offset = FileOffset(rva, length);
        return offset ? m_source.Read(*offset, length) : std::nullopt;
    }

    // Offsets inside the resource tree count from the start of the resource directory.
    std::optional<QByteArray> ReadResource(quint32 offset, quint32 length) const
    {
        return ReadRva(quint64(m_resourceRva) + offset, length);
    }

private:
    const ByteSource &m_source;
    quint32 m_resourceRva;
    QList<Section> m_sections;
};

std::optional<quint32> ReadResourceRva(const ByteSource &source, quint64 offset, quint32 optionalHeaderSize)
{
    const std::optional<QByteArray> magic = source.Read(offset, 2);
    if (!magic)
        return std::nullopt;
    quint32 directoryCountField = 0;
    quint32 directoriesField = 0;
    switch (U16(*magic, 0)) {
    case kPe32Magic:
        directoryCountField = 92;
        directoriesField = 96;
        break;
    case kPe32PlusMagic:
        directoryCountField = 108;
        directoriesField = 112;
        break;
    default:
        return std::nullopt;
    }
    const quint32 needed = directoriesField + (kResourceDirectoryIndex + 1) * kDataDirectorySize;
    if (optionalHeaderSize < needed)
        return std::nullopt;
    const std::optional<QByteArray> header = source.Read(offset, needed);
    if (!header || U32(*header, directoryCountField) <= kResourceDirectoryIndex)
        return std::nullopt;
    const quint32 rva = U32(*header, directoriesField + kResourceDirectoryIndex * kDataDirectorySize);
    if (rva == 0)
        return std::nullopt;
    return rva;
}

std::optional<QList<Section>> ReadSections(const ByteSource &source, quint64 offset, quint32 count)
{
    if (count == 0 || count > kMaxPeSections)
        return std::nullopt;
    const std::optional<QByteArray> table = source.Read(offset, count * kSectionHeaderSize);
    if (!table)
        return std::nullopt;
    QList<Section> sections;
    for (quint32 index = 0; index < count; ++index) {
        const qsizetype at = qsizetype(index) * kSectionHeaderSize;
        const quint32 virtualSize = U32(*table, at + 8);
        const quint32 rawSize = U32(*table, at + 16);
        // The loader maps the raw data and fills the rest of the virtual size with zeros.
        const quint32 mappedSize = virtualSize == 0 ? rawSize : std::min(virtualSize, rawSize);
        sections.append({U32(*table, at + 12), mappedSize, U32(*table, at + 20), rawSize});
    }
    return sections;
}

std::optional<PeImage> ReadImage(const ByteSource &source)
{
    const std::optional<QByteArray> dos = source.Read(0, kDosHeaderSize);
    if (!dos || !dos->startsWith("MZ"))
        return std::nullopt;
    const quint64 peOffset = U32(*dos, kPeOffsetField);
    const std::optional<QByteArray> peHeader = source.Read(peOffset, kPeHeaderSize);
    if (!peHeader || !peHeader->startsWith(QByteArrayView("PE\0\0", 4)))
        return std::nullopt;
    const quint32 optionalHeaderSize = U16(*peHeader, kOptionalHeaderSizeField);
    const quint64 optionalHeaderOffset = peOffset + kPeHeaderSize;
    const std::optional<quint32> resourceRva =
        ReadResourceRva(source, optionalHeaderOffset, optionalHeaderSize);
    if (!resourceRva)
        return std::nullopt;
    std::optional<QList<Section>> sections =
        ReadSections(source, optionalHeaderOffset + optionalHeaderSize, U16(*peHeader, kSectionCountField));
    if (!sections)
        return std::nullopt;
    return PeImage(source, *resourceRva, std::move(*sections));
}

// What an entry of a resource directory points at: another directory or a data entry.
std::optional<quint32> EntryTarget(quint32 target, bool wantDirectory)
{
    if (((target & kSubdirectoryFlag) != 0) != wantDirectory)
        return std::nullopt;
    return target & ~kSubdirectoryFlag;
}

// The directory of the version resources among the ID entries of the root directory.
std::optional<quint32> FindVersionTypeDirectory(const PeImage &image)
{
    const std::optional<QByteArray> root = image.ReadResource(0, kResourceDirectoryHeaderSize);
    if (!root)
        return std::nullopt;
    const quint32 namedCount = U16(*root, 12);
    const quint32 idCount = U16(*root, 14);
    if (idCount == 0)
        return std::nullopt;
    const std::optional<QByteArray> entries = image.ReadResource(
        kResourceDirectoryHeaderSize + namedCount * kResourceEntrySize, idCount * kResourceEntrySize);
    if (!entries)
        return std::nullopt;
    for (quint32 index = 0; index < idCount; ++index) {
        const qsizetype at = qsizetype(index) * kResourceEntrySize;
        if (U32(*entries, at) == kVersionResourceType)
            return EntryTarget(U32(*entries, at + 4), true);
    }
    return std::nullopt;
}

std::optional<quint32> FirstEntryTarget(const PeImage &image, quint32 directory, bool wantDirectory)
{
    const std::optional<QByteArray> header = image.ReadResource(directory, kResourceDirectoryHeaderSize);
    if (!header || U16(*header, 12) + U16(*header, 14) == 0)
        return std::nullopt;
    const std::optional<QByteArray> entry =
        image.ReadResource(directory + kResourceDirectoryHeaderSize, kResourceEntrySize);
    return entry ? EntryTarget(U32(*entry, 4), wantDirectory) : std::nullopt;
}

std::optional<QByteArray> ReadData(const PeImage &image, quint32 dataEntry)
{
    const std::optional<QByteArray> entry = image.ReadResource(dataEntry, kResourceDataEntrySize);
    if (!entry)
        return std::nullopt;
    const quint32 rva = U32(*entry, 0);
    const quint32 size = U32(*entry, 4);
    if (size == 0 || !image.FileOffset(rva, size))
        return std::nullopt;
    return image.ReadRva(rva, std::min(size, kMaxVersionResourceSize));
}

} // namespace

std::optional<QByteArray> ReadVersionResource(const ByteSource &source)
{
    const std::optional<PeImage> image = ReadImage(source);
    if (!image)
        return std::nullopt;
    const std::optional<quint32> names = FindVersionTypeDirectory(*image);
    const std::optional<quint32> languages = names ? FirstEntryTarget(*image, *names, true) : std::nullopt;
    const std::optional<quint32> data =
        languages ? FirstEntryTarget(*image, *languages, false) : std::nullopt;
    return data ? ReadData(*image, *data) : std::nullopt;
}
