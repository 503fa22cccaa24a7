#pragma once

#include <QString>

class QFile;

// A regular file opened for reading, closed with the object. It is opened without waiting (a named
// pipe would otherwise block the open until a writer comes) and refused unless it is a regular
// file, so a walk over outside folders never hangs on a pipe or reads a device without end.
class RegularFile
{
public:
    explicit RegularFile(const QString &hostPath);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // -1 when the file was refused.
    int Descriptor() const { return m_fd; }
    // The size when it was opened.
    qint64 Size() const { return m_size; }
    // Hands the descriptor over to the caller, who closes it from now on.
    int Release();

private:
    int m_fd = -1;
    qint64 m_size = 0;
};

// Opens file (not open yet) for reading on the regular file at hostPath, as RegularFile opens it;
// false, with file left closed, for anything else.
bool OpenRegularFile(const QString &hostPath, QFile &file);
