#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// The temporary file of a save is named "<target name><kSaveTemporaryInfix><6 letters or digits>",
// beside the target.
inline constexpr char kSaveTemporaryInfix[] = ".qmk-save-";

// Replaces the file at path by bytes atomically: the bytes go to a temporary file beside it, which
// takes the file's place only once all of them are written and synced; the target keeps its
// permissions. A temporary of the same target left by a save that was killed is removed first. On
// failure the old file is left whole, error (when given) says why, and the result is false.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Why a write failed: the system's error number (errno: ENOSPC, EACCES, ...; 0 when the failure is
// not the system's) and a text for traces.
struct WriteFailure
{
    int systemError = 0;
    QString text;
};

// WriteFileAtomically that also tells the system's error number of a failure.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, WriteFailure &failure);

// The temporary file being filled: write puts bytes at an offset from the file's start, read gets
// bytes.size() bytes back from one; false once a call has failed, with the failure set.
struct TemporaryFileAccess
{
    std::function<bool(qint64 offset, QByteArrayView bytes)> write;
    std::function<bool(qint64 offset, QByteArray &bytes)> read;
};

// WriteFileAtomically of content that fill writes in parts, in any order, and may read back and
// rewrite, so that a large content is never held whole. The save fails when fill returns false.
bool WriteFileAtomically(const QString &path,
                         const std::function<bool(const TemporaryFileAccess &file)> &fill,
                         WriteFailure &failure);
