/*
 * One loop, given pread or pwrite as a callable, serves both directions and owns the retry and
 * stop rules.
 */
#include "common/platform/positioned_io.h"

#include <cerrno>

#include <unistd.h>

namespace {

template <typename Transfer> qint64 transferFully(qint64 size, qint64 offset, int *code, Transfer transfer)
{
    qint64 done = 0;
    int stopped = 0;
    while (done < size) {
        // After 300 of 1000 bytes at offset 50, the next call asks for 700 bytes at offset 350.
        const ssize_t count =
            transfer(done, static_cast<size_t>(size - done), static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // errno means something only after a negative count; a count of 0 must end the loop
            // too, or it would spin.
            stopped = count < 0 ? errno : 0;
            break;
        }
        done += count;
    }
    if (code)
        *code = stopped;
    return done;
}

} // namespace

qint64 ReadFullyAt(int fd, char *into, qint64 size, qint64 offset, int *code)
{
    return transferFully(size, offset, code, [fd, into](qint64 done, size_t length, off_t at) {
        return ::pread(fd, into + done, length, at);
    });
}

qint64 WriteFullyAt(int fd, const char *from, qint64 size, qint64 offset, int *code)
{
    return transferFully(size, offset, code, [fd, from](qint64 done, size_t length, off_t at) {
        return ::pwrite(fd, from + done, length, at);
    });
}
