/*
 * Replaces a file by filling a temporary beside it and renaming that over the target, so a failure
 * on the way leaves the old file as it was. All overloads end in the last one, which clears
 * leftovers, creates the temporary, has the callback fill it, copies the old permissions, flushes,
 * closes and renames. The failure record is passed down through the helpers, and the step that
 * fails fills it in. After any failure the temporary is removed.
 */
#include "common/platform/atomic_write.h"

#include "common/platform/positioned_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kRandomLetters = 6;
constexpr int kCreateAttempts = 100;
constexpr mode_t kNewFileMode = 0666; // less the umask, as for any new file

// The pattern in removeStaleTemporaries must accept every character listed here, or leftovers with
// other letters would stay behind for good.
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

void setError(WriteFailure *failure, const QString &text, int systemError = 0)
{
    failure->systemError = systemError;
    failure->text = text;
}

// The failure of the system call that just failed, as errno tells it.
void setSystemError(WriteFailure *failure)
{
    // errno is saved first because the calls that build the text may change it.
    const int code = errno;
    setError(failure, QString::fromLocal8Bit(std::strerror(code)), code);
}

QString randomLetters()
{
    QString letters;
    for (int index = 0; index < kRandomLetters; ++index)
        letters += kLetters.at(QRandomGenerator::global()->bounded(static_cast<int>(kLetters.size())));
    return letters;
}

// Removes the regular files beside path named as this module names the temporaries of path.
void removeStaleTemporaries(const QString &path)
{
    const QFileInfo target(path);
    const QString prefix = target.fileName() + QLatin1String(kSaveTemporaryInfix);
    // The file name is escaped so that its dots match only dots, and the pattern is anchored so
    // that a longer name with the same beginning is kept.
    const QRegularExpression own(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(prefix) + QStringLiteral("[A-Za-z0-9]{%1}").arg(kRandomLetters)));
    const QDir folder = target.absoluteDir();
    // The wildcard only narrows the listing; the exact pattern below decides what is deleted.
    // Hidden files are included because the temporary of a dot file is hidden too.
    const QStringList candidates =
        folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : candidates) {
        if (own.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

// A new temporary beside path, open for writing; -1 with error set when none could be made.
int createTemporary(const QString &path, QString *temporaryPath, WriteFailure *error)
{
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        *temporaryPath = path + QLatin1String(kSaveTemporaryInfix) + randomLetters();
        // O_EXCL makes the call fail when the name is taken, so an existing file or link is never
        // opened. Reading is allowed as well because the callback may read back what it wrote.
        const int fd = ::open(QFile::encodeName(*temporaryPath).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd >= 0)
            return fd;
        // Only a taken name is worth another try; an error such as a missing folder would come
        // back each time.
        if (errno != EEXIST) {
            setSystemError(error);
            return -1;
        }
    }
    setError(error, QStringLiteral("no free name for a temporary file"));
    return -1;
}

// After a transfer of done of size bytes stopped with code (0: stopped without an error, which
// counts as silentCode): the failure, "only <done> of <size> bytes could be <what> (<reason>)".
void setTransferError(WriteFailure *error, const QString &what, qint64 done, qint64 size, int code,
                      int silentCode)
{
    // With 4096 of 10000 bytes done and code 0, a write reports ENOSPC and a read EIO, so
    // systemError is not left at 0 for a short transfer.
    const int reason = code != 0 ? code : silentCode;
    setError(error,
             QStringLiteral("only %1 of %2 bytes could be %3 (%4)")
                 .arg(done)
                 .arg(size)
                 .arg(what, QString::fromLocal8Bit(std::strerror(reason))),
             reason);
}

bool writeAt(int fd, qint64 offset, QByteArrayView bytes, WriteFailure *error)
{
    int code = 0;
    const qint64 written = WriteFullyAt(fd, bytes.data(), bytes.size(), offset, &code);
    // Empty input counts as written, since 0 equals 0.
    if (written == bytes.size())
        return true;
    // A write that takes nothing without an error has run out of space.
    setTransferError(error, QStringLiteral("written"), written, bytes.size(), code, ENOSPC);
    return false;
}

// The size bytes has on entry is the amount to read, so the caller must size it first. Reaching
// the end of the file early is a failure.
bool readAt(int fd, qint64 offset, QByteArray &bytes, WriteFailure *error)
{
    int code = 0;
    const qint64 done = ReadFullyAt(fd, bytes.data(), bytes.size(), offset, &code);
    if (done == bytes.size())
        return true;
    setTransferError(error, QStringLiteral("read back"), done, bytes.size(), code, EIO);
    return false;
}

// Gives fd the permissions of the file at path, when there is one.
bool keepPermissions(int fd, const QString &path, WriteFailure *error)
{
    struct stat info = {};
    // Without a file to copy from, the temporary keeps the mode it was created with.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return true;
    // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100644
    // becomes 0644.
    if (::fchmod(fd, info.st_mode & 07777) != 0) {
        setSystemError(error);
        return false;
    }
    return true;
}

// Runs fill with write and read functions bound to fd. Only the result of fill is checked, so fill
// must return false when an access fails.
bool writeContent(int fd, const std::function<bool(const TemporaryFileAccess &)> &fill, WriteFailure *error)
{
    bool accessFailed = false;
    const TemporaryFileAccess file = {[fd, error, &accessFailed](qint64 offset, QByteArrayView bytes) {
                                          accessFailed = !writeAt(fd, offset, bytes, error);
                                          return !accessFailed;
                                      },
                                      [fd, error, &accessFailed](qint64 offset, QByteArray &bytes) {
                                          accessFailed = !readAt(fd, offset, bytes, error);
                                          return !accessFailed;
                                      }};
    if (fill(file))
        return true;
    // When the last access failed, error already holds its precise reason, which this general text
    // would overwrite.
    if (!accessFailed)
        setError(error, QStringLiteral("the content could not be made"));
    return false;
}

bool fillTemporary(int fd, const QString &path, const std::function<bool(const TemporaryFileAccess &)> &fill,
                   WriteFailure *error)
{
    // Permissions follow the content because writing to a file can clear its set-id bits. A
    // read-only mode does no harm here, as fd is already open.
    if (!writeContent(fd, fill, error) || !keepPermissions(fd, path, error))
        return false;
    // The data must be on disk before the rename; otherwise a power cut could leave the target
    // name on an incomplete file.
    if (::fsync(fd) != 0) {
        setSystemError(error);
        return false;
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    WriteFailure failure;
    if (WriteFileAtomically(path, bytes, failure))
        return true;
    if (error)
        *error = failure.text;
    return false;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, WriteFailure &failure)
{
    // Capturing bytes by reference is enough, as fill is called before this function returns.
    return WriteFileAtomically(
        path, [&bytes](const TemporaryFileAccess &file) { return file.write(0, bytes); }, failure);
}

bool WriteFileAtomically(const QString &path, const std::function<bool(const TemporaryFileAccess &)> &fill,
                         WriteFailure &failure)
{
    WriteFailure *error = &failure;
    removeStaleTemporaries(path);
    QString temporaryPath;
    const int fd = createTemporary(path, &temporaryPath, error);
    if (fd < 0)
        return false;
    const bool filled = fillTemporary(fd, path, fill, error);
    // close runs in either case and can report a late write error. If filling had already failed,
    // that earlier reason is kept.
    if (::close(fd) != 0 && filled) {
        setSystemError(error);
        QFile::remove(temporaryPath);
        return false;
    }
    if (!filled) {
        QFile::remove(temporaryPath);
        return false;
    }
    // Both names are in the same folder, so the rename stays within one file system and swaps the
    // file in a single step: a reader opening path gets the old content or the new, never a
    // mixture.
    if (::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0) {
        setSystemError(error);
        QFile::remove(temporaryPath);
        return false;
    }
    return true;
}
