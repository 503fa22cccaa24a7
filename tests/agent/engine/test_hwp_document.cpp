/*
 * Checks the HWP parser on byte streams built in memory, layer by layer: the record walk, the name
 * in a face record, the file header, the font list and raw inflating. Most slots run once for each
 * row that the slot with the same name and the suffix _data has added. A document is fed in a
 * fixed order, file header, DocInfo, section, then CollectFonts, because the header says whether
 * the later streams are compressed. Fonts are found by following ids: a paragraph names a
 * character shape, the shape names a face, and the face holds the name.
 */
#include "agent/engine/hwp/hwp_document.h"
#include "agent/engine/hwp/hwp_record.h"
#include "agent/engine/hwp/raw_inflate.h"
#include "tests/support/hwp_fixture.h"

#include <QTest>

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

QByteArray word32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray recordHeader(quint32 tag, quint32 sizeField)
{
    // The size field takes the 12 bits from bit 20 up, so 0xfff is its largest value; the bits
    // between tag and size stay 0. recordHeader(21, 6) gives 0x00600015.
    return word32(tag | sizeField << 20);
}

// The fonts that a plain document with these DocInfo and section streams uses, in key order.
QStringList fontsOf(const QByteArray &docInfo, const QByteArray &section)
{
    HwpDocument document;
    // A failed read gives a list with one odd entry, since an empty list would pass in the rows
    // that expect no fonts.
    if (!document.ReadFileHeader(HwpFileHeader()) || !document.ReadDocInfo(docInfo)
        || !document.ReadSection(section))
        return {u"(not read)"_s};
    nsHWP::StlObjectMap fonts;
    document.CollectFonts(fonts);
    QStringList names;
    for (const auto &[key, item] : fonts) {
        if (key != item.name)
            return {u"(key differs from name)"_s};
        names << item.name;
    }
    return names;
}

} // namespace

class TestHwpDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordWalk_data();
    void recordWalk();
    void faceName_data();
    void faceName();
    void fileHeader_data();
    void fileHeader();
    void collectFonts_data();
    void collectFonts();
    void inflateRaw_data();
    void inflateRaw();
    void compressedStreams();
};

void TestHwpDocument::recordWalk_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<QList<int>>("sizes");

    const QByteArray five(5, 'x');
    const QByteArray big(5000, 'y');
    QTest::newRow("empty stream") << QByteArray() << QList<int>{} << QList<int>{};
    QTest::newRow("two records, level ignored")
        << HwpRecordBytes(19, five, 1) + HwpRecordBytes(21, {}, 2) << QList<int>{19, 21} << QList<int>{5, 0};
    // 4094 is the largest size that the header itself can hold, because 0xfff (4095) marks a size
    // word after it. The second record shows that the walk lands right behind the data.
    QTest::newRow("size 4094 is the size itself")
        << HwpRecordBytes(16, QByteArray(4094, 'z')) + HwpRecordBytes(19, five) << QList<int>{16, 19}
        << QList<int>{4094, 5};
    // The next record starts at byte 4 + 4 + 5000 = 5008, so the size word has to be skipped along
    // with the data.
    QTest::newRow("size 4095: the size follows the header")
        << recordHeader(68, 0xfff) + word32(5000) + big + HwpRecordBytes(19, five) << QList<int>{68, 19}
        << QList<int>{5000, 5};
    QTest::newRow("extended form of a small size")
        << HwpRecordBytes(21, five, 0, true) << QList<int>{21} << QList<int>{5};
    // The header promises 6 bytes and 3 follow, so the record is dropped whole rather than handed
    // out short.
    QTest::newRow("data runs past the end: the walk ends before it")
        << HwpRecordBytes(19, five) + recordHeader(21, 6) + "abc" << QList<int>{19} << QList<int>{5};
    QTest::newRow("header cut") << HwpRecordBytes(19, five) + "ab" << QList<int>{19} << QList<int>{5};
    QTest::newRow("size word missing") << recordHeader(68, 0xfff) + "ab" << QList<int>{} << QList<int>{};
    // The data of the second record would start at 9 + 8 = 17, and 17 + 0xfffffffc is 13 in 32
    // bits. A bounds check on such a wrapped sum would accept the size.
    QTest::newRow("size word that wraps 32 bits")
        << HwpRecordBytes(19, five) + recordHeader(68, 0xfff) + word32(0xfffffffc) + big << QList<int>{19}
        << QList<int>{5};
}

void TestHwpDocument::recordWalk()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<int>, tags);
    QFETCH(QList<int>, sizes);

    QList<int> foundTags;
    QList<int> foundSizes;
    nsHWP::HwpRecordReader reader(stream);
    while (const std::optional<nsHWP::HwpRecord> record = reader.Next()) {
        foundTags << int(record->tag);
        foundSizes << int(record->data.size());
    }
    QCOMPARE(foundTags, tags);
    QCOMPARE(foundSizes, sizes);
    // Once the walk has ended, a further call must also give nothing.
    QVERIFY(!reader.Next());
}

void TestHwpDocument::faceName_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("hasName");
    QTest::addColumn<QString>("name");

    QTest::newRow("Latin name") << HwpFaceNameData(u"Arial"_s) << true << u"Arial"_s;
    QTest::newRow("Korean name") << HwpFaceNameData(u"함초롬바탕"_s) << true << u"함초롬바탕"_s;
    QTest::newRow("alternate font after the name")
        << HwpFaceNameData(u"굴림"_s) + QByteArray("\x01\x05\x00", 3) << true << u"굴림"_s;
    // A lone surrogate is not valid UTF-16, so a decoder that validates would replace it; the unit
    // has to come through unchanged.
    QTest::newRow("lone surrogate kept as it is")
        << HwpFaceNameData(QString(QChar(0xd800))) << true << QString(QChar(0xd800));
    QTest::newRow("empty name") << HwpFaceNameData({}) << true << QString();
    QTest::newRow("length beyond the record") << HwpFaceNameData(u"Arial"_s, 6) << false << QString();
    // 65535 units take 131070 bytes, which no longer fits 16 bits, so the byte count has to be
    // worked out in a wider type.
    QTest::newRow("largest length, short record")
        << HwpFaceNameData(u"Arial"_s, 0xffff) << false << QString();
    QTest::newRow("no room for the length") << QByteArray("\x00\x05", 2) << false << QString();
}

void TestHwpDocument::faceName()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, hasName);
    QFETCH(QString, name);

    const nsHWP::HwpFace face{0, data};
    // Compared on its own, because value_or below makes a missing name look like an empty one, and
    // an empty name still counts as a name.
    QCOMPARE(face.Name().has_value(), hasName);
    QCOMPARE(face.Name().value_or(QString()), name);
}

void TestHwpDocument::fileHeader_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("compressed");

    QTest::newRow("version 5, plain") << HwpFileHeader(5, 0) << true << false;
    QTest::newRow("version 5, compressed") << HwpFileHeader(5, kHwpCompressedFlag) << true << true;
    QTest::newRow("version 4") << HwpFileHeader(4, 0) << false << false;
    QTest::newRow("version 6") << HwpFileHeader(6, 0) << false << false;
    QTest::newRow("password") << HwpFileHeader(5, kHwpPasswordFlag) << false << false;
    // The password makes the header unreadable, but the compressed flag is still taken over, so
    // IsCompressed says nothing about success.
    QTest::newRow("compressed with a password")
        << HwpFileHeader(5, kHwpCompressedFlag | kHwpPasswordFlag) << false << true;
    QTest::newRow("40 bytes are enough") << HwpFileHeader(5, 0).first(40) << true << false;
    QTest::newRow("too short for the properties") << HwpFileHeader(5, 0).first(39) << false << false;
    QTest::newRow("empty") << QByteArray() << false << false;
}

void TestHwpDocument::fileHeader()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, readable);
    QFETCH(bool, compressed);

    HwpDocument document;
    QCOMPARE(document.ReadFileHeader(header), readable);
    QCOMPARE(document.IsCompressed(), compressed);
    // The major version is byte 35. It is compared for refused headers too, such as version 4; the
    // size test leaves out the short ones and keeps the index in range.
    if (header.size() >= 40)
        QCOMPARE(document.Version()[0], quint8(header[35]));
}

void TestHwpDocument::collectFonts_data()
{
    QTest::addColumn<QByteArray>("docInfo");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QStringList>("fonts");

    // Shape 0 uses face 2 (굴림), shape 1 face 0 (바탕) and shape 2 face 1 (Arial); the rows with
    // these faces rely on this order.
    const QByteArray threeFaces = HwpDocInfo({u"바탕"_s, u"Arial"_s, u"굴림"_s}, {2, 0, 1});
    QTest::newRow("each used font once, in name order")
        << threeFaces << HwpSectionRecords({0, 1, 2, 1}) << QStringList{u"Arial"_s, u"굴림"_s, u"바탕"_s};
    QTest::newRow("unused faces are not fonts of the text")
        << threeFaces << HwpSectionRecords({0}) << QStringList{u"굴림"_s};
    // U+AC00 and U+B000 share their low byte, as do "AB" and U+4141 U+4242.
    QTest::newRow("names alike in their low bytes stay apart")
        << HwpDocInfo({u"가"_s, u"뀀"_s, u"AB"_s, u"\u4141\u4242"_s}, {0, 1, 2, 3})
        << HwpSectionRecords({0, 1, 2, 3}) << QStringList{u"AB"_s, u"\u4141\u4242"_s, u"가"_s, u"뀀"_s};
    // Shapes 0 to 2 exist. 3 is the first id past the end, and 0xffffffff would turn into -1 if it
    // were taken as a signed 32-bit number.
    QTest::newRow("character shape id beyond the list")
        << threeFaces << HwpSectionRecords({3, 0xffffffff}) << QStringList{};
    QTest::newRow("face id beyond the list")
        << HwpDocInfo({u"바탕"_s}, {1, 0xffff}) << HwpSectionRecords({0, 1}) << QStringList{};
    QTest::newRow("face without a whole name keeps its place")
        << HwpRecordBytes(kHwpTagFaceName, HwpFaceNameData(u"Broken"_s, 40)) + HwpDocInfo({u"돋움"_s}, {0, 1})
        << HwpSectionRecords({0, 1}) << QStringList{u"돋움"_s};
    QTest::newRow("character shape shorter than a face id keeps its place")
        << HwpRecordBytes(kHwpTagCharShape, "\x01") + HwpDocInfo({u"돋움"_s}, {0})
        << HwpSectionRecords({0, 1}) << QStringList{u"돋움"_s};
    QTest::newRow("empty names are no fonts")
        << HwpDocInfo({QString()}, {0}) << HwpSectionRecords({0}) << QStringList{};
    QByteArray twoEntries;
    // An entry is 8 bytes with the shape id in its second word, so these words hold shape 1, then
    // shape 0, then half an entry.
    for (const quint32 word : {0u, 1u, 10u, 0u, 0xffu})
        twoEntries += word32(word);
    // Of the 20 bytes 19 are used: two whole entries and 3 bytes left over. Shape 1 gives 바탕 and
    // shape 0 gives 굴림.
    QTest::newRow("every whole entry of a paragraph, a partial one ignored")
        << threeFaces << HwpRecordBytes(kHwpTagParaCharShape, twoEntries.first(19), 1)
        << QStringList{u"굴림"_s, u"바탕"_s};
}

void TestHwpDocument::collectFonts()
{
    QFETCH(QByteArray, docInfo);
    QFETCH(QByteArray, section);
    QFETCH(QStringList, fonts);

    QCOMPARE(fontsOf(docInfo, section), fonts);
}

void TestHwpDocument::inflateRaw_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<qsizetype>("limit");
    QTest::addColumn<bool>("inflates");

    const QByteArray text = QByteArray("HWP record bytes ").repeated(10000);
    const QByteArray deflated = HwpRawDeflate(text);
    QTest::newRow("within the limit") << deflated << text.size() << true;
    // The limit counts output bytes: the text has 17 * 10000 = 170000, so a limit of 169999 must
    // fail instead of cutting the output.
    QTest::newRow("one byte over the limit") << deflated << text.size() - 1 << false;
    QTest::newRow("trailing bytes ignored") << deflated + "trailer" << text.size() << true;
    // Half the input has no end of the stream, so the part inflated so far must not be returned as
    // a result.
    QTest::newRow("cut before the last block") << deflated.first(deflated.size() / 2) << text.size() << false;
    QTest::newRow("empty input") << QByteArray() << text.size() << false;
    // qCompress puts a 4-byte length before the zlib stream; sliced(4) removes only that and
    // leaves the zlib header in place.
    QTest::newRow("zlib wrapper is not raw deflate") << qCompress(text).sliced(4) << text.size() << false;
    QTest::newRow("empty stream inflates to nothing") << HwpRawDeflate({}) << qsizetype(0) << true;
}

void TestHwpDocument::inflateRaw()
{
    QFETCH(QByteArray, input);
    QFETCH(qsizetype, limit);
    QFETCH(bool, inflates);

    const std::optional<QByteArray> output = InflateRaw(input, limit);
    QCOMPARE(output.has_value(), inflates);
    // The row with limit 0 is the empty stream, whose output is not the repeated text.
    if (inflates && limit > 0)
        QCOMPARE(*output, QByteArray("HWP record bytes ").repeated(10000));
}

void TestHwpDocument::compressedStreams()
{
    const QByteArray docInfo = HwpDocInfo({u"바탕"_s, u"Arial"_s}, {1, 0});
    const QByteArray section = HwpSectionRecords({0, 1});

    HwpDocument document;
    QVERIFY(document.ReadFileHeader(HwpFileHeader(5, kHwpCompressedFlag)));
    QVERIFY(document.ReadDocInfo(HwpRawDeflate(docInfo)));
    QVERIFY(document.ReadSection(HwpRawDeflate(section)));
    nsHWP::StlObjectMap fonts;
    document.CollectFonts(fonts);
    QCOMPARE(fonts.size(), size_t(2));
    // Arial is face 1 but comes first, because the map is sorted by name.
    QCOMPARE(fonts.begin()->second.name, u"Arial"_s);

    // A plain stream in a compressed document does not inflate.
    HwpDocument mislabelled;
    QVERIFY(mislabelled.ReadFileHeader(HwpFileHeader(5, kHwpCompressedFlag)));
    QVERIFY(!mislabelled.ReadDocInfo(docInfo));
    QVERIFY(!mislabelled.ReadSection(section));
    // A section that failed to inflate must not be left behind in the document.
    QVERIFY(mislabelled.Sections().empty());
}

QTEST_GUILESS_MAIN(TestHwpDocument)
#include "test_hwp_document.moc"
