#pragma once

#include <QtGlobal>

// Read and write the whole of size bytes at offset of the open file fd, without moving its
// position: short transfers go on where they stopped and EINTR is retried. Both return the bytes
// transferred, less than size when the transfer stopped; *code (when given) is then the system's
// error number, or 0 when the file took or gave no more without one (a full disk, the end of the
// file).
qint64 ReadFullyAt(int fd, char *into, qint64 size, qint64 offset, int *code = nullptr);
qint64 WriteFullyAt(int fd, const char *from, qint64 size, qint64 offset, int *code = nullptr);
