#pragma once

#include <QString>
#include <QtGlobal>

#include <ctime>
#include <optional>

// File attributes, numbered as Windows numbers them.
inline constexpr quint32 kFileAttributeReadOnly = 0x1;
inline constexpr quint32 kFileAttributeHidden = 0x2;
inline constexpr quint32 kFileAttributeSystem = 0x4;
inline constexpr quint32 kFileAttributeDirectory = 0x10;
inline constexpr quint32 kFileAttributeArchive = 0x20;
inline constexpr quint32 kFileAttributeTemporary = 0x100;
inline constexpr quint32 kFileAttributeReparsePoint = 0x400;
inline constexpr quint32 kFileAttributeCompressed = 0x800;

// One file or folder of the inspected system, as a file finder shows it.
struct FolderEntry
{
    QString name;        // the entry's own name, as stored
    QString windowsPath; // its full Windows path, as the engine sees and records it
    QString hostPath;    // where it lies on this machine, for reading it
    quint32 attributes = 0;
    qint64 size = 0; // 0 for a folder
    std::time_t lastAccessTime = 0;
    std::time_t lastWriteTime = 0;
    std::optional<std::time_t> birthTime; // when the file system keeps it

    bool IsFolder() const { return attributes & kFileAttributeDirectory; }
    bool HasAttribute(quint32 attribute) const { return attributes & attribute; }
    // The creation time as Windows would show it: the birth time, else the last write time.
    std::time_t CreationTime() const { return birthTime.value_or(lastWriteTime); }
};
