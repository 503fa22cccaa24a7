/*
 * Opens a file only if it is a regular one within a size limit, and otherwise keeps a text saying
 * why not. The checks run on the open descriptor, which then passes to a QFile for reading.
 */
#include "common/platform/regular_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ReadRegularFile reads in parts of this size, so that a file growing while it is read stops at
// its limit.
constexpr qint64 kReadChunkSize = qint64(1) << 20;

QString tooLarge(qint64 maxSize)
{
    return QStringLiteral("larger than %1 bytes").arg(maxSize);
}

void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

} // namespace

RegularFile::RegularFile(const QString &hostPath, qint64 maxSize)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer.
    const int fd = ::open(QFile::encodeName(hostPath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        m_refusal = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    struct stat info = {};
    // fstat asks about the descriptor rather than the path, so the file checked is the file read
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_refusal = QStringLiteral("not a regular file");
        ::close(fd);
        return;
    }
    if (info.st_size > maxSize) {
        m_refusal = tooLarge(maxSize);
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = info.st_size;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Hands the descriptor to the caller, who must close it; the destructor then leaves it alone.
int RegularFile::Release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool OpenRegularFile(const QString &hostPath, QFile &file, qint64 maxSize, QString *reason)
{
    RegularFile regular(hostPath, maxSize);
    if (!regular.IsOpen()) {
        setReason(reason, regular.Refusal());
        return false;
    }
    if (!file.open(regular.Descriptor(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        setReason(reason, file.errorString());
        return false;
    }
    // From here the QFile closes the descriptor, so regular must give it up or it would be closed
    // twice. On the failure path above, regular still owns and closes it.
    regular.Release();
    return true;
}

std::optional<QByteArray> ReadRegularFile(const QString &hostPath, qint64 maxSize, QString *reason)
{
    QFile file;
    if (!OpenRegularFile(hostPath, file, maxSize, reason))
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    while (true) {
        const QByteArray chunk = file.read(kReadChunkSize);
        if (file.error() != QFileDevice::NoError) {
            setReason(reason, file.errorString());
            return std::nullopt;
        }
        if (chunk.isEmpty())
            return bytes;
        // Checked before appending: with a limit of 10 and 8 bytes held, a chunk of 3 is refused.
        if (chunk.size() > maxSize - bytes.size()) {
            setReason(reason, tooLarge(maxSize));
            return std::nullopt;
        }
        bytes.append(chunk);
    }
}
