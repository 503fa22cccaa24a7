// The print window offscreen: it shows its report, prints it once shown, closes and frees itself;
// closed before it prints, it prints nothing; a file it cannot read is told.

#include "common/report/report_writer.h"
#include "console/documents/core/print_page_setup.h"
#include "console/documents/ui/print/all_print.h"
#include "console/documents/ui/print/print_ids.h"
#include "console/documents/ui/print/report_viewer.h"
#include "tests/console/documents/ui/pdf_printer_factory.h"
#include "tests/console/documents/ui/pdf_text.h"
#include "tests/console/documents/ui/usage_result.h"
#include "tests/support/scripted_prompt.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestAllPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function, so each starts with its own folder, an empty
    // list of printer files and no prompt messages.
    void init();
    void printsItsPageOnceShownAndFreesItself();
    void closedBeforeItPrintsPrintsNothing();
    void unreadableFileIsTold();

private:
    // A shown print window of path, printing to the next PDF file of m_printers.
    QPointer<CAllPrint> showWindow(const QString &path);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<PdfPrinterFactory> m_printers;
    std::unique_ptr<ScriptedPrompt> m_prompt;
    QString m_report;
};

void TestAllPrint::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_printers = std::make_unique<PdfPrinterFactory>(m_folder->path());
    m_prompt = std::make_unique<ScriptedPrompt>();
    CFileRST result;
    QVERIFY(UsageResult::Fill(result));
    // The returned path is empty on failure. A failed check here makes Qt Test skip the test
    // function.
    m_report = WriteSwReport(result, SwReportColumns{}, m_folder->path());
    QVERIFY(!m_report.isEmpty());
}

// The window has no parent and deletes itself, so the plain new has no matching delete; the
// QPointer turns null once the window is gone. The prompt is passed by reference, so a test has to
// wait for that null before the next init() replaces m_prompt.
QPointer<CAllPrint> TestAllPrint::showWindow(const QString &path)
{
    QPointer<CAllPrint> window =
        new CAllPrint(path, m_printers->CreatePrinter(PrinterUse::Unattended), DefaultPageSetup(), *m_prompt);
    window->show();
    return window;
}

void TestAllPrint::printsItsPageOnceShownAndFreesItself()
{
    const QPointer<CAllPrint> window = showWindow(m_report);
    QCOMPARE(window->objectName(), u"354"_s);
    QCOMPARE(window->windowTitle(), u"프린터 출력 중"_s);
    QVERIFY(!window->parent());
    const auto *viewer = window->findChild<ReportViewer *>(QString::number(kIdcAllPrintViewer));
    QVERIFY(viewer && viewer->toPlainText().contains(u"SW별 사용현황"_s));
    QCOMPARE(viewer->geometry(), ReportViewer::PlaceIn(window->size()));
    QVERIFY(window->findChild<QTimer *>(QString::number(kAllPrintTimer))->isActive());
    // The name is recorded when the printer is made, before anything is printed, so it is known
    // while the file does not exist yet.
    const QString pdf = m_printers->files.value(0);
    QVERIFY(!QFile::exists(pdf));

    // Up to here no event loop has run, so the timer could not fire. QTRY_VERIFY runs the loop
    // until the window is gone, and only then is the PDF read.
    QTRY_VERIFY(window.isNull());
    QCOMPARE(PdfText::PageCount(pdf), 1);
    // PageText removes white space, so the title is compared without its blank.
    QVERIFY(PdfText::PageText(pdf, 1).contains(u"SW별사용현황"_s));
    QVERIFY(m_prompt->messages.isEmpty());
}

void TestAllPrint::closedBeforeItPrintsPrintsNothing()
{
    const QPointer<CAllPrint> window = showWindow(m_report);
    // Closes in the same turn as show(), before the timer can fire.
    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(!QFile::exists(m_printers->files.value(0)));
    QVERIFY(m_prompt->messages.isEmpty());
}

void TestAllPrint::unreadableFileIsTold()
{
    // The path stays valid as text but its file is gone, so the window still opens, then tells the
    // one message, frees itself and leaves no PDF.
    QVERIFY(QFile::remove(m_report));
    const QPointer<CAllPrint> window = showWindow(m_report);
    QTRY_VERIFY(window.isNull());
    QCOMPARE(m_prompt->messages, QStringList{u"인쇄 페이지 생성에 실패하였습니다."_s});
    QVERIFY(!QFile::exists(m_printers->files.value(0)));
}

QTEST_MAIN(TestAllPrint)
#include "test_all_print.moc"
