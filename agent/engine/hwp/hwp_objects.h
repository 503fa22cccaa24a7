#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <vector>

// The parts of an HWP document that tell which fonts its text uses. Each object points into a
// stream buffer that the document owns; none copies its record.
namespace nsHWP {

// A face-name record: byte 0 properties, bytes 1-2 the name length n in UTF-16 units, bytes 3..
// the name. index counts faces over all language groups in record order, from 0.
struct HwpFace
{
    int index = 0;
    QByteArrayView data;

    // The name, every UTF-16 unit kept; none when the record is shorter than its name length says.
    std::optional<QString> Name() const;
};

// A character-shape record: it begins with seven 16-bit face ids, one per language group.
struct HwpCharShape
{
    int index = 0;
    QByteArrayView data;

    // The face id of the first language group (Hangul); none when the record is too short.
    std::optional<quint16> HangulFaceId() const;
};

// One 8-byte entry of a paragraph's character shapes: from text position on, character shape id.
struct HwpParaCharShapeEle
{
    int index = 0;
    quint32 position = 0;
    quint32 charShapeId = 0;
};

// A paragraph character-shape record: its data is size / 8 entries (a partial last entry is
// ignored). index is the running number of such records in the section.
struct HwpParaCharShape
{
    int index = 0;
    std::vector<HwpParaCharShapeEle> elements;

    static HwpParaCharShape FromRecord(int index, QByteArrayView data);
};

// One body-text section with the buffer its records point into.
struct HwpSection
{
    QByteArray buffer;
    std::vector<HwpParaCharShape> paraCharShapes;
};

// One font a document uses.
struct FontResultItem
{
    QString name;
};

// Fonts by their whole name, in name order.
using StlObjectMap = std::map<QString, FontResultItem>;

} // namespace nsHWP
