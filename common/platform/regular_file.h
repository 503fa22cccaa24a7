#pragma once

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>

class QFile;

// No limit on a file's size: for readers that take bounded parts of a file, never the whole.
inline constexpr qint64 kAnyFileSize = std::numeric_limits<qint64>::max();

// A regular file opened for reading, closed with the object. It is opened without waiting (a named
// pipe would otherwise block the open until a writer comes) and refused unless it is a regular
// file of at most maxSize bytes, so a walk over outside folders never hangs on a pipe or reads a
// device without end.
class RegularFile
{
public:
    explicit RegularFile(const QString &hostPath, qint64 maxSize = kAnyFileSize);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // -1 when the file was refused.
    int Descriptor() const { return m_fd; }
    // The size when it was opened.
    qint64 Size() const { return m_size; }
    // Why the file was refused ("not a regular file", the system's error text); empty when open.
    QString Refusal() const { return m_refusal; }
    // Hands the descriptor over to the caller, who closes it from now on.
    int Release();

private:
    int m_fd = -1;
    qint64 m_size = 0;
    QString m_refusal;
};

// Opens file (not open yet) for reading on the regular file at hostPath, as RegularFile opens it;
// false, with file left closed and the reason in *reason (when given), for anything else.
bool OpenRegularFile(const QString &hostPath, QFile &file, qint64 maxSize = kAnyFileSize,
                     QString *reason = nullptr);

// The whole content of the regular file at hostPath, refused (nullopt, the reason in *reason) as
// OpenRegularFile refuses it or when it grows beyond maxSize while it is read.
std::optional<QByteArray> ReadRegularFile(const QString &hostPath, qint64 maxSize, QString *reason = nullptr);
