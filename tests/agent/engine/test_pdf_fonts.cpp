#include "agent/engine/pdf/pdf_document.h"
#include "tests/support/fixture_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A PDF of the given objects, numbered from 1 (object 1 the catalog), with an exact
// cross-reference table.
QByteArray pdfOf(const QList<QByteArray> &objects, const QByteArray &trailerEntries = {})
{
    QByteArray pdf = "%PDF-1.7\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype crossReference = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R " + trailerEntries
           + " >>\nstartxref\n" + QByteArray::number(crossReference) + "\n%%EOF\n";
    return pdf;
}

const QByteArray kCatalog = "<< /Type /Catalog /Pages 2 0 R >>";
const QByteArray kOnePageTree = "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";

QByteArray page(const QByteArray &resources)
{
    return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources " + resources + " >>";
}

// A document whose one page (object 3) uses resources; the extra objects are numbered from 4.
QByteArray onePageDocument(const QByteArray &resources, const QList<QByteArray> &extra = {})
{
    return pdfOf(QList<QByteArray>{kCatalog, kOnePageTree, page(resources)} + extra);
}

QByteArray font(const QByteArray &baseFont)
{
    return "<< /Type /Font /Subtype /TrueType /BaseFont " + baseFont + " >>";
}

QByteArray form(const QByteArray &resources)
{
    return "<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /Resources " + resources
           + " /Length 0 >>\nstream\n\nendstream";
}

QStringList fontsOf(const QByteArray &pdf)
{
    PdfDocument document;
    if (!document.Parse(pdf))
        return {u"(not readable)"_s};
    return document.CollectFonts();
}

const QString kKoreanFontFile = u"/usr/share/fonts/truetype/nanum/NanumGothic.ttf"_s;
const QString kKoreanSerifFontFile = u"/usr/share/fonts/truetype/nanum/NanumMyeongjo.ttf"_s;
const QString kLatinFontFile = QStringLiteral(
    QMK_SOURCE_DIR "/sample/pc/drive_c/users/gildong/AppData/Local/Microsoft/Windows/Fonts/DejaVuSans.ttf");

// Draws one line of text per font file (each in the font of the file) into a PDF at path.
bool writeQtPdf(const QString &path, const QStringList &fontFiles, const QString &text)
{
    QPdfWriter writer(path);
    writer.setTitle(QFileInfo(path).completeBaseName());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    int y = 500;
    for (const QString &fontFile : fontFiles) {
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(fontFile));
        if (families.isEmpty())
            return false;
        painter.setFont(QFont(families.first(), 14));
        painter.drawText(500, y, text);
        y += 500;
    }
    return painter.end();
}

// The bytes written to stderr while action runs.
template <typename Action> QByteArray standardErrorOf(Action action)
{
    QTemporaryFile capture;
    if (!capture.open())
        qFatal("no temporary file");
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(capture.handle(), STDERR_FILENO);
    action();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    capture.seek(0);
    return capture.readAll();
}

struct SamplePdf
{
    QString path;
    QStringList fontFiles;
    QString text;
    QStringList fonts;
};

// The sample documents of sample/pc; QMK_WRITE_SAMPLE_PDF=1 rewrites them (sample/make-sample-pdf).
QList<SamplePdf> samplePdfs()
{
    return {
        {u"pc/drive_c/users/gildong/Documents/분기 보고서.pdf"_s,
         {kKoreanFontFile, kLatinFontFile},
         u"2024년 2분기 보고서 Quarterly report"_s,
         {u"DejaVuSans"_s, u"NanumGothic"_s}},
        {u"pc/drive_d/문서/안내문.pdf"_s,
         {kKoreanSerifFontFile, kKoreanFontFile},
         u"사내 교육 안내 Training"_s,
         {u"NanumGothic"_s, u"NanumMyeongjo"_s}},
        {u"pc2/drive_c/users/영희/Desktop/발표자료.pdf"_s,
         {kLatinFontFile},
         u"Quarterly results"_s,
         {u"DejaVuSans"_s}},
    };
}

} // namespace

class TestPdfFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsFontsOfDocumentsWrittenByQt();
    void fontNames_data();
    void fontNames();
    void fontsOfNestedResources_data();
    void fontsOfNestedResources();
    void repairsADamagedCrossReference();
    void readsDocumentsThatOpenWithoutPassword_data();
    void readsDocumentsThatOpenWithoutPassword();
    void unreadableDocuments_data();
    void unreadableDocuments();
    void opensOnlyRegularFilesWithinTheLimit();
    void writesNothingToStandardError();
    void sampleDocumentsUseTheirFonts();
};

void TestPdfFonts::readsFontsOfDocumentsWrittenByQt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"보고서.pdf"_s);
    QVERIFY(writeQtPdf(path, {kKoreanFontFile, kLatinFontFile}, u"한글 글꼴 Latin text"_s));

    PdfDocument document;
    QVERIFY(document.Open(path));
    QCOMPARE(document.CollectFonts(), (QStringList{u"DejaVuSans"_s, u"NanumGothic"_s}));
}

void TestPdfFonts::fontNames_data()
{
    QTest::addColumn<QByteArray>("fontDictionary");
    QTest::addColumn<QStringList>("names");

    const auto row = [](const char *name, const QByteArray &baseFont, const QString &expected) {
        QTest::newRow(name) << font(baseFont) << QStringList{expected};
    };
    row("plain name", "/BluefinSans", u"BluefinSans"_s);
    row("subset tag removed", "/ABCDEF+BluefinSans", u"BluefinSans"_s);
    row("five letters are no tag", "/ABCDE+BluefinSans", u"ABCDE+BluefinSans"_s);
    row("seven letters are no tag", "/ABCDEFG+BluefinSans", u"ABCDEFG+BluefinSans"_s);
    row("a small letter is no tag", "/ABCDeF+BluefinSans", u"ABCDeF+BluefinSans"_s);
    row("a digit is no tag", "/ABCDE1+BluefinSans", u"ABCDE1+BluefinSans"_s);
    row("a tag alone stays", "/ABCDEF+", u"ABCDEF+"_s);
    row("only the first tag removed", "/ABCDEF+GHIJKL+Bluefin", u"GHIJKL+Bluefin"_s);
    row("escaped blank", "/Bluefin#20Sans", u"Bluefin Sans"_s);
    row("escaped letters and tag", "/#41BCDEF+Bluefin#2DBold", u"Bluefin-Bold"_s);
    row("an escaped hash is decoded once", "/Bluefin#2341", u"Bluefin#41"_s);
    row("a hash that starts no escape", "/Bluefin#zzSans", u"Bluefin#zzSans"_s);
    row("UTF-8 bytes", "/ABCDEF+#EB#82#98#EB#88#94#EA#B3#A0#EB#94#95", u"나눔고딕"_s);
    row("code page 949 bytes", "/#B1#BC#B8#B2", u"굴림"_s);

    QTest::newRow("Type0 font named after its descendant") << QByteArray(
        "<< /Type /Font /Subtype /Type0 /BaseFont /ABCDEF+NanumGothic-Identity-H /Encoding /Identity-H"
        " /DescendantFonts [<< /Type /Font /Subtype /CIDFontType2 /BaseFont /ABCDEF+NanumGothic >>] >>")
                                                           << QStringList{u"NanumGothic"_s};
    QTest::newRow("Type0 font without descendant keeps its own name")
        << QByteArray("<< /Type /Font /Subtype /Type0 /BaseFont /NanumGothic-Identity-H >>")
        << QStringList{u"NanumGothic-Identity-H"_s};
    QTest::newRow("no base font") << QByteArray("<< /Type /Font /Subtype /Type1 >>") << QStringList();
    QTest::newRow("base font not a name") << font("(BluefinSans)") << QStringList();
}

void TestPdfFonts::fontNames()
{
    QFETCH(QByteArray, fontDictionary);
    QFETCH(QStringList, names);

    QCOMPARE(fontsOf(onePageDocument("<< /Font << /F1 4 0 R >> >>", {fontDictionary})), names);
}

void TestPdfFonts::fontsOfNestedResources_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("form XObject with its own font")
        << onePageDocument("<< /Font << /F1 4 0 R >> /XObject << /X1 5 0 R >> >>",
                           {font("/Garam"), form("<< /Font << /F1 6 0 R >> >>"), font("/Bluefin")})
        << QStringList{u"Bluefin"_s, u"Garam"_s};
    QTest::newRow("forms three deep")
        << onePageDocument("<< /XObject << /X1 4 0 R >> >>",
                           {form("<< /XObject << /X2 5 0 R >> >>"), form("<< /XObject << /X3 6 0 R >> >>"),
                            form("<< /Font << /F1 7 0 R >> >>"), font("/Deep")})
        << QStringList{u"Deep"_s};
    QTest::newRow("two forms drawing each other") << onePageDocument(
        "<< /XObject << /X1 4 0 R >> >>",
        {form("<< /Font << /F1 6 0 R >> /XObject << /X2 5 0 R >> >>"),
         form("<< /Font << /F1 7 0 R >> /XObject << /X1 4 0 R >> >>"), font("/First"), font("/Second")})
                                                  << QStringList{u"First"_s, u"Second"_s};
    QTest::newRow("form drawing itself")
        << onePageDocument("<< /XObject << /X1 4 0 R >> >>",
                           {form("<< /Font << /F1 5 0 R >> /XObject << /X1 4 0 R >> >>"), font("/Self")})
        << QStringList{u"Self"_s};
    QTest::newRow("Type3 font with its own resources") << onePageDocument(
        "<< /Font << /T3 4 0 R >> >>",
        {"<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1 1] /FontMatrix [1 0 0 1 0 0]"
         " /CharProcs << >> /Encoding << /Differences [] >> /FirstChar 0 /LastChar 0 /Widths [0]"
         " /Resources << /Font << /F1 5 0 R >> /XObject << /X1 6 0 R >> >> >>",
         font("/GlyphFont"), form("<< /Font << /F1 7 0 R >> >>"), font("/GlyphFormFont")})
                                                       << QStringList{u"GlyphFont"_s, u"GlyphFormFont"_s};
    QTest::newRow("image XObject and unused font objects")
        << onePageDocument("<< /XObject << /Im1 4 0 R >> >>",
                           {"<< /Type /XObject /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray"
                            " /BitsPerComponent 8 /Length 1 >>\nstream\n\x7f\nendstream",
                            font("/Unused")})
        << QStringList();
    QTest::newRow("resources inherited from the page tree") << pdfOf(
        {kCatalog, "<< /Type /Pages /Kids [3 0 R] /Count 1 /Resources << /Font << /F1 5 0 R >> >> >>",
         "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 3 0 R /MediaBox [0 0 100 100] >>", font("/Inherited")})
                                                            << QStringList{u"Inherited"_s};
    QTest::newRow("a page's own resources replace inherited ones") << pdfOf(
        {kCatalog, "<< /Type /Pages /Kids [3 0 R] /Count 1 /Resources << /Font << /F1 4 0 R >> >> >>",
         page("<< /Font << /F1 5 0 R >> >>"), font("/Inherited"), font("/Own")})
                                                                   << QStringList{u"Own"_s};
    QTest::newRow("each name once over pages and subset tags")
        << pdfOf({kCatalog, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
                  page("<< /Font << /F1 5 0 R >> >>"), page("<< /Font << /F1 6 0 R /F2 7 0 R >> >>"),
                  font("/AAAAAA+Garam"), font("/BBBBBB+Garam"), font("/Bluefin")})
        << QStringList{u"Bluefin"_s, u"Garam"_s};
}

void TestPdfFonts::fontsOfNestedResources()
{
    QFETCH(QByteArray, pdf);
    QFETCH(QStringList, names);

    QCOMPARE(fontsOf(pdf), names);
}

void TestPdfFonts::repairsADamagedCrossReference()
{
    QByteArray pdf = onePageDocument("<< /Font << /F1 4 0 R >> >>", {font("/Repaired")});
    pdf.insert(pdf.indexOf("3 0 obj"), "% a comment that moves every later object\n");

    QCOMPARE(fontsOf(pdf), QStringList{u"Repaired"_s});
    pdf.remove(pdf.indexOf("xref"), pdf.indexOf("trailer") - pdf.indexOf("xref"));
    QCOMPARE(fontsOf(pdf), QStringList{u"Repaired"_s});
}

void TestPdfFonts::readsDocumentsThatOpenWithoutPassword_data()
{
    QTest::addColumn<QString>("userPassword");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("owner password only: read") << QString() << QStringList{u"Locked"_s};
    QTest::newRow("user password: not readable") << u"secret"_s << QStringList{u"(not readable)"_s};
}

void TestPdfFonts::readsDocumentsThatOpenWithoutPassword()
{
    QFETCH(QString, userPassword);
    QFETCH(QStringList, names);

    const QByteArray plain = onePageDocument("<< /Font << /F1 4 0 R >> >>", {font("/Locked")});
    QPDF source;
    source.processMemoryFile("plain", plain.constData(), static_cast<size_t>(plain.size()));
    QPDFWriter writer(source);
    writer.setOutputMemory();
    writer.setR6EncryptionParameters(userPassword.toStdString().c_str(), "owner", true, true, true, true,
                                     true, true, qpdf_r3p_full, true);
    writer.write();
    const std::shared_ptr<Buffer> encrypted = writer.getBufferSharedPointer();

    QCOMPARE(fontsOf(QByteArray(reinterpret_cast<const char *>(encrypted->getBuffer()),
                                static_cast<qsizetype>(encrypted->getSize()))),
             names);
}

void TestPdfFonts::unreadableDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n not a document at all \x00\xff", 32);
    QTest::newRow("header only") << QByteArray("%PDF-1.7\n");
    QTest::newRow("trailer without catalog") << QByteArray("%PDF-1.7\ntrailer\n<< /Size 1 >>\n%%EOF\n");
    QTest::newRow("encrypted with an unknown user password") << pdfOf(
        {kCatalog, kOnePageTree, page("<< /Font << /F1 4 0 R >> >>"), font("/Hidden"),
         "<< /Filter /Standard /V 1 /R 2 /P -4 /O <" + QByteArray(64, 'a') + "> /U <" + QByteArray(64, 'b')
             + "> >>"},
        "/Encrypt 5 0 R /ID [<0123456789abcdef0123456789abcdef> <0123456789abcdef0123456789abcdef>]");
}

void TestPdfFonts::unreadableDocuments()
{
    QFETCH(QByteArray, bytes);

    PdfDocument document;
    QVERIFY(!document.Parse(bytes));
    QVERIFY(!document.IsOpen());
    QCOMPARE(document.CollectFonts(), QStringList());

    QTemporaryDir dir;
    QVERIFY(!document.Open(WriteFixtureFile(dir.filePath(u"document.pdf"_s), bytes)));
    QCOMPARE(document.CollectFonts(), QStringList());
}

void TestPdfFonts::opensOnlyRegularFilesWithinTheLimit()
{
    QTemporaryDir dir;
    const QByteArray readable = onePageDocument("<< /Font << /F1 4 0 R >> >>", {font("/Bluefin")});
    const QString overLimit = WriteFixtureFile(dir.filePath(u"over limit.pdf"_s), readable);
    QVERIFY(QFile::resize(overLimit, PdfDocument::kMaxFileSize + 1));
    const QString pipe = dir.filePath(u"pipe.pdf"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(QDir(dir.path()).mkdir(u"folder.pdf"_s));

    PdfDocument document;
    QVERIFY(document.Open(WriteFixtureFile(dir.filePath(u"within limit.pdf"_s), readable)));
    QCOMPARE(document.CollectFonts(), QStringList{u"Bluefin"_s});
    for (const QString &name : {u"over limit.pdf"_s, u"pipe.pdf"_s, u"folder.pdf"_s, u"missing.pdf"_s}) {
        QVERIFY2(!document.Open(dir.filePath(name)), qPrintable(name));
        QCOMPARE(document.CollectFonts(), QStringList());
    }
}

void TestPdfFonts::writesNothingToStandardError()
{
    QByteArray damaged =
        onePageDocument("<< /Font << /F1 4 0 R /F2 5 0 R >> >>", {font("/A#zzB"), font("/A#00B")});
    damaged.insert(damaged.indexOf("4 0 obj"), "% moves the later objects\n");

    const QByteArray written = standardErrorOf([&] {
        QCOMPARE(fontsOf(damaged), QStringList{u"A#zzB"_s});
        QCOMPARE(fontsOf("%PDF-1.4\ngarbage"), QStringList{u"(not readable)"_s});
    });
    QCOMPARE(written, QByteArray());
}

void TestPdfFonts::sampleDocumentsUseTheirFonts()
{
    const QDir samples(QStringLiteral(QMK_SOURCE_DIR "/sample"));
    const bool rewrite = qEnvironmentVariableIntValue("QMK_WRITE_SAMPLE_PDF") == 1;
    for (const SamplePdf &sample : samplePdfs()) {
        const QString path = samples.filePath(sample.path);
        if (rewrite)
            QVERIFY2(writeQtPdf(path, sample.fontFiles, sample.text), qPrintable(path));
        PdfDocument document;
        QVERIFY2(document.Open(path), qPrintable(path));
        QCOMPARE(document.CollectFonts(), sample.fonts);
    }
}

QTEST_MAIN(TestPdfFonts)
#include "test_pdf_fonts.moc"
