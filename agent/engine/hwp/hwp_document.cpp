#include "agent/engine/hwp/hwp_document.h"

#include "agent/engine/hwp/hwp_record.h"
#include "agent/engine/hwp/raw_inflate.h"

#include <QtEndian>

namespace {

constexpr qsizetype kHeaderKeptSize = 484;
constexpr qsizetype kVersionOffset = 32;
constexpr qsizetype kPropertiesOffset = 36;
constexpr quint8 kSupportedMajorVersion = 5;
constexpr quint32 kCompressedBit = 1u << 0;
constexpr quint32 kPasswordBit = 1u << 1;

constexpr quint32 kTagFaceName = 19;
constexpr quint32 kTagCharShape = 21;
constexpr quint32 kTagParaCharShape = 68;

} // namespace

bool HwpDocument::ReadFileHeader(QByteArrayView stream)
{
    m_header = stream.first(std::min(stream.size(), kHeaderKeptSize)).toByteArray();
    if (m_header.size() < kPropertiesOffset + 4)
        return false;
    const quint32 version = qFromLittleEndian<quint32>(m_header.constData() + kVersionOffset);
    m_version = {quint8(version >> 24), quint8(version >> 16), quint8(version >> 8), quint8(version)};
    const quint32 properties = qFromLittleEndian<quint32>(m_header.constData() + kPropertiesOffset);
    m_compressed = properties & kCompressedBit;
    m_encrypted = properties & kPasswordBit;
    return m_version[0] == kSupportedMajorVersion && !m_encrypted;
}

std::optional<QByteArray> HwpDocument::RecordBytes(QByteArray stream) const
{
    if (!m_compressed)
        return stream;
    return InflateRaw(stream, kMaxHwpStreamSize);
}

bool HwpDocument::ReadDocInfo(QByteArray stream)
{
    std::optional<QByteArray> bytes = RecordBytes(std::move(stream));
    if (!bytes)
        return false;
    m_docInfo = std::move(*bytes);
    nsHWP::HwpRecordReader reader(m_docInfo);
    while (const std::optional<nsHWP::HwpRecord> record = reader.Next()) {
        if (record->tag == kTagFaceName)
            m_faces.push_back({int(m_faces.size()), record->data});
        else if (record->tag == kTagCharShape)
            m_charShapes.push_back({int(m_charShapes.size()), record->data});
    }
    return true;
}

bool HwpDocument::ReadSection(QByteArray stream)
{
    std::optional<QByteArray> bytes = RecordBytes(std::move(stream));
    if (!bytes)
        return false;
    nsHWP::HwpSection &section = m_sections.emplace_back();
    section.buffer = std::move(*bytes);
    nsHWP::HwpRecordReader reader(section.buffer);
    while (const std::optional<nsHWP::HwpRecord> record = reader.Next())
        if (record->tag == kTagParaCharShape)
            section.paraCharShapes.push_back(
                nsHWP::HwpParaCharShape::FromRecord(int(section.paraCharShapes.size()), record->data));
    return true;
}

QString HwpDocument::FontOf(const nsHWP::HwpParaCharShapeEle &element) const
{
    if (element.charShapeId >= m_charShapes.size())
        return QString();
    const std::optional<quint16> faceId = m_charShapes[element.charShapeId].HangulFaceId();
    if (!faceId || *faceId >= m_faces.size())
        return QString();
    return m_faces[*faceId].Name().value_or(QString());
}

void HwpDocument::CollectFonts(nsHWP::StlObjectMap &result) const
{
    for (const nsHWP::HwpSection &section : m_sections)
        for (const nsHWP::HwpParaCharShape &shape : section.paraCharShapes)
            for (const nsHWP::HwpParaCharShapeEle &element : shape.elements)
                if (const QString name = FontOf(element); !name.isEmpty())
                    result.try_emplace(name, nsHWP::FontResultItem{name});
}
