#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Inflates a raw deflate stream (no zlib or gzip wrapper), as the compressed streams of HWP
// documents hold. None when the stream is damaged, ends before its last block, or would inflate
// to more than limit bytes. Bytes after the end of the stream are ignored. Thread-safe.
std::optional<QByteArray> InflateRaw(QByteArrayView input, qsizetype limit);
