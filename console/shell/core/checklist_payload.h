#pragma once

#include "console/shell/core/checklist_rows.h"

#include <QByteArray>
#include <QList>

// The payload of rows dragged from the checklist search dialog onto a result (the "CHECK" format):
// the tag kFromChecklistTag, the row count, the list's kind, then the table position of each row
// (in "#CHECKLIST" or "#PACKAGE", never the position in the filtered or sorted dialog list).
// docs/console.md gives the bytes.

inline const QString kFromChecklistTag = QStringLiteral("FROM_CHECKLIST");
// The MIME type of the payload in a drag.
inline constexpr char16_t kChecklistDragFormat[] = u"application/x-qmk-check";

struct ChecklistPayload
{
    ChecklistKind kind = ChecklistKind::Programs;
    QList<int> positions;
};

enum class ChecklistPayloadError {
    None,
    NotFromChecklist,   // no tag, or another one
    Truncated,          // the count or the kind is missing
    UnknownKind,        // not one of ChecklistKind
    BadCount,           // negative, or more positions than the bytes after the kind can hold
    PositionOutOfRange, // a position outside its table
    TrailingBytes,      // bytes after the last position
};

struct DecodedChecklistPayload
{
    ChecklistPayloadError error = ChecklistPayloadError::None;
    ChecklistPayload payload; // empty unless error is None
};

QByteArray EncodeChecklistPayload(const ChecklistPayload &payload);

// What the decoder does with a position outside its table: refuse the whole payload, or leave the
// position out and keep the others.
enum class OutOfTablePositions { Refuse, Skip };

// Reads bytes from outside (a drop) and checks each position against the size of its table in
// sizes; never allocates more than the bytes can hold.
DecodedChecklistPayload DecodeChecklistPayload(const QByteArray &bytes, const ChecklistTableSizes &sizes,
                                               OutOfTablePositions outside = OutOfTablePositions::Refuse);
