#pragma once

#include "common/version/byte_source.h"

#include <QByteArray>

#include <optional>

// The version resource is one VS_VERSIONINFO block, and its 16-bit length field bounds it.
constexpr quint32 kMaxVersionResourceSize = 0xFFFF;
// The Windows loader refuses images with more sections than this.
constexpr quint32 kMaxPeSections = 96;
// The most ReadVersionResource reads from any source, whatever its size: the DOS header, the PE
// signature and file header, the optional header up to the resource entry, the section table, the
// ID entries of the resource root, the header and first entry of two directories, the data entry
// and the resource itself (about 580 KiB).
constexpr quint64 kMaxPeBytesRead =
    64 + 24 + 2 + 136 + kMaxPeSections * 40 + 16 + 0xFFFF * 8 + 2 * (16 + 8) + 16 + kMaxVersionResourceSize;

// The raw bytes of the version resource of a PE32 or PE32+ image: resource type 16, its first name,
// that name's first language. At most kMaxVersionResourceSize bytes are returned (the block cannot
// be longer). nullopt when the source is not such an image, has no version resource, or any
// header, table or offset on the way lies outside the file or its section (a truncated or damaged
// file); every range is checked before it is read.
std::optional<QByteArray> ReadVersionResource(const ByteSource &source);
