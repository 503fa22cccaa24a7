#pragma once

#include "agent/engine/compound/structured_storage.h"
#include "agent/engine/hwp/hwp_document.h"

#include <QString>

// Reads the HWP 5 document at the host path (a regular file) into document: its file header, its
// DocInfo stream and the first section of its BodyText, inflating them when the document is
// compressed. Returns 0 when the document was read, also when its first section is missing;
// -1 when it is not readable: no compound file, no FileHeader, DocInfo or BodyText, a major
// version other than 5, a password, a stream (the first section included) that cannot be opened
// or read, is larger than kMaxHwpStreamSize or does not inflate. A path that contains "hwp.lnk" is a
// shortcut: 0 at once, nothing read. Thread-safe for distinct documents.
int LoadHwp(const QString &hostPath, HwpDocument &document);

// The same for a compound file already opened.
int LoadHwp(const StructuredStorage::Storage &root, HwpDocument &document);
