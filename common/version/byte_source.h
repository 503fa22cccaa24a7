#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

class QFile;
class RegularFile;

// Random access to the bytes of a file being parsed, so that a parser reads only the ranges it
// needs and never more than a range it has checked. One source is used by one thread at a time.
class ByteSource
{
public:
    virtual ~ByteSource() = default;

    virtual quint64 Size() const = 0;

    // Exactly length bytes from offset; nullopt when the range is not wholly inside the source or
    // cannot be read.
    virtual std::optional<QByteArray> Read(quint64 offset, quint32 length) const = 0;
};

// Bytes in memory; the caller keeps them alive and unchanged while the source is used.
class MemoryByteSource final : public ByteSource
{
public:
    explicit MemoryByteSource(QByteArrayView bytes) : m_bytes(bytes) {}

    quint64 Size() const override;
    std::optional<QByteArray> Read(quint64 offset, quint32 length) const override;

private:
    QByteArrayView m_bytes;
};

// A file opened for reading by the caller, who keeps it open while the source is used. Its size is
// taken once, when the source is made, and every Read is one positioned read of the descriptor
// (pread: the file's offset is neither used nor moved). A file that shrinks meanwhile gives failed
// reads, never short ones.
class FileByteSource final : public ByteSource
{
public:
    explicit FileByteSource(const RegularFile &file);
    // file must be open on a local file (one with a descriptor).
    explicit FileByteSource(const QFile &file);

    quint64 Size() const override { return m_size; }
    std::optional<QByteArray> Read(quint64 offset, quint32 length) const override;

private:
    FileByteSource(int descriptor, quint64 size) : m_descriptor(descriptor), m_size(size) {}

    int m_descriptor;
    quint64 m_size;
};

// Another source read through a window of one page: the many small reads a parser makes of one
// region (the headers, a resource tree) cost one read of the source. A read the window cannot be
// filled for is made alone, as the other source makes it.
class WindowedByteSource final : public ByteSource
{
public:
    explicit WindowedByteSource(const ByteSource &source) : m_source(source) {}

    quint64 Size() const override { return m_source.Size(); }
    std::optional<QByteArray> Read(quint64 offset, quint32 length) const override;

private:
    const ByteSource &m_source;
    mutable quint64 m_windowOffset = 0;
    mutable QByteArray m_window;
};
