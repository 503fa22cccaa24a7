#include "agent/engine/compound/compound_file.h"

#include <QtEndian>

#include <algorithm>
#include <unordered_set>

namespace {

constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr quint32 kHeaderSize = 512;
constexpr quint32 kHeaderDifatCount = 109;
constexpr quint32 kDirectoryEntrySize = 128;
constexpr quint32 kMaxRegularSector = 0xFFFFFFFAu;
constexpr quint32 kEndOfChain = 0xFFFFFFFEu;
constexpr quint32 kNoStream = 0xFFFFFFFFu;

enum EntryType : quint8 { kUnused = 0, kStorageType = 1, kStreamType = 2, kRootType = 5 };

// A directory entry as stored, before the tree is checked.
struct RawEntry
{
    QString name;
    quint8 type = kUnused;
    quint32 left = kNoStream;
    quint32 right = kNoStream;
    quint32 child = kNoStream;
    quint32 start = 0;
    quint64 size = 0;
    bool nameValid = false;
};

template <typename T> T ReadLittle(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

quint64 DivideUp(quint64 value, quint64 unit)
{
    return value / unit + (value % unit != 0 ? 1 : 0);
}

RawEntry ParseEntry(const QByteArray &bytes, qsizetype offset, bool wideSizes)
{
    RawEntry entry;
    const auto nameBytes = ReadLittle<quint16>(bytes, offset + 64);
    entry.nameValid = nameBytes >= 2 && nameBytes <= 64 && nameBytes % 2 == 0;
    if (entry.nameValid) {
        QString name(nameBytes / 2 - 1, Qt::Uninitialized);
        for (qsizetype i = 0; i < name.size(); ++i)
            name[i] = QChar(ReadLittle<quint16>(bytes, offset + 2 * i));
        entry.name = name;
    }
    entry.type = static_cast<quint8>(bytes[offset + 66]);
    entry.left = ReadLittle<quint32>(bytes, offset + 68);
    entry.right = ReadLittle<quint32>(bytes, offset + 72);
    entry.child = ReadLittle<quint32>(bytes, offset + 76);
    entry.start = ReadLittle<quint32>(bytes, offset + 116);
    // Before version 4 the high half of the size may hold anything and is ignored.
    entry.size =
        wideSizes ? ReadLittle<quint64>(bytes, offset + 120) : ReadLittle<quint32>(bytes, offset + 120);
    return entry;
}

void MergeInto(std::vector<CompoundExtent> &extents, quint64 fileOffset, quint32 length)
{
    if (!extents.empty()) {
        CompoundExtent &last = extents.back();
        if (last.fileOffset + last.length == fileOffset && last.length <= 0xFFFFFFFFu - length) {
            last.length += length;
            return;
        }
    }
    extents.push_back({fileOffset, length});
}

} // namespace

std::shared_ptr<const CompoundFile> CompoundFile::Open(std::unique_ptr<ByteSource> source, QString *error)
{
    std::shared_ptr<CompoundFile> file(new CompoundFile(std::move(source)));
    QString reason;
    const bool read = file->ReadHeader(reason) && file->ReadFat(reason) && file->ReadDirectory(reason)
                      && file->ReadMiniStream(reason);
    if (error)
        *error = reason;
    if (!read)
        return nullptr;
    return file;
}

bool CompoundFile::ReadHeader(QString &error)
{
    const std::optional<QByteArray> header = m_source->Read(0, kHeaderSize);
    if (!header) {
        error = QStringLiteral("truncated header");
        return false;
    }
    if (!header->startsWith(QByteArrayView(kSignature, 8))) {
        error = QStringLiteral("not a compound file");
        return false;
    }
    m_majorVersion = ReadLittle<quint16>(*header, 26);
    const auto byteOrder = ReadLittle<quint16>(*header, 28);
    const auto sectorShift = ReadLittle<quint16>(*header, 30);
    const auto miniSectorShift = ReadLittle<quint16>(*header, 32);
    const bool knownLayout =
        (m_majorVersion == 3 && sectorShift == 9) || (m_majorVersion == 4 && sectorShift == 12);
    if (byteOrder != 0xFFFE || !knownLayout || miniSectorShift != 6) {
        error = QStringLiteral("unsupported version or sector size");
        return false;
    }
    m_sectorSize = 1u << sectorShift;
    m_miniSectorSize = 1u << miniSectorShift;
    m_fatSectorCount = ReadLittle<quint32>(*header, 44);
    m_firstDirectorySector = ReadLittle<quint32>(*header, 48);
    m_miniStreamCutoff = ReadLittle<quint32>(*header, 56);
    m_firstMiniFatSector = ReadLittle<quint32>(*header, 60);
    m_firstDifatSector = ReadLittle<quint32>(*header, 68);
    m_difatSectorCount = ReadLittle<quint32>(*header, 72);
    m_headerDifat.resize(kHeaderDifatCount);
    for (quint32 i = 0; i < kHeaderDifatCount; ++i)
        m_headerDifat[i] = ReadLittle<quint32>(*header, 76 + 4 * i);

    const quint64 size = m_source->Size();
    const quint64 sectors = size > m_sectorSize ? DivideUp(size - m_sectorSize, m_sectorSize) : 0;
    m_sectorCount = static_cast<quint32>(std::min<quint64>(sectors, quint64(kMaxRegularSector) + 1));
    if (m_fatSectorCount > m_sectorCount || m_difatSectorCount > m_sectorCount) {
        error = QStringLiteral("sector count beyond the file");
        return false;
    }
    return true;
}

bool CompoundFile::ReadFat(QString &error)
{
    // Only the FAT sectors that describe sectors of the file are read: writers may list a last FAT
    // sector that they never wrote.
    const quint32 entriesPerSector = m_sectorSize / 4;
    const auto needed =
        static_cast<quint32>(std::min<quint64>(m_fatSectorCount, DivideUp(m_sectorCount, entriesPerSector)));
    std::vector<quint32> fatSectors(m_headerDifat.begin(),
                                    m_headerDifat.begin() + std::min(needed, kHeaderDifatCount));
    const quint32 perDifatSector = entriesPerSector - 1; // the last entry links the next DIFAT sector
    std::unordered_set<quint32> difatSeen;
    quint32 next = m_firstDifatSector;
    while (fatSectors.size() < needed) {
        if (difatSeen.size() == m_difatSectorCount) {
            error = QStringLiteral("DIFAT shorter than the FAT");
            return false;
        }
        if (next >= m_sectorCount || !difatSeen.insert(next).second) {
            error = next >= m_sectorCount ? QStringLiteral("DIFAT sector beyond the file")
                                          : QStringLiteral("DIFAT chain loops");
            return false;
        }
        const std::optional<QByteArray> difat = ReadSectors({next}, error);
        if (!difat)
            return false;
        for (quint32 i = 0; i < perDifatSector && fatSectors.size() < needed; ++i)
            fatSectors.push_back(ReadLittle<quint32>(*difat, 4 * qsizetype(i)));
        next = ReadLittle<quint32>(*difat, 4 * qsizetype(perDifatSector));
    }
    if (std::any_of(fatSectors.begin(), fatSectors.end(),
                    [this](quint32 sector) { return sector >= m_sectorCount; })) {
        error = QStringLiteral("FAT sector beyond the file");
        return false;
    }
    const std::optional<QByteArray> fat = ReadSectors(fatSectors, error);
    if (!fat)
        return false;
    m_fat.resize(static_cast<size_t>(fat->size() / 4));
    for (size_t i = 0; i < m_fat.size(); ++i)
        m_fat[i] = ReadLittle<quint32>(*fat, 4 * static_cast<qsizetype>(i));
    return true;
}

bool CompoundFile::ReadDirectory(QString &error)
{
    const std::optional<std::vector<quint32>> chain = Chain(m_firstDirectorySector, error);
    if (!chain)
        return false;
    const std::optional<QByteArray> bytes = ReadSectors(*chain, error);
    if (!bytes)
        return false;
    const qsizetype count = bytes->size() / kDirectoryEntrySize;
    std::vector<RawEntry> raw;
    raw.reserve(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        raw.push_back(ParseEntry(*bytes, i * kDirectoryEntrySize, m_majorVersion >= 4));
    if (raw.empty() || raw[kRootEntry].type != kRootType) {
        error = QStringLiteral("no root entry");
        return false;
    }

    m_entries.resize(raw.size());
    std::vector<bool> seen(raw.size());
    seen[kRootEntry] = true;
    std::vector<quint32> storages{kRootEntry};
    while (!storages.empty()) {
        const quint32 storage = storages.back();
        storages.pop_back();
        // In-order walk of the storage's red-black tree of children, every entry at most once.
        std::vector<quint32> pending;
        quint32 node = raw[storage].child;
        while (node != kNoStream || !pending.empty()) {
            for (; node != kNoStream; node = raw[node].left) {
                if (node >= raw.size() || seen[node]) {
                    error = node >= raw.size() ? QStringLiteral("directory entry beyond the directory")
                                               : QStringLiteral("directory tree loops");
                    return false;
                }
                const RawEntry &entry = raw[node];
                if ((entry.type != kStorageType && entry.type != kStreamType) || !entry.nameValid) {
                    error = QStringLiteral("damaged directory entry");
                    return false;
                }
                seen[node] = true;
                pending.push_back(node);
            }
            node = pending.back();
            pending.pop_back();
            m_entries[storage].children.push_back(node);
            if (raw[node].type == kStorageType)
                storages.push_back(node);
            node = raw[node].right;
        }
    }

    for (size_t i = 0; i < raw.size(); ++i) {
        if (!seen[i])
            continue;
        CompoundEntry &entry = m_entries[i];
        entry.name = raw[i].name;
        entry.type = raw[i].type == kRootType      ? CompoundEntry::Type::Root
                     : raw[i].type == kStorageType ? CompoundEntry::Type::Storage
                                                   : CompoundEntry::Type::Stream;
        entry.startSector = raw[i].start;
        entry.size = raw[i].size;
    }
    return true;
}

bool CompoundFile::ReadMiniStream(QString &error)
{
    const CompoundEntry &root = m_entries[kRootEntry];
    if (root.size == 0)
        return true;
    const std::optional<std::vector<quint32>> container = Chain(root.startSector, error);
    if (!container)
        return false;
    if (root.size > quint64(container->size()) * m_sectorSize) {
        error = QStringLiteral("mini stream beyond its container");
        return false;
    }
    m_miniStreamSectors = *container;
    const std::optional<std::vector<quint32>> chain = Chain(m_firstMiniFatSector, error);
    if (!chain)
        return false;
    const std::optional<QByteArray> miniFat = ReadSectors(*chain, error);
    if (!miniFat)
        return false;
    m_miniFat.resize(static_cast<size_t>(miniFat->size() / 4));
    for (size_t i = 0; i < m_miniFat.size(); ++i)
        m_miniFat[i] = ReadLittle<quint32>(*miniFat, 4 * static_cast<qsizetype>(i));
    return true;
}

std::optional<quint32> CompoundFile::FindChild(quint32 storage, const QString &name) const
{
    for (const quint32 child : m_entries[storage].children)
        if (m_entries[child].name.compare(name, Qt::CaseInsensitive) == 0)
            return child;
    return std::nullopt;
}

std::optional<std::vector<CompoundExtent>> CompoundFile::StreamExtents(quint32 stream, QString *error) const
{
    QString reason;
    const CompoundEntry &entry = m_entries[stream];
    const bool mini = entry.size < m_miniStreamCutoff;
    const quint32 unit = mini ? m_miniSectorSize : m_sectorSize;
    std::vector<CompoundExtent> extents;
    if (entry.size > 0) {
        const std::optional<std::vector<quint32>> chain =
            mini ? MiniChain(entry.startSector, reason) : Chain(entry.startSector, reason);
        if (chain && DivideUp(entry.size, unit) > chain->size())
            reason = QStringLiteral("stream size beyond its sector chain");
        if (reason.isEmpty()) {
            const size_t needed = static_cast<size_t>(DivideUp(entry.size, unit));
            for (size_t i = 0; i < needed; ++i) {
                const quint64 done = quint64(i) * unit;
                const auto length = static_cast<quint32>(std::min<quint64>(unit, entry.size - done));
                quint64 offset = 0;
                if (mini) {
                    const quint64 inContainer = quint64((*chain)[i]) * m_miniSectorSize;
                    offset =
                        SectorOffset(m_miniStreamSectors[static_cast<size_t>(inContainer / m_sectorSize)])
                        + inContainer % m_sectorSize;
                } else {
                    offset = SectorOffset((*chain)[i]);
                }
                MergeInto(extents, offset, length);
            }
            const quint64 fileSize = m_source->Size();
            if (std::any_of(extents.begin(), extents.end(), [fileSize](const CompoundExtent &extent) {
                    return extent.fileOffset > fileSize || extent.length > fileSize - extent.fileOffset;
                }))
                reason = QStringLiteral("stream beyond the end of the file");
        }
    }
    if (error)
        *error = reason;
    if (!reason.isEmpty())
        return std::nullopt;
    return extents;
}

std::optional<std::vector<quint32>> CompoundFile::Chain(quint32 start, QString &error) const
{
    const size_t limit = std::min<size_t>(m_fat.size(), m_sectorCount);
    std::vector<quint32> chain;
    for (quint32 sector = start; sector != kEndOfChain; sector = m_fat[sector]) {
        if (sector >= limit || chain.size() == limit) {
            // A chain longer than the table must pass some sector twice.
            error = sector >= limit ? QStringLiteral("sector index beyond the file")
                                    : QStringLiteral("sector chain loops");
            return std::nullopt;
        }
        chain.push_back(sector);
    }
    return chain;
}

std::optional<std::vector<quint32>> CompoundFile::MiniChain(quint32 start, QString &error) const
{
    const quint64 containerSectors = DivideUp(m_entries[kRootEntry].size, m_miniSectorSize);
    const size_t limit = static_cast<size_t>(std::min<quint64>(m_miniFat.size(), containerSectors));
    std::vector<quint32> chain;
    for (quint32 sector = start; sector != kEndOfChain; sector = m_miniFat[sector]) {
        if (sector >= limit || chain.size() == limit) {
            error = sector >= limit ? QStringLiteral("mini sector index beyond the mini stream")
                                    : QStringLiteral("mini sector chain loops");
            return std::nullopt;
        }
        chain.push_back(sector);
    }
    return chain;
}

std::optional<QByteArray> CompoundFile::ReadSectors(const std::vector<quint32> &sectors, QString &error) const
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(sectors.size()) * m_sectorSize);
    for (const quint32 sector : sectors) {
        const std::optional<QByteArray> data = m_source->Read(SectorOffset(sector), m_sectorSize);
        if (!data) {
            error = QStringLiteral("sector beyond the end of the file");
            return std::nullopt;
        }
        bytes += *data;
    }
    return bytes;
}

quint64 CompoundFile::SectorOffset(quint32 sector) const
{
    return (quint64(sector) + 1) * m_sectorSize;
}
