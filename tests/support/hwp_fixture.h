#pragma once

#include "tests/support/compound_file_writer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

// Builders of HWP 5 documents for tests, written from the record layout the reader expects and
// independent of it: records, DocInfo and section streams, whole documents as compound files.

inline constexpr quint32 kHwpCompressedFlag = 1u << 0;
inline constexpr quint32 kHwpPasswordFlag = 1u << 1;

inline constexpr quint32 kHwpTagDocumentProperties = 16;
inline constexpr quint32 kHwpTagIdMappings = 17;
inline constexpr quint32 kHwpTagFaceName = 19;
inline constexpr quint32 kHwpTagCharShape = 21;
inline constexpr quint32 kHwpTagParaHeader = 66;
inline constexpr quint32 kHwpTagParaText = 67;
inline constexpr quint32 kHwpTagParaCharShape = 68;

// One record: the header word (with the extra size word when data has 4095 bytes or more, or when
// extendedSize asks for it) and data.
QByteArray HwpRecordBytes(quint32 tag, QByteArrayView data, quint32 level = 0, bool extendedSize = false);

// The data of a face-name record: property byte, name length, the name in UTF-16. nameLength
// overrides the length written (a length that the record does not hold).
QByteArray HwpFaceNameData(const QString &name, std::optional<quint16> nameLength = std::nullopt);

// The data of a 72-byte character-shape record whose seven face ids are all hangulFaceId.
QByteArray HwpCharShapeData(quint16 hangulFaceId);

// A DocInfo stream: document properties, ID mappings, one face-name record per face and one
// character-shape record per entry of charShapeFaces (the face id of each).
QByteArray HwpDocInfo(const QStringList &faces, const std::vector<quint16> &charShapeFaces);

// A section stream with one paragraph (header, text, character shapes) per character shape id.
QByteArray HwpSectionRecords(const std::vector<quint32> &charShapeIds);

// The 256-byte FileHeader stream: signature, version major.0.3.0, properties.
QByteArray HwpFileHeader(quint8 majorVersion = 5, quint32 properties = 0);

// bytes as a raw deflate stream (no zlib wrapper), as compressed HWP streams hold it.
QByteArray HwpRawDeflate(QByteArrayView bytes);

// A whole document. docInfo and sections hold uncompressed records; they are deflated when the
// properties have kHwpCompressedFlag, unless deflateWhenCompressed is false. An absent docInfo or bodyText
// leaves the element out; bodyText with no sections is an empty storage.
struct HwpFixture
{
    quint8 majorVersion = 5;
    quint32 properties = 0;
    std::optional<QByteArray> docInfo;
    bool bodyText = true;
    std::vector<QByteArray> sections;
    bool deflateWhenCompressed = true;
};

// The elements of the document's compound file.
std::vector<CompoundFileEntry> HwpFixtureEntries(const HwpFixture &fixture);

// The document written to path as a compound file; false when it could not be written.
bool WriteHwpFixture(const QString &path, const HwpFixture &fixture);
