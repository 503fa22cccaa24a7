#include "console/shell/core/checklist_payload.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
constexpr qint64 kPositionBytes = sizeof(qint32);

bool isKnownKind(qint32 kind)
{
    return kind == qint32(ChecklistKind::Programs) || kind == qint32(ChecklistKind::Packages)
           || kind == qint32(ChecklistKind::OperatingSystems);
}

// The tag as QDataStream writes a QString: its byte length, then its UTF-16 big-endian units.
const QByteArray &encodedTag()
{
    static const QByteArray tag = [] {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(kStreamVersion);
        stream << kFromChecklistTag;
        return bytes;
    }();
    return tag;
}

// Reads the tag as raw bytes of its known length, so that no length from outside is trusted.
bool readTag(QDataStream &stream)
{
    QByteArray read(encodedTag().size(), Qt::Uninitialized);
    return stream.readRawData(read.data(), int(read.size())) == read.size() && read == encodedTag();
}

DecodedChecklistPayload failure(ChecklistPayloadError error)
{
    return {error, {}};
}

} // namespace

QByteArray EncodeChecklistPayload(const ChecklistPayload &payload)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << kFromChecklistTag << qint32(payload.positions.size()) << qint32(payload.kind);
    for (const int position : payload.positions)
        stream << qint32(position);
    return bytes;
}

DecodedChecklistPayload DecodeChecklistPayload(const QByteArray &bytes, const ChecklistTableSizes &sizes,
                                               OutOfTablePositions outside)
{
    QDataStream stream(bytes);
    stream.setVersion(kStreamVersion);
    if (!readTag(stream))
        return failure(ChecklistPayloadError::NotFromChecklist);
    qint32 count = 0;
    qint32 kind = 0;
    stream >> count >> kind;
    if (stream.status() != QDataStream::Ok)
        return failure(ChecklistPayloadError::Truncated);
    if (!isKnownKind(kind))
        return failure(ChecklistPayloadError::UnknownKind);
    const qint64 remaining = bytes.size() - stream.device()->pos();
    if (count < 0 || count > remaining / kPositionBytes)
        return failure(ChecklistPayloadError::BadCount);

    DecodedChecklistPayload decoded;
    decoded.payload.kind = ChecklistKind(kind);
    const int tableSize = sizes.ForKind(decoded.payload.kind);
    decoded.payload.positions.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        qint32 position = 0;
        stream >> position;
        if (position >= 0 && position < tableSize)
            decoded.payload.positions.append(position);
        else if (outside == OutOfTablePositions::Refuse)
            return failure(ChecklistPayloadError::PositionOutOfRange);
    }
    if (!stream.atEnd())
        return failure(ChecklistPayloadError::TrailingBytes);
    return decoded;
}
