// The page loop, printing usage reports to PDF files that are read back with pdftotext: pages and
// page breaks, the header and footer codes, the margins, the page range, failures.

#include "common/report/report_writer.h"
#include "console/documents/core/print_page_setup.h"
#include "console/documents/ui/print/print_report.h"
#include "console/documents/ui/print/report_viewer.h"
#include "tests/console/documents/ui/pdf_printer_factory.h"
#include "tests/console/documents/ui/pdf_text.h"
#include "tests/console/documents/ui/usage_result.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kPcTitle = u"PC별사용현황-Quillmark2024"_s; // as PageText gives it, without blanks

// With the batch option off, every PC begins a new page, so the three PCs of the fixture give
// three pages of known content.
PcReportColumns pagePerPc()
{
    PcReportColumns columns;
    columns.batch = false;
    return columns;
}

// Only the header, the footer and the top margin differ from the defaults. The margin is stored as
// text in inches, hence the conversion from millimetres.
PageSetup setupWith(const QString &header, const QString &footer,
                    int topMillimetres = kDefaultMarginMillimetres)
{
    PageSetup setup = DefaultPageSetup();
    setup.header = header;
    setup.footer = footer;
    setup.marginTop = MillimetresToInchesText(topMillimetres);
    return setup;
}

// In the form that the footer's date code is expected to print.
QString today()
{
    return QDate::currentDate().toString(u"yyyy-MM-dd"_s);
}

} // namespace

class TestPrintReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void pcReportPagePerPcPrintsOnePageAPc();
    void longReportRunsOnOverPagesCountedInTheHeader();
    void topMarginPutsTheFirstTextBelowIt_data();
    void topMarginPutsTheFirstTextBelowIt();
    void headerPartsStandLeftCentreAndRight();
    void pageRangePrintsOnlyItsPages();
    void printerThatCannotStartIsAFailure();

private:
    // The report shown as the print dialog shows it.
    ReportViewer *showPcReport(const PcReportColumns &columns);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<PdfPrinterFactory> m_printers;
    std::unique_ptr<ReportViewer> m_viewer;
    std::unique_ptr<CFileRST> m_result;
};

// Everything is made anew for each test and each data row, so rows that one test adds to the
// result do not reach the next.
void TestPrintReport::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_printers = std::make_unique<PdfPrinterFactory>(m_folder->path());
    m_viewer = std::make_unique<ReportViewer>();
    m_result = std::make_unique<CFileRST>();
    QVERIFY(UsageResult::Fill(*m_result));
}

// Writes the report as a file and then loads it, so both steps are covered. The result is null if
// either fails, and otherwise still belongs to m_viewer, so callers must check it and not delete
// it.
ReportViewer *TestPrintReport::showPcReport(const PcReportColumns &columns)
{
    const QString path = WritePcReport(*m_result, columns, m_folder->filePath(u"RST"_s));
    return !path.isEmpty() && m_viewer->ShowReport(path) ? m_viewer.get() : nullptr;
}

void TestPrintReport::pcReportPagePerPcPrintsOnePageAPc()
{
    ReportViewer *viewer = showPcReport(pagePerPc());
    QVERIFY(viewer);
    const std::unique_ptr<QPrinter> printer = m_printers->CreatePrinter(PrinterUse::Unattended);
    // Taken before printing so that a run across midnight still passes: a page may carry the date
    // from before or after the print.
    const QString before = today();
    const PrintResult result = PrintReport(*viewer->document(), *printer, setupWith(u"&w&b&p/&P"_s, u"&d"_s));
    QVERIFY2(result.printed, qPrintable(result.failure));

    const QString pdf = printer->outputFileName();
    QCOMPARE(PdfText::PageCount(pdf), 3);
    const QStringList users = {u"김똠"_s, u"이영희"_s, u"박민수"_s};
    for (int page = 1; page <= 3; ++page) {
        const QString text = PdfText::PageText(pdf, page);
        // The title and the page count are separate header parts, but the extracted text has no
        // blanks and runs them together. Page 1 therefore begins with the title directly followed
        // by 1/3.
        QVERIFY2(text.startsWith(kPcTitle + QString::number(page) + u"/3"_s), qPrintable(text));
        QVERIFY2(text.contains(before) || text.contains(today()), qPrintable(text));
        // Checks both ways: user 0 must be on page 1 and absent from pages 2 and 3, and so on. A
        // PC that spilled onto another's page would be caught.
        for (int user = 0; user < users.size(); ++user)
            QCOMPARE(text.contains(users[user]), user == page - 1);
    }
}

void TestPrintReport::longReportRunsOnOverPagesCountedInTheHeader()
{
    // Adds 147 programs, numbered 3 to 149, which is far more than one page holds. AddRow is
    // expected to return a row index, so a negative value means the row was refused.
    for (int program = 3; program < 150; ++program) {
        const QString id = QString::number(program);
        QVERIFY(m_result->SwList()->AddRow({id, u"1"_s, id, u"Maker"_s, u"Program "_s + id, u"100"_s, u"1"_s,
                                            u"-"_s, u"0"_s, u"-"_s, u"-"_s, u"-"_s, u"0"_s})
                >= 0);
    }
    const QString path = WriteSwReport(*m_result, SwReportColumns{}, m_folder->filePath(u"RST"_s));
    QVERIFY(m_viewer->ShowReport(path));
    const std::unique_ptr<QPrinter> printer = m_printers->CreatePrinter(PrinterUse::Unattended);
    // The header starts with the part separator, so its left part is empty and the page count is
    // the first text on the page.
    QVERIFY(PrintReport(*m_viewer->document(), *printer, setupWith(u"&b&p/&P"_s, {})).printed);

    const QString pdf = printer->outputFileName();
    const int pages = PdfText::PageCount(pdf);
    QVERIFY2(pages > 2, qPrintable(QString::number(pages)));
    // Both places take the same number, so with 4 pages the last one must begin with 4/4. This
    // holds only if the total is known before the pages are printed.
    const QString last = QStringLiteral("%1/%1").arg(pages);
    QVERIFY2(PdfText::PageText(pdf, pages).startsWith(last), qPrintable(PdfText::PageText(pdf, pages)));
    // The report's closing notice has to be on the last page, so the end of a long report is not
    // cut off.
    QVERIFY(PdfText::PageText(pdf, pages).contains(u"영리및민/형사상증거자료로활용할수없습니다."_s));
}

void TestPrintReport::topMarginPutsTheFirstTextBelowIt_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("header");

    QTest::newRow("25 mm, a header") << 25 << u"&w"_s;
    // Without a header the first text is the report itself, which has to respect the margin in the
    // same way.
    QTest::newRow("25 mm, no header: the report's title first") << 25 << u""_s;
    QTest::newRow("10 mm, a header") << 10 << u"&p"_s;
}

void TestPrintReport::topMarginPutsTheFirstTextBelowIt()
{
    QFETCH(int, top);
    QFETCH(QString, header);
    ReportViewer *viewer = showPcReport(PcReportColumns{});
    QVERIFY(viewer);
    const std::unique_ptr<QPrinter> printer = m_printers->CreatePrinter(PrinterUse::Unattended);
    QVERIFY(PrintReport(*viewer->document(), *printer, setupWith(header, {}, top)).printed);

    // The first text has to lie within 15 mm below the margin: from 25 up to 40 for a margin of
    // 25, and from 10 up to 25 for one of 10. The upper limit catches a margin that is added
    // twice.
    const double first = PdfText::FirstTextMillimetres(printer->outputFileName(), 1);
    QVERIFY2(first >= top && first < top + 15, qPrintable(QString::number(first)));
}

void TestPrintReport::headerPartsStandLeftCentreAndRight()
{
    ReportViewer *viewer = showPcReport(PcReportColumns{});
    QVERIFY(viewer);
    const std::unique_ptr<QPrinter> printer = m_printers->CreatePrinter(PrinterUse::Unattended);
    QVERIFY(
        PrintReport(*viewer->document(), *printer, setupWith(u"LEFTPART&bMIDPART&bRIGHTPART"_s, {})).printed);

    const QString pdf = printer->outputFileName();
    // In millimetres, the same unit as the word boxes. A4 is 210 wide, so the middle part has to
    // be centred on 105.
    const double pageWidth = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).width();
    const double margin = kDefaultMarginMillimetres;
    const PdfText::WordBox left = PdfText::FindWord(pdf, 1, u"LEFTPART"_s);
    const PdfText::WordBox centre = PdfText::FindWord(pdf, 1, u"MIDPART"_s);
    const PdfText::WordBox right = PdfText::FindWord(pdf, 1, u"RIGHTPART"_s);
    // The left part is measured by its left edge, the middle one by its centre and the right one
    // by its right edge, as each is aligned. One millimetre is allowed for rounding and the space
    // around the letters.
    QVERIFY2(qAbs(left.left - margin) < 1, qPrintable(QString::number(left.left)));
    QVERIFY2(qAbs((centre.left + centre.right) / 2 - pageWidth / 2) < 1,
             qPrintable(QString::number(centre.left)));
    QVERIFY2(qAbs(right.right - (pageWidth - margin)) < 1, qPrintable(QString::number(right.right)));
}

void TestPrintReport::pageRangePrintsOnlyItsPages()
{
    ReportViewer *viewer = showPcReport(pagePerPc());
    QVERIFY(viewer);
    const std::unique_ptr<QPrinter> printer = m_printers->CreatePrinter(PrinterUse::Interactive);
    // The range counts only when the print range is set to PageRange as well as given its limits.
    printer->setPrintRange(QPrinter::PageRange);
    printer->setFromTo(2, 3);
    QVERIFY(PrintReport(*viewer->document(), *printer, setupWith(u"&p/&P"_s, {})).printed);

    const QString pdf = printer->outputFileName();
    QCOMPARE(PdfText::PageCount(pdf), 2);
    // The first page printed is still numbered 2/3: numbers and total refer to the whole report
    // and not to the selected range.
    QVERIFY(PdfText::PageText(pdf, 1).startsWith(u"2/3"_s));
    QVERIFY(PdfText::PageText(pdf, 1).contains(u"이영희"_s));
}

void TestPrintReport::printerThatCannotStartIsAFailure()
{
    ReportViewer *viewer = showPcReport(PcReportColumns{});
    QVERIFY(viewer);
    // Set before the printer is created, since the factory is what makes a printer that cannot
    // start.
    m_printers->failing = true;
    const std::unique_ptr<QPrinter> printer = m_printers->CreatePrinter(PrinterUse::Unattended);
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    const PrintResult result = PrintReport(*viewer->document(), *printer, DefaultPageSetup());
    QVERIFY(!result.printed);
    // The failure text has to name the output file, so that a user can tell which print it
    // concerns.
    QVERIFY2(result.failure.contains(printer->outputFileName()), qPrintable(result.failure));
    QVERIFY(!QFile::exists(printer->outputFileName()));
}

QTEST_MAIN(TestPrintReport)
#include "test_print_report.moc"
