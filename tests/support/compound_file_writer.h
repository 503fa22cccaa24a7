#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// One element of a compound file to be written: a stream with its bytes, or an empty storage.
// The path names the element inside the file with "/" between storages ("BodyText/Section0");
// the storages on the way are created as needed.
struct CompoundFileEntry
{
    QString path;
    QByteArray bytes;
    bool storage = false;
};

// The bytes of a compound file holding entries, written by libgsf's MSOLE writer (independent of
// the reader under test) with sectors of sectorSize bytes (512 or 4096). Empty on a writer failure.
QByteArray BuildCompoundFile(const std::vector<CompoundFileEntry> &entries, unsigned sectorSize = 512);

// BuildCompoundFile written to the file at path; false when nothing could be built or written.
bool WriteCompoundFile(const QString &path, const std::vector<CompoundFileEntry> &entries,
                       unsigned sectorSize = 512);
