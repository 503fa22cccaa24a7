#pragma once

#include "agent/engine/system/walk_entries.h"

#include <QByteArrayView>
#include <QString>

#include <memory>

#include <unistd.h>

// A host folder kept open after its listing, so that the folders in it are opened relative to it:
// one lookup instead of a walk from the root. Closed with its last reference.
class OpenHostFolder
{
public:
    // Takes fd, the open folder at hostPath.
    OpenHostFolder(int fd, QString hostPath) : m_fd(fd), m_hostPath(std::move(hostPath)) {}
    ~OpenHostFolder() { close(m_fd); }
    OpenHostFolder(const OpenHostFolder &) = delete;
    OpenHostFolder &operator=(const OpenHostFolder &) = delete;

    int Descriptor() const { return m_fd; }
    const QString &HostPath() const { return m_hostPath; }

private:
    int m_fd;
    QString m_hostPath;
};

// Whether a walk examines the file of a listing with this stored name: only such files get their
// facts (size, times, read-only) and paths. Called from any thread.
using ExaminedFileTest = bool (*)(QByteArrayView storedName);

// A listing made for a walk.
struct WalkListing
{
    WalkEntries entries;
    std::shared_ptr<const OpenHostFolder> folder; // null: its folders are opened by their Windows paths
};
