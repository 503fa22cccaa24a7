// The print dialog's printing offscreen, to PDF files read back with pdftotext: print after the
// print prompt, the preview, the batch through print windows, and every way a print can fail.

#include "console/documents/ui/print/print_messages.h"
#include "tests/console/documents/ui/pdf_text.h"
#include "tests/console/documents/ui/print_dlg_fixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

const QString kSwTitle = u"SW별사용현황"_s; // as PdfText gives it, without blanks
// The PC report's title, which tells its pages from those of the SW report when both are printed
// in one batch.
const QString kPcTitle = u"PC별사용현황"_s;
// Column indexes of the boxes the tests click.
constexpr int kSwPrice = 7;
// Ticked by default and not clicked in these tests, so it serves to show that the SW report's
// defaults come back.
constexpr int kSwRemark = 8;
// Has the same index as the price box of the SW report. Which column a click changes depends on
// the report shown, so ChooseReport has to come first.
constexpr int kPcBatch = 7;

} // namespace

class TestPrintDlgPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printPrintsTheShownPageAfterThePrompt();
    void cancelledPromptPrintsNothing();
    void previewPaintsThePagesOfTheShownReport();
    void batchPrintsBothReportsAndShowsTheSwReportAgain();
    void noPrinterIsTold_data();
    void noPrinterIsTold();
    void failedPrintIsToldWithItsReason_data();
    void failedPrintIsToldWithItsReason();
};

void TestPrintDlgPrinting::printPrintsTheShownPageAfterThePrompt()
{
    PrintDlgFixture fixture;
    QVERIFY(fixture.IsFilled());
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();
    ChooseReport(*dialog, UsageReport::Pc);
    // Turns the batch option off, so each PC starts a page of its own. The fixture's three PCs
    // then make the three pages counted below.
    QTest::mouseClick(ColumnBox(*dialog, kPcBatch), Qt::LeftButton);

    Click(*dialog, kIdPrint);
    QCOMPARE(fixture.ranDialogs, QStringList{u"QPrintDialog"_s});
    // Printing from the button asks for exactly one printer, of the interactive kind, whereas the
    // batch uses unattended ones.
    QCOMPARE(fixture.Printers().uses, QList<PrinterUse>{PrinterUse::Interactive});
    QVERIFY(fixture.prompt.messages.isEmpty());
    const QString pdf = fixture.Printers().files.value(0);
    QCOMPARE(PdfText::PageCount(pdf), 3);
    QVERIFY(PdfText::PageText(pdf, 3).contains(kPcTitle) && PdfText::PageText(pdf, 3).contains(u"박민수"_s));
}

void TestPrintDlgPrinting::cancelledPromptPrintsNothing()
{
    PrintDlgFixture fixture;
    // The fixture answers the print prompt with this value, so it has to be set before the click.
    fixture.printAnswer = QDialog::Rejected;
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();

    Click(*dialog, kIdPrint);
    QCOMPARE(fixture.ranDialogs, QStringList{u"QPrintDialog"_s});
    // Cancelling comes after the printer was chosen, so what counts is that no output file was
    // created. value(0) gives an empty path instead of failing when the list is empty.
    QVERIFY(!QFile::exists(fixture.Printers().files.value(0)));
    QVERIFY(fixture.prompt.messages.isEmpty());
}

void TestPrintDlgPrinting::previewPaintsThePagesOfTheShownReport()
{
    PrintDlgFixture fixture;
    QVERIFY(fixture.IsFilled());
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();
    ChooseReport(*dialog, UsageReport::Pc);
    QTest::mouseClick(ColumnBox(*dialog, kPcBatch), Qt::LeftButton);

    Click(*dialog, kIdcPreview);
    QCOMPARE(fixture.ranDialogs, QStringList{u"QPrintPreviewDialog"_s});
    // The pages are counted as the preview paints them. No PDF may appear, because a preview must
    // not send anything to the printer.
    QCOMPARE(fixture.previewPages, 3);
    QVERIFY(fixture.prompt.messages.isEmpty());
    QVERIFY(!QFile::exists(fixture.Printers().files.value(0)));
}

void TestPrintDlgPrinting::batchPrintsBothReportsAndShowsTheSwReportAgain()
{
    PrintDlgFixture fixture;
    QVERIFY(fixture.IsFilled());
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();
    // Both reports are changed from their defaults before the batch, to show that it prints the
    // user's choices: the price total in the SW report and one page for each PC in the other.
    QTest::mouseClick(ColumnBox(*dialog, kSwPrice), Qt::LeftButton);
    ChooseReport(*dialog, UsageReport::Pc);
    QTest::mouseClick(ColumnBox(*dialog, kPcBatch), Qt::LeftButton);

    Click(*dialog, kIdcBatchPrint);
    // The click returns while the batch is still running, and the button stays disabled so that a
    // second batch cannot begin. Its being enabled again is the sign that the batch is over.
    QVERIFY(!Numbered<QPushButton>(*dialog, kIdcBatchPrint)->isEnabled());
    QTRY_VERIFY(Numbered<QPushButton>(*dialog, kIdcBatchPrint)->isEnabled());
    QCOMPARE(PrintDlgFixture::PrintWindows(), 0);
    QVERIFY(fixture.ranDialogs.isEmpty());
    // Exactly two unattended printers, one for each report, and no print prompt in between.
    QCOMPARE(fixture.Printers().uses, QList<PrinterUse>(2, PrinterUse::Unattended));
    QVERIFY(fixture.prompt.messages.isEmpty());

    // The files are listed in the order in which their printers were made: the SW report first,
    // then the PC report.
    const QString sw = fixture.Printers().files.value(0);
    const QString pc = fixture.Printers().files.value(1);
    QCOMPARE(PdfText::PageCount(sw), 1);
    QVERIFY(PdfText::PageText(sw, 1).contains(kSwTitle)
            && PdfText::PageText(sw, 1).contains(UsageResult::kPriceTotal));
    QCOMPARE(PdfText::PageCount(pc), 3);
    QVERIFY(PdfText::PageText(pc, 1).contains(kPcTitle) && PdfText::PageText(pc, 2).contains(u"이영희"_s));

    QCOMPARE(Numbered<QComboBox>(*dialog, kIdcReportList)->currentIndex(), 0);
    QCOMPARE(dialog->CurrentReport(), UsageReport::Sw);
    // Box 7 was unticked as the batch box of the PC report, yet must be ticked here as the price
    // box. The choices are thus kept for each report and not for each box.
    QVERIFY(ColumnBox(*dialog, kSwPrice)->isChecked() && ColumnBox(*dialog, kSwRemark)->isChecked());
    // The PC report leaves this box without a caption, so its text shows that the SW report's
    // captions were put back.
    QCOMPARE(ColumnBox(*dialog, 9)->text(), u"제출용"_s);
    QVERIFY(ViewerText(*dialog).contains(u"SW별 사용현황"_s)
            && ViewerText(*dialog).contains(UsageResult::kPriceTotal));
}

void TestPrintDlgPrinting::noPrinterIsTold_data()
{
    QTest::addColumn<int>("button");

    QTest::newRow("인 쇄") << kIdPrint;
    QTest::newRow("미리보기") << kIdcPreview;
    QTest::newRow("일괄인쇄: told once, the batch ends") << kIdcBatchPrint;
}

void TestPrintDlgPrinting::noPrinterIsTold()
{
    QFETCH(int, button);
    PrintDlgFixture fixture;
    // Set before the dialog opens, so it holds whichever button the row clicks.
    fixture.Printers().hasPrinter = false;
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();
    ChooseReport(*dialog, UsageReport::Pc);

    Click(*dialog, button);
    // One message for every row, the batch included: it ends at the first report and does not tell
    // the same thing again for the second.
    QCOMPARE(fixture.prompt.messages, QStringList{u"기본 프린터가 없습니다."_s});
    QVERIFY(fixture.ranDialogs.isEmpty());
    QCOMPARE(PrintDlgFixture::PrintWindows(), 0);
    QVERIFY(Numbered<QPushButton>(*dialog, kIdcBatchPrint)->isEnabled());
    // A batch ends by showing the SW report even when it printed nothing. The other two buttons
    // leave the PC report in place.
    const UsageReport shown = button == kIdcBatchPrint ? UsageReport::Sw : UsageReport::Pc;
    QCOMPARE(dialog->CurrentReport(), shown);
}

void TestPrintDlgPrinting::failedPrintIsToldWithItsReason_data()
{
    QTest::addColumn<int>("button");
    // How many prints fail, and so how many messages are expected: one for the print button, two
    // for the batch, whose second report is tried although the first failed.
    QTest::addColumn<int>("failures");

    QTest::newRow("인 쇄") << kIdPrint << 1;
    QTest::newRow("일괄인쇄: each print window tells") << kIdcBatchPrint << 2;
}

void TestPrintDlgPrinting::failedPrintIsToldWithItsReason()
{
    QFETCH(int, button);
    QFETCH(int, failures);
    PrintDlgFixture fixture;
    fixture.Printers().failing = true;
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();

    // Each failed start makes Qt log this warning once. One expectation is needed for each, set
    // before the click, and an expected warning that never comes fails the test.
    for (int failure = 0; failure < failures; ++failure)
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    Click(*dialog, button);
    QTRY_COMPARE(fixture.prompt.messages.size(), failures);
    // The print windows must also close after a failure. This is polled because they may still be
    // open when the last message is told.
    QTRY_COMPARE(PrintDlgFixture::PrintWindows(), 0);
    for (int failure = 0; failure < failures; ++failure) {
        const QString message = fixture.prompt.messages[failure];
        QVERIFY2(message.startsWith(u"인쇄하지 못하였습니다.\r\n"_s), qPrintable(message));
        // The message names the output file of its own print. Messages and files are matched by
        // index, so the failures must be told in printing order.
        QVERIFY2(message.contains(fixture.Printers().files[failure]), qPrintable(message));
    }
}

QTEST_MAIN(TestPrintDlgPrinting)
#include "test_print_dlg_printing.moc"
