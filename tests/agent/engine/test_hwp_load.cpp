/*
 * Writes HWP compound files into a temporary folder, loads them by path with LoadHwp and compares
 * the result code and the fonts found. A fixture describes a document as records, flags and
 * left-out parts; WriteHwpFixture turns it into a file, and a fresh HwpDocument is filled from
 * that. In these tests 0 means loaded or passed over, and -1 means refused. Damaged records inside
 * a stream only cost the fonts they describe, while a missing DocInfo or a stream that cannot be
 * read refuses the whole document.
 */
#include "agent/engine/hwp/load_hwp.h"
#include "tests/support/hwp_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Lets the fixture travel through QVariant as a column of the test table. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(HwpFixture)

namespace {

// Faces 0-2 and character shapes 0-3; shape 3 names a face that does not exist.
const QStringList kFaces = {u"함초롬바탕"_s, u"Arial"_s, u"맑은 고딕"_s};
const std::vector<quint16> kCharShapeFaces = {0, 1, 2, 9};

HwpFixture document(const std::vector<QByteArray> &sections, quint32 properties = 0)
{
    HwpFixture fixture;
    fixture.properties = properties;
    fixture.docInfo = HwpDocInfo(kFaces, kCharShapeFaces);
    fixture.sections = sections;
    return fixture;
}

// file with the directory entry of the stream called name given size (beyond the file).
QByteArray withStreamSize(QByteArray file, const QString &name, quint64 size)
{
    QByteArray entryName(reinterpret_cast<const char *>(name.utf16()), 2 * name.size());
    // Directory names end in a UTF-16 zero; with it in the pattern, a longer name that starts the
    // same way does not match.
    entryName.append(2, '\0');
    constexpr qsizetype kDirectoryEntrySize = 128;
    constexpr qsizetype kStreamSizeOffset = 120;
    // Directory entries start at multiples of 128 from the start of the file, so a match at
    // another offset is left alone. The 64-bit size takes the last 8 bytes of the entry, 120 to
    // 127.
    for (qsizetype at = file.indexOf(entryName); at >= 0; at = file.indexOf(entryName, at + 1))
        if (at % kDirectoryEntrySize == 0)
            qToLittleEndian(size, file.data() + at + kStreamSizeOffset);
    return file;
}

QStringList namesOf(const nsHWP::StlObjectMap &fonts)
{
    QStringList names;
    for (const auto &[key, item] : fonts)
        names << item.name;
    return names;
}

} // namespace

class TestHwpLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsDocuments_data();
    void loadsDocuments();
    void compressedAndPlainGiveTheSameFonts();
    void streamSizesBeyondTheFile_data();
    void streamSizesBeyondTheFile();
    void pathsThatAreNoDocument();

private:
    // Shared by the tests and removed with the object; each row of loadsDocuments reuses the path
    // document.hwp in it.
    QTemporaryDir m_dir;
};

void TestHwpLoad::loadsDocuments_data()
{
    QTest::addColumn<HwpFixture>("fixture");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("fonts");

    const QByteArray usesAll = HwpSectionRecords({0, 1, 2});
    const QStringList allFonts = {u"Arial"_s, u"맑은 고딕"_s, u"함초롬바탕"_s};
    for (const quint32 properties : {0u, kHwpCompressedFlag}) {
        const char *form = properties ? "compressed" : "plain";
        QTest::addRow("%s: every used font", form) << document({usesAll}, properties) << 0 << allFonts;
        // Shape 1 in the first section gives Arial; reading the other two sections as well would
        // add the fonts of shapes 0 and 2.
        QTest::addRow("%s: three sections, the first only", form)
            << document({HwpSectionRecords({1}), HwpSectionRecords({0}), HwpSectionRecords({2})}, properties)
            << 0 << QStringList{u"Arial"_s};
        QTest::addRow("%s: face id out of range", form)
            << document({HwpSectionRecords({3, 1})}, properties) << 0 << QStringList{u"Arial"_s};
        // A 4095-byte record before the faces and a paragraph of 600 entries whose last one names
        // the font: both need the size word after the header.
        HwpFixture extended = document({}, properties);
        // 4095 is the value that marks an extended size, so it cannot stand in the header as a
        // size. Taken as one, it would start the next record 4 bytes too early and lose the faces
        // behind it.
        extended.docInfo =
            HwpRecordBytes(kHwpTagDocumentProperties, QByteArray(4095, '\x13')) + *extended.docInfo;
        // These 599 entries carry the shape id 0xffffffff, which names no shape, so only the
        // 600th, with shape 2, gives a font. 600 * 8 = 4800 bytes exceed the 4094 that fit the
        // header.
        QByteArray entries(qsizetype(599) * 8, '\xff');
        entries += QByteArray("\0\0\0\0\x02\0\0\0", 8);
        extended.sections = {HwpRecordBytes(kHwpTagParaCharShape, entries, 1)};
        QTest::addRow("%s: records of extended size", form) << extended << 0 << QStringList{u"맑은 고딕"_s};
        QByteArray truncated = HwpSectionRecords({1}) + HwpSectionRecords({2});
        // The last record now runs past the end of the stream and is dropped, but the load still
        // succeeds with the font of shape 1.
        truncated.chop(3);
        QTest::addRow("%s: truncated last record", form)
            << document({truncated}, properties) << 0 << QStringList{u"Arial"_s};
        HwpFixture oversized = document({HwpSectionRecords({0, 1})}, properties);
        // The name claims 500 characters and holds 4, so this face gives no font and the load goes
        // on.
        oversized.docInfo = HwpRecordBytes(kHwpTagFaceName, HwpFaceNameData(u"Long"_s, 500), 1)
                            + HwpDocInfo({u"Arial"_s}, {0, 1});
        QTest::addRow("%s: face length beyond its record", form) << oversized << 0 << QStringList{u"Arial"_s};
        // A BodyText without sections still loads, with no fonts, whereas a document without
        // BodyText is refused.
        QTest::addRow("%s: no Section0", form) << document({}, properties) << 0 << QStringList{};
        HwpFixture noBodyText = document({usesAll}, properties);
        noBodyText.bodyText = false;
        QTest::addRow("%s: no BodyText", form) << noBodyText << -1 << QStringList{};
        HwpFixture noDocInfo = document({usesAll}, properties);
        noDocInfo.docInfo.reset();
        QTest::addRow("%s: no DocInfo", form) << noDocInfo << -1 << QStringList{};
        QTest::addRow("%s: password", form)
            << document({usesAll}, properties | kHwpPasswordFlag) << -1 << QStringList{};
        HwpFixture version4 = document({usesAll}, properties);
        version4.majorVersion = 4;
        QTest::addRow("%s: major version 4", form) << version4 << -1 << QStringList{};
    }
    HwpFixture mislabelled = document({HwpSectionRecords({0})}, kHwpCompressedFlag);
    // The header says compressed but the records are stored as they are, so inflating them fails.
    mislabelled.deflateWhenCompressed = false;
    QTest::newRow("compressed flag over plain streams") << mislabelled << -1 << QStringList{};
}

void TestHwpLoad::loadsDocuments()
{
    QFETCH(HwpFixture, fixture);
    QFETCH(int, result);
    QFETCH(QStringList, fonts);

    const QString path = m_dir.filePath(u"document.hwp"_s);
    QVERIFY(WriteHwpFixture(path, fixture));

    HwpDocument document;
    QCOMPARE(LoadHwp(path, document), result);
    nsHWP::StlObjectMap found;
    // Fonts are collected after a refused load too: the rows with -1 expect that none show up.
    document.CollectFonts(found);
    QCOMPARE(namesOf(found), fonts);
}

void TestHwpLoad::compressedAndPlainGiveTheSameFonts()
{
    HwpFixture fixture = document({HwpSectionRecords({2, 0, 2, 1})});
    const QString plainPath = m_dir.filePath(u"plain.hwp"_s);
    const QString compressedPath = m_dir.filePath(u"compressed.hwp"_s);
    QVERIFY(WriteHwpFixture(plainPath, fixture));
    fixture.properties = kHwpCompressedFlag;
    QVERIFY(WriteHwpFixture(compressedPath, fixture));

    HwpDocument plain;
    HwpDocument compressed;
    QCOMPARE(LoadHwp(plainPath, plain), 0);
    QCOMPARE(LoadHwp(compressedPath, compressed), 0);
    QVERIFY(compressed.IsCompressed());
    nsHWP::StlObjectMap plainFonts;
    nsHWP::StlObjectMap compressedFonts;
    plain.CollectFonts(plainFonts);
    compressed.CollectFonts(compressedFonts);
    QCOMPARE(namesOf(compressedFonts), namesOf(plainFonts));
    // Two empty lists would also be equal, so the count makes sure that there was something to
    // compare.
    QCOMPARE(namesOf(plainFonts).size(), 3);
}

void TestHwpLoad::streamSizesBeyondTheFile_data()
{
    QTest::addColumn<QString>("stream");
    QTest::addColumn<quint64>("size");

    QTest::newRow("DocInfo, 1 MiB") << u"DocInfo"_s << (quint64(1) << 20);
    QTest::newRow("first section, 1 MiB") << u"Section0"_s << (quint64(1) << 20);
}

void TestHwpLoad::streamSizesBeyondTheFile()
{
    QFETCH(QString, stream);
    QFETCH(quint64, size);

    const QByteArray file = BuildCompoundFile(HwpFixtureEntries(document({HwpSectionRecords({0})})));
    const QByteArray damaged = withStreamSize(file, stream, size);
    // withStreamSize returns the file unchanged when it finds no entry, and the load below would
    // then test an undamaged document.
    QVERIFY(damaged != file);
    const QString path = m_dir.filePath(u"damaged.hwp"_s);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(damaged) == damaged.size());
    out.close();

    HwpDocument document;
    // A stream that cannot be read in full has to fail the load, not pass as a shorter stream.
    QCOMPARE(LoadHwp(path, document), -1);
}

void TestHwpLoad::pathsThatAreNoDocument()
{
    const QString text = m_dir.filePath(u"notes.hwp"_s);
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("plain text, no compound file");
    file.close();
    const QString pipe = m_dir.filePath(u"pipe.hwp"_s);
    // A blocking open of a pipe for reading waits for a writer, and none comes here, so a loader
    // that opened it that way would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    for (const QString &path : {text, pipe, m_dir.path(), m_dir.filePath(u"missing.hwp"_s)}) {
        HwpDocument document;
        QCOMPARE(LoadHwp(path, document), -1);
    }
    // A shortcut is passed over as read, without opening it.
    HwpDocument shortcut;
    // This file is never created, so getting 0 instead of the -1 for missing.hwp shows that the
    // name alone decides.
    QCOMPARE(LoadHwp(m_dir.filePath(u"Report.hwp.lnk"_s), shortcut), 0);
    QVERIFY(shortcut.Header().isEmpty());
}

QTEST_GUILESS_MAIN(TestHwpLoad)
#include "test_hwp_load.moc"
