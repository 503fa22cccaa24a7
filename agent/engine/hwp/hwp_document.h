#pragma once

#include "agent/engine/hwp/hwp_objects.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// Streams of HWP documents are read whole into memory; a larger stream, stored or inflated, makes
// the document not readable.
inline constexpr qsizetype kMaxHwpStreamSize = qsizetype(64) * 1024 * 1024;

// What an HWP 5 document tells about the fonts its text uses: the file header, the faces and
// character shapes of the document information and the paragraph character shapes of the body
// sections given to it. The document owns every stream buffer; its objects point into them.
// Fill it in order: ReadFileHeader, ReadDocInfo, then ReadSection for each section to be read.
class HwpDocument
{
public:
    HwpDocument() = default;
    HwpDocument(const HwpDocument &) = delete;
    HwpDocument &operator=(const HwpDocument &) = delete;

    // Takes the FileHeader stream (its first 484 bytes are kept). False when the document cannot
    // be read: the stream is too short for the version and properties, the major version is not
    // 5, or the document is password-protected.
    bool ReadFileHeader(QByteArrayView stream);

    // Walks the DocInfo stream, inflating it first when the document is compressed. False when a
    // compressed stream does not inflate within kMaxHwpStreamSize.
    bool ReadDocInfo(QByteArray stream);

    // Walks one BodyText section stream, as ReadDocInfo, and appends it to the sections.
    bool ReadSection(QByteArray stream);

    // Adds one item per distinct font that a paragraph of the sections uses through its character
    // shape's Hangul face; fonts already in result are left alone. Ids that find no character
    // shape or face, and faces without a whole name, add nothing.
    void CollectFonts(nsHWP::StlObjectMap &result) const;

    // The version bytes, major first.
    const std::array<quint8, 4> &Version() const { return m_version; }
    bool IsCompressed() const { return m_compressed; }
    bool IsEncrypted() const { return m_encrypted; }
    const QByteArray &Header() const { return m_header; }
    const std::vector<nsHWP::HwpFace> &Faces() const { return m_faces; }
    const std::vector<nsHWP::HwpCharShape> &CharShapes() const { return m_charShapes; }
    const std::vector<nsHWP::HwpSection> &Sections() const { return m_sections; }

private:
    // The stream as its records are stored: inflated when the document is compressed.
    std::optional<QByteArray> RecordBytes(QByteArray stream) const;
    QString FontOf(const nsHWP::HwpParaCharShapeEle &element) const;

    std::array<quint8, 4> m_version = {};
    bool m_compressed = false;
    bool m_encrypted = false;
    QByteArray m_header;
    QByteArray m_docInfo;
    std::vector<nsHWP::HwpFace> m_faces;
    std::vector<nsHWP::HwpCharShape> m_charShapes;
    std::vector<nsHWP::HwpSection> m_sections;
};
