#pragma once

#include "common/version/byte_source.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

// One element of a compound file's directory.
struct CompoundEntry
{
    enum class Type { Storage, Stream, Root };

    QString name;
    Type type = Type::Stream;
    quint32 startSector = 0;
    quint64 size = 0;
    // Storages and the root: the directory indexes of the children, in tree order.
    std::vector<quint32> children;
};

// A run of bytes of a stream inside the file.
struct CompoundExtent
{
    quint64 fileOffset = 0;
    quint32 length = 0;
};

// The parsed tables of a compound file: header, FAT (with the DIFAT), mini FAT, the mini stream's
// sectors and the directory tree. Every sector index, chain, size and count is checked against the
// file when it is opened; stream chains are checked when a stream's extents are asked for.
class CompoundFile
{
public:
    // The parsed file; none, with the reason in error when given, when source is not a sound
    // compound file. The file keeps the source.
    static std::shared_ptr<const CompoundFile> Open(std::unique_ptr<ByteSource> source,
                                                    QString *error = nullptr);

    const CompoundEntry &Entry(quint32 index) const { return m_entries[index]; }
    static constexpr quint32 kRootEntry = 0;

    // The child of the storage entry called name, compared without regard to letter case; none
    // when there is none.
    std::optional<quint32> FindChild(quint32 storage, const QString &name) const;

    // Where the bytes of a stream entry lie, in order, covering its size exactly; none, with the
    // reason in error, when its chain is damaged, too short for its size or leaves the file.
    std::optional<std::vector<CompoundExtent>> StreamExtents(quint32 stream, QString *error = nullptr) const;

    const ByteSource &Source() const { return *m_source; }

private:
    explicit CompoundFile(std::unique_ptr<ByteSource> source) : m_source(std::move(source)) {}

    bool ReadHeader(QString &error);
    bool ReadFat(QString &error);
    bool ReadDirectory(QString &error);
    bool ReadMiniStream(QString &error);

    std::optional<std::vector<quint32>> Chain(quint32 start, QString &error) const;
    std::optional<std::vector<quint32>> MiniChain(quint32 start, QString &error) const;
    std::optional<QByteArray> ReadSectors(const std::vector<quint32> &sectors, QString &error) const;
    quint64 SectorOffset(quint32 sector) const;

    std::unique_ptr<ByteSource> m_source;
    quint16 m_majorVersion = 0;
    quint32 m_sectorSize = 0;
    quint32 m_miniSectorSize = 0;
    quint32 m_miniStreamCutoff = 0;
    quint32 m_sectorCount = 0; // whole or partial sectors after the header
    quint32 m_fatSectorCount = 0;
    quint32 m_firstDirectorySector = 0;
    quint32 m_firstMiniFatSector = 0;
    quint32 m_firstDifatSector = 0;
    quint32 m_difatSectorCount = 0;
    std::vector<quint32> m_headerDifat;
    std::vector<quint32> m_fat;
    std::vector<quint32> m_miniFat;
    std::vector<quint32> m_miniStreamSectors;
    std::vector<CompoundEntry> m_entries;
};
