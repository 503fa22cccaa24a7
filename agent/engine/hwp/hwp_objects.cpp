#include "agent/engine/hwp/hwp_objects.h"

#include <QtEndian>

namespace nsHWP {

namespace {

constexpr qsizetype kFaceNameOffset = 3;
constexpr qsizetype kParaCharShapeEntrySize = 8;

} // namespace

std::optional<QString> HwpFace::Name() const
{
    if (data.size() < kFaceNameOffset)
        return std::nullopt;
    const qsizetype length = qFromLittleEndian<quint16>(data.data() + 1);
    if (data.size() - kFaceNameOffset < 2 * length)
        return std::nullopt;
    QString name(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        name[i] = QChar(qFromLittleEndian<quint16>(data.data() + kFaceNameOffset + 2 * i));
    return name;
}

std::optional<quint16> HwpCharShape::HangulFaceId() const
{
    if (data.size() < 2)
        return std::nullopt;
    return qFromLittleEndian<quint16>(data.data());
}

HwpParaCharShape HwpParaCharShape::FromRecord(int index, QByteArrayView data)
{
    HwpParaCharShape shape;
    shape.index = index;
    const qsizetype count = data.size() / kParaCharShapeEntrySize;
    shape.elements.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        const char *entry = data.data() + i * kParaCharShapeEntrySize;
        shape.elements.push_back(
            {int(i), qFromLittleEndian<quint32>(entry), qFromLittleEndian<quint32>(entry + 4)});
    }
    return shape;
}

} // namespace nsHWP
