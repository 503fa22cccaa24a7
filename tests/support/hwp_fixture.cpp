#include "tests/support/hwp_fixture.h"

#include <QtEndian>

namespace {

constexpr quint32 kExtendedSize = 0xfff;
constexpr int kLanguageGroups = 7;
constexpr qsizetype kCharShapeSize = 72;
constexpr qsizetype kParaHeaderSize = 22;

void appendWord16(QByteArray &bytes, quint16 value)
{
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

void appendWord32(QByteArray &bytes, quint32 value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

QByteArray utf16Bytes(const QString &text)
{
    QByteArray bytes;
    for (const QChar unit : text)
        appendWord16(bytes, unit.unicode());
    return bytes;
}

QByteArray idMappingsData(qsizetype faceCount, qsizetype charShapeCount)
{
    // Counts of binary data, of the faces of each language group (all in the first here), of
    // border fills and of character shapes; the later counts stay 0.
    QByteArray data;
    appendWord32(data, 0);
    appendWord32(data, quint32(faceCount));
    for (int group = 1; group < kLanguageGroups; ++group)
        appendWord32(data, 0);
    appendWord32(data, 0);
    appendWord32(data, quint32(charShapeCount));
    for (int later = 0; later < 6; ++later)
        appendWord32(data, 0);
    return data;
}

} // namespace

QByteArray HwpRecordBytes(quint32 tag, QByteArrayView data, quint32 level, bool extendedSize)
{
    const bool extended = extendedSize || data.size() >= qsizetype(kExtendedSize);
    const quint32 sizeField = extended ? kExtendedSize : quint32(data.size());
    QByteArray bytes;
    appendWord32(bytes, tag | (level << 10) | (sizeField << 20));
    if (extended)
        appendWord32(bytes, quint32(data.size()));
    bytes.append(data);
    return bytes;
}

QByteArray HwpFaceNameData(const QString &name, std::optional<quint16> nameLength)
{
    QByteArray data(1, '\0');
    appendWord16(data, nameLength.value_or(quint16(name.size())));
    data.append(utf16Bytes(name));
    return data;
}

QByteArray HwpCharShapeData(quint16 hangulFaceId)
{
    QByteArray data;
    for (int group = 0; group < kLanguageGroups; ++group)
        appendWord16(data, hangulFaceId);
    data.append(QByteArray(kCharShapeSize - data.size(), '\0'));
    return data;
}

QByteArray HwpDocInfo(const QStringList &faces, const std::vector<quint16> &charShapeFaces)
{
    QByteArray stream = HwpRecordBytes(kHwpTagDocumentProperties, QByteArray(26, '\0'));
    stream +=
        HwpRecordBytes(kHwpTagIdMappings, idMappingsData(faces.size(), qsizetype(charShapeFaces.size())));
    for (const QString &face : faces)
        stream += HwpRecordBytes(kHwpTagFaceName, HwpFaceNameData(face), 1);
    for (const quint16 faceId : charShapeFaces)
        stream += HwpRecordBytes(kHwpTagCharShape, HwpCharShapeData(faceId), 1);
    return stream;
}

QByteArray HwpSectionRecords(const std::vector<quint32> &charShapeIds)
{
    QByteArray stream;
    for (const quint32 charShapeId : charShapeIds) {
        const QByteArray text = utf16Bytes(QStringLiteral("글꼴 견본"));
        QByteArray shape;
        appendWord32(shape, 0);
        appendWord32(shape, charShapeId);
        stream += HwpRecordBytes(kHwpTagParaHeader, QByteArray(kParaHeaderSize, '\0'));
        stream += HwpRecordBytes(kHwpTagParaText, text, 1);
        stream += HwpRecordBytes(kHwpTagParaCharShape, shape, 1);
    }
    return stream;
}

QByteArray HwpFileHeader(quint8 majorVersion, quint32 properties)
{
    QByteArray header("HWP Document File");
    header.resize(32, '\0');
    appendWord32(header, quint32(majorVersion) << 24 | 0x0300);
    appendWord32(header, properties);
    header.resize(256, '\0');
    return header;
}

QByteArray HwpRawDeflate(QByteArrayView bytes)
{
    // qCompress gives a 4-byte length, the 2-byte zlib header, the deflate stream and a 4-byte
    // Adler-32 checksum; for no bytes it gives nothing, so the one empty final block is written here.
    if (bytes.isEmpty())
        return QByteArray("\x03\x00", 2);
    const QByteArray wrapped = qCompress(bytes.toByteArray(), 9);
    return wrapped.sliced(6, wrapped.size() - 10);
}

std::vector<CompoundFileEntry> HwpFixtureEntries(const HwpFixture &fixture)
{
    const auto stored = [&fixture](const QByteArray &records) {
        return fixture.properties & kHwpCompressedFlag && fixture.deflateWhenCompressed
                   ? HwpRawDeflate(records)
                   : records;
    };
    std::vector<CompoundFileEntry> entries;
    entries.push_back(
        {QStringLiteral("FileHeader"), HwpFileHeader(fixture.majorVersion, fixture.properties)});
    if (fixture.docInfo)
        entries.push_back({QStringLiteral("DocInfo"), stored(*fixture.docInfo)});
    if (fixture.bodyText && fixture.sections.empty())
        entries.push_back({QStringLiteral("BodyText"), {}, true});
    for (size_t i = 0; fixture.bodyText && i < fixture.sections.size(); ++i)
        entries.push_back({QStringLiteral("BodyText/Section%1").arg(i), stored(fixture.sections[i])});
    return entries;
}

bool WriteHwpFixture(const QString &path, const HwpFixture &fixture)
{
    return WriteCompoundFile(path, HwpFixtureEntries(fixture));
}
