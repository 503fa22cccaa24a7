#pragma once

#include "console/documents/core/report_column_sets.h"
#include "console/shell/core/page_setup.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class CFileRST;
class PrinterFactory;
class QCheckBox;
class QComboBox;
class QPrinter;
class QPushButton;
class QTimer;
class ReportViewer;
class UserPrompt;
struct PrintResult;

// The print dialog of a result (kIddPrintDlg): writes one of the two usage reports of the result
// (WriteSwReport, WritePcReport) and shows it; its column boxes choose the report's columns, and it
// prints the page after the print prompt (kIdPrint), previews it (kIdcPreview), edits the page
// setup (kIdcPageSetup) and prints both reports to the default printer without a prompt
// (kIdcBatchPrint, through print windows, CAllPrint). Every print goes through PrinterFactory and
// PrintReport; every modal dialog it opens through the dialog runner; every failure is told through
// the prompt. Resizable, never smaller than kMinimumSize. GUI thread only.
class CPrintDlg : public QDialog
{
    Q_OBJECT

public:
    // Runs a modal dialog and returns its result (default: QDialog::exec).
    using DialogRunner = std::function<int(QDialog &dialog)>;

    // What a batch step did.
    enum class BatchStep {
        Printing,   // a print window prints the report
        NotWritten, // the report could not be written (told); nothing is printed
        NoPrinter,  // there is no default printer (told); nothing is printed
    };

    static constexpr QSize kMinimumSize{735, 705};
    // The entries of the report list (kIdcReportList), in UsageReport order.
    inline static const QString kSwReportName = QStringLiteral("SW별 사용현황");
    inline static const QString kPcReportName = QStringLiteral("PC별 사용현황");

    // Opens on the SW report with its default columns. result, prompt and printers must outlive
    // the dialog; pageSetup: the console's (ConsolePageSetup, or DefaultPageSetup without
    // property.ini).
    CPrintDlg(const CFileRST &result, UserPrompt &prompt, const PageSetup &pageSetup,
              PrinterFactory &printers, QWidget *parent = nullptr);
    ~CPrintDlg() override;

    // Replaces the runner of the print prompt, the preview and the page setup dialog.
    void SetDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }
    // The page setup the prints use: the given one, as the page setup dialog changed it since.
    const PageSetup &CurrentPageSetup() const { return m_pageSetup; }
    UsageReport CurrentReport() const { return m_report; }

    // The report written with the current column choices as "SW별 사용현황.html" or
    // "PC별 사용현황.html" in CheckOut/RST (created when missing); its path, or "" on failure.
    QString WriteSwReport() const;
    QString WritePcReport() const;

    // Gives the column boxes the columns of report: captions, check states and places.
    void ShowLayout(UsageReport report);
    // Makes the report list's selection the current report, writes and shows it;
    // kPageFailedMessage when it cannot be written or read.
    void OnSelchangeReport();
    // One step of the batch: selects report, shows its boxes, writes it and hands it to a print
    // window. The dialog's viewer keeps its page.
    BatchStep BatchPrintStep(UsageReport report);

    // The buttons' commands.
    void OnPrint();
    void OnPreview();
    void OnPageSetup();
    void OnBatchPrint();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createButtons();
    void createColumnBoxes();
    QPushButton *addButton(int id, const QString &text, int x, void (CPrintDlg::*command)());
    void onColumnBoxClicked(int index);
    QString writeReport(UsageReport report) const;
    // A printer for the print prompt or the preview of the shown page; null, told why, when there is
    // no page or no printer.
    std::unique_ptr<QPrinter> printerForShownPage();
    void tellIfFailed(const PrintResult &result);
    void afterBatchStep(UsageReport report, BatchStep step);
    void batchStepDone(UsageReport report);
    void endBatch();

    const CFileRST &m_result;
    UserPrompt &m_prompt;
    PageSetup m_pageSetup;
    PrinterFactory &m_printers;
    DialogRunner m_runDialog;
    ReportColumnSets m_columns;
    UsageReport m_report = UsageReport::Sw;
    QComboBox *m_reportList;
    ReportViewer *m_viewer;
    std::array<QCheckBox *, kMaxReportColumns> m_columnBoxes{};
    QPushButton *m_batchButton = nullptr;
    QTimer *m_batchTimer;
};
