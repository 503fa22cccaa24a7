#pragma once

#include "agent/engine/compound/compound_file.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

// Read-only access to the storages and streams of a compound file (the structured-storage format
// of HWP 5.0 documents), after the model of COM structured storage. Every element shares the one
// parsed file, which stays open as long as any of them lives. One file and its elements are used
// by one thread at a time; distinct files may be read on distinct threads.
namespace StructuredStorage {

using HRESULT = qint32;
inline constexpr HRESULT kOk = 0;
// A stream's bytes could not be read from the file (it shrank or failed meanwhile).
inline constexpr HRESULT kReadFault = static_cast<HRESULT>(0x8003001Eu);

// Raised by Stream::Read for a failing HRESULT.
class ComException : public std::exception
{
public:
    explicit ComException(HRESULT result) : m_result(result) {}
    HRESULT Result() const noexcept { return m_result; }
    const char *what() const noexcept override;

private:
    HRESULT m_result;
};

class Stream
{
public:
    // The stream whose bytes lie in extents (checked by CompoundFile::StreamExtents).
    Stream(std::shared_ptr<const CompoundFile> file, std::vector<CompoundExtent> extents, quint64 size);

    // The size in bytes, low 32 bits (as IStream::Stat gives it to the HWP reader).
    quint32 Size() const;
    // The whole size; never more than the file holds for the stream (checked when it was opened).
    quint64 Size64() const;

    // Reads up to count bytes from the current position into buffer and moves past them;
    // bytesRead (when given) receives the number read, less than count only at the end of the
    // stream. Returns kOk; throws ComException(kReadFault) when the file cannot be read.
    HRESULT Read(void *buffer, quint32 count, quint32 *bytesRead = nullptr);
    // The whole stream from its start; throws ComException as Read does.
    QByteArray ReadAll();

private:
    std::shared_ptr<const CompoundFile> m_file;
    std::vector<CompoundExtent> m_extents;
    std::vector<quint64> m_extentStarts; // offset in the stream of each extent
    quint64 m_size = 0;
    quint64 m_position = 0;
};

class Storage
{
public:
    Storage(std::shared_ptr<const CompoundFile> file, quint32 entry);

    // The child stream or storage called name (compared without regard to letter case, as the
    // format says); none when there is no such child, it is of the other kind, the storage was
    // closed, or the stream's sectors are damaged or lie beyond the end of the file (the reason of
    // a damaged stream in error when given). A name longer than 31 characters throws
    // std::length_error with the text "structured directory and file names must be less than 32
    // characters".
    std::unique_ptr<Stream> OpenStream(const QString &name, QString *error = nullptr) const;
    std::unique_ptr<Storage> OpenStorage(const QString &name) const;

    // The names of the children in the order of the directory tree; none once closed.
    std::vector<QString> ChildNames() const;

    // Lets go of the file; the storage's streams and sub-storages stay usable.
    void Close();

private:
    std::optional<quint32> FindChild(const QString &name, CompoundEntry::Type type) const;

    std::shared_ptr<const CompoundFile> m_file;
    quint32 m_entry;
};

// The root storage of the compound file at the host path (a regular file, opened read-only);
// none when the file cannot be opened or is not a sound compound file, with the reason in error
// when given.
std::unique_ptr<Storage> OpenCompoundFile(const QString &path, QString *error = nullptr);
// The same for the bytes of a compound file held in memory (kept by the storage).
std::unique_ptr<Storage> OpenCompoundFileBytes(const QByteArray &bytes, QString *error = nullptr);

} // namespace StructuredStorage
