#include "agent/engine/hwp/load_hwp.h"
#include "tests/support/hwp_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A sample document of the sample PC, as the generator writes it and as the reader must read it.
struct SampleDocument
{
    QString path; // under the source folder
    HwpFixture fixture;
    int result = 0;
    QStringList fonts;
};

HwpFixture sampleFixture(const QStringList &faces, const std::vector<quint32> &paragraphs, quint32 properties)
{
    HwpFixture fixture;
    fixture.properties = properties;
    std::vector<quint16> charShapeFaces;
    for (qsizetype face = 0; face < faces.size(); ++face)
        charShapeFaces.push_back(quint16(face));
    fixture.docInfo = HwpDocInfo(faces, charShapeFaces);
    fixture.sections = {HwpSectionRecords(paragraphs)};
    return fixture;
}

// Fonts of the sample font checklist (가람명조, NanumGothic, Bluefin Sans, DejaVu Sans) beside
// fonts that it does not list; faces that no paragraph uses are no findings.
std::vector<SampleDocument> sampleDocuments()
{
    return {
        {u"sample/pc/drive_c/users/gildong/Documents/사업계획서.hwp"_s,
         sampleFixture({u"가람명조"_s, u"함초롬바탕"_s, u"NanumGothic"_s, u"HY견고딕"_s}, {0, 1, 2, 0, 1},
                       kHwpCompressedFlag),
         0,
         {u"NanumGothic"_s, u"가람명조"_s, u"함초롬바탕"_s}},
        {u"sample/pc/drive_d/문서/회의록.hwp"_s,
         sampleFixture({u"맑은 고딕"_s, u"Bluefin Sans"_s, u"DejaVu Sans"_s, u"Arial"_s}, {1, 0, 3, 2}, 0),
         0,
         {u"Arial"_s, u"Bluefin Sans"_s, u"DejaVu Sans"_s, u"맑은 고딕"_s}},
        {u"sample/pc/drive_d/문서/보안문서.hwp"_s,
         sampleFixture({u"가람명조"_s}, {0}, kHwpCompressedFlag | kHwpPasswordFlag),
         -1,
         {}},
        {u"sample/pc2/drive_c/users/영희/Documents/예산안.hwp"_s,
         sampleFixture({u"바탕"_s, u"Bluefin Sans"_s}, {1, 0, 1}, kHwpCompressedFlag),
         0,
         {u"Bluefin Sans"_s, u"바탕"_s}},
    };
}

// Seeds of the HWP fuzz target: whole documents, and record streams that hold faces, character
// shapes and paragraph shapes at once (the target walks its input as both kinds of stream).
std::vector<std::pair<QString, QByteArray>> fuzzSeeds()
{
    const QByteArray records = HwpDocInfo({u"바탕"_s, u"Arial"_s}, {1, 0}) + HwpSectionRecords({0, 1})
                               + HwpRecordBytes(kHwpTagParaCharShape, QByteArray(4100, '\0'), 1);
    const HwpFixture plain = sampleFixture({u"바탕"_s, u"Arial"_s}, {0, 1}, 0);
    const HwpFixture compressed = sampleFixture({u"바탕"_s, u"Arial"_s}, {0, 1}, kHwpCompressedFlag);
    return {
        {u"records.bin"_s, records},
        {u"records-deflated.bin"_s, HwpRawDeflate(records)},
        {u"plain.hwp"_s, BuildCompoundFile(HwpFixtureEntries(plain))},
        {u"compressed.hwp"_s, BuildCompoundFile(HwpFixtureEntries(compressed))},
    };
}

QString sourcePath(const QString &relative)
{
    return QDir(QStringLiteral(QMK_SOURCE_DIR)).filePath(relative);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The PRODUCT column of the sample font checklist: the names that the font map knows.
QStringList checklistFontNames()
{
    QStringList names;
    const QStringList lines =
        QString::fromUtf8(readFile(sourcePath(u"sample/data-src/fontchecklist.txt"_s))).split(u'\n');
    bool inChecklist = false;
    for (const QString &line : lines) {
        if (line.startsWith(u"#CHECKLIST_"))
            inChecklist = line == u"#CHECKLIST_START";
        else if (inChecklist)
            names << line.section(u'\t', 2, 2);
    }
    return names;
}

} // namespace

class TestHwpSamples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sampleDocumentsGiveTheirFonts();
    void samplesUseListedAndUnlistedFonts();
};

// Set QMK_WRITE_SAMPLE_HWP=1 to regenerate the sample documents and the fuzz seeds first.
void TestHwpSamples::initTestCase()
{
    if (qEnvironmentVariable("QMK_WRITE_SAMPLE_HWP") != u"1")
        return;
    for (const SampleDocument &sample : sampleDocuments())
        QVERIFY(writeFile(sourcePath(sample.path), BuildCompoundFile(HwpFixtureEntries(sample.fixture))));
    for (const auto &[name, bytes] : fuzzSeeds())
        QVERIFY(writeFile(sourcePath(u"tests/data/hwp/"_s + name), bytes));
}

void TestHwpSamples::sampleDocumentsGiveTheirFonts()
{
    for (const SampleDocument &sample : sampleDocuments()) {
        HwpDocument document;
        QCOMPARE(LoadHwp(sourcePath(sample.path), document), sample.result);
        nsHWP::StlObjectMap fonts;
        document.CollectFonts(fonts);
        QStringList names;
        for (const auto &[key, item] : fonts)
            names << item.name;
        QCOMPARE(names, sample.fonts);
    }
}

void TestHwpSamples::samplesUseListedAndUnlistedFonts()
{
    const QStringList listed = checklistFontNames();
    QVERIFY(!listed.isEmpty());
    int listedUses = 0;
    int unlistedUses = 0;
    for (const SampleDocument &sample : sampleDocuments())
        for (const QString &font : sample.fonts)
            ++(listed.contains(font, Qt::CaseInsensitive) ? listedUses : unlistedUses);
    QVERIFY(listedUses >= 2);
    QVERIFY(unlistedUses >= 2);
}

QTEST_GUILESS_MAIN(TestHwpSamples)
#include "test_hwp_samples.moc"
