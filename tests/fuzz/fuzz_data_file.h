#pragma once

// What the fuzz targets of the data-file readers share: the property check and the input written
// as a scrambled data file.
#include "common/datafile/data_file_key.h"
#include "common/datafile/scramble.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// Stops the run as a crash when a property does not hold.
inline void check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// Writes the input, as the unscrambled text of a data file, to fileName in a folder kept for the
// whole run, scrambled with the run's data-file key (set on the first call); returns its path.
inline QString WriteScrambledInput(const QString &fileName, const uint8_t *data, size_t size)
{
    static constexpr char kKey[] = "FuzzDataFileKey1";
    static const QTemporaryDir folder;
    static const bool keySet = SetDataFileKey(kKey);
    check(keySet);
    QString path = folder.filePath(fileName);
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    ScrambleBytes(bytes, kKey);
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    return path;
}
