#include "agent/engine/util/file_sha1.h"

#include "common/platform/regular_file.h"

#include <openssl/evp.h>

#include <cerrno>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t kBlockSize = 1 << 20;

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

QString lowerHex(const unsigned char *bytes, unsigned int size)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size)).toHex());
}

// Feeds every byte of fd to context; false on a read error.
bool digestFile(int fd, EVP_MD_CTX *context)
{
    std::vector<unsigned char> block(kBlockSize);
    for (;;) {
        const ssize_t count = ::read(fd, block.data(), block.size());
        if (count == 0)
            return true;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (EVP_DigestUpdate(context, block.data(), static_cast<size_t>(count)) != 1)
            return false;
    }
}

} // namespace

QString GetFileSha1(const QString &hostPath)
{
    const RegularFile file(hostPath);
    if (!file.IsOpen())
        return QString();
    ::posix_fadvise(file.Descriptor(), 0, 0, POSIX_FADV_SEQUENTIAL);

    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr) != 1
        || !digestFile(file.Descriptor(), context.get())
        || EVP_DigestFinal_ex(context.get(), digest, &size) != 1)
        return QString();
    return lowerHex(digest, size);
}

QString GetFileSha1(const TargetSystem &system, const QString &windowsPath)
{
    const std::optional<QString> hostPath = system.MapToHostPath(windowsPath);
    return hostPath ? GetFileSha1(*hostPath) : QString();
}
