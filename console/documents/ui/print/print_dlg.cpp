/*
 * Writes a usage report to a file, shows it in the viewer and sends the shown page to the print
 * prompt or the preview. A choice in the report list or a click on a column box runs through
 * OnSelchangeReport, which refills the boxes, writes the file anew and loads it. The batch is a
 * chain of events: the SW step opens a print window, the end of that window starts a timer, the
 * timer runs the PC step, and endBatch returns to the SW report. These paths share m_report,
 * m_columns and m_pageSetup.
 */
#include "console/documents/ui/print/print_dlg.h"

#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/prompt/user_prompt.h"
#include "common/report/report_writer.h"
#include "console/documents/core/print_page_setup.h"
#include "console/documents/ui/print/all_print.h"
#include "console/documents/ui/print/page_setup_dlg.h"
#include "console/documents/ui/print/print_ids.h"
#include "console/documents/ui/print/print_messages.h"
#include "console/documents/ui/print/print_report.h"
#include "console/documents/ui/print/printer_factory.h"
#include "console/documents/ui/print/report_viewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kTitle = QStringLiteral("인쇄");
const QRect kReportListPlace{15, 12, 200, 24};
// The buttons stand in one row right of the report list, kButtonStep apart.
constexpr int kButtonTop = 12;
// The fifth button starts at 265 + 4 * 92 = 633 and ends at 633 + 84 = 717, inside the minimum
// width of 735.
constexpr int kFirstButtonX = 265;
constexpr int kButtonStep = 92;
constexpr QSize kButtonSize{84, 24};

// createColumnBoxes indexes the ids up to kMaxReportColumns, so the two sizes must agree.
static_assert(kIdcColumnBoxes.size() == kMaxReportColumns);

// The wait cursor for as long as it lives.
class BusyCursor
{
public:
    // Override cursors form a stack, so each one set needs exactly one restore; a copy of this
    // object would restore once too often.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

QString rstFolder()
{
    return CheckOutSubfolder(QString::fromUtf16(kRstFolder));
}

} // namespace

CPrintDlg::CPrintDlg(const CFileRST &result, UserPrompt &prompt, const PageSetup &pageSetup,
                     PrinterFactory &printers, QWidget *parent)
    : QDialog(parent),
      m_result(result),
      m_prompt(prompt),
      m_pageSetup(pageSetup),
      m_printers(printers),
      m_runDialog([](QDialog &dialog) { return dialog.exec(); }),
      m_reportList(new QComboBox(this)),
      m_viewer(new ReportViewer(this)),
      m_batchTimer(new QTimer(this))
{
    setObjectName(QString::number(kIddPrintDlg));
    setWindowTitle(kTitle);
    setSizeGripEnabled(true);
    setMinimumSize(kMinimumSize);
    m_reportList->setObjectName(QString::number(kIdcReportList));
    m_reportList->setGeometry(kReportListPlace);
    m_reportList->addItems({kSwReportName, kPcReportName});
    // activated comes only from a choice by the user. The setCurrentIndex calls in BatchPrintStep
    // and endBatch do not emit it, so those methods update the rest themselves.
    connect(m_reportList, &QComboBox::activated, this, &CPrintDlg::OnSelchangeReport);
    m_viewer->setObjectName(QString::number(kIdcReportViewer));
    m_batchTimer->setObjectName(QString::number(kBatchStepTimer));
    m_batchTimer->setSingleShot(true);
    connect(m_batchTimer, &QTimer::timeout, this,
            [this] { afterBatchStep(UsageReport::Pc, BatchPrintStep(UsageReport::Pc)); });
    createButtons();
    createColumnBoxes();
    resize(kMinimumSize);
    // Comes last, because it fills the column boxes and the viewer, which must exist by then.
    OnSelchangeReport();
}

CPrintDlg::~CPrintDlg() = default;

void CPrintDlg::createButtons()
{
    addButton(kIdcPreview, QStringLiteral("미리보기"), kFirstButtonX, &CPrintDlg::OnPreview);
    addButton(kIdcPageSetup, QStringLiteral("페이지설정"), kFirstButtonX + kButtonStep,
              &CPrintDlg::OnPageSetup);
    m_batchButton = addButton(kIdcBatchPrint, QStringLiteral("일괄인쇄"), kFirstButtonX + 2 * kButtonStep,
                              &CPrintDlg::OnBatchPrint);
    addButton(kIdPrint, QStringLiteral("인 쇄"), kFirstButtonX + 3 * kButtonStep, &CPrintDlg::OnPrint)
        ->setDefault(true);
    addButton(kIdClose, QStringLiteral("닫기"), kFirstButtonX + 4 * kButtonStep, &CPrintDlg::reject);
}

QPushButton *CPrintDlg::addButton(int id, const QString &text, int x, void (CPrintDlg::*command)())
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QString::number(id));
    button->setGeometry(QRect(QPoint(x, kButtonTop), kButtonSize));
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

void CPrintDlg::createColumnBoxes()
{
    for (int index = 0; index < kMaxReportColumns; ++index) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QString::number(kIdcColumnBoxes[index]));
        connect(box, &QCheckBox::clicked, this, [this, index] { onColumnBoxClicked(index); });
        m_columnBoxes[index] = box;
    }
}

void CPrintDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_viewer->setGeometry(ReportViewer::PlaceIn(size()));
}

QString CPrintDlg::WriteSwReport() const
{
    // The leading :: names the free function, which the member of the same name hides.
    return ::WriteSwReport(m_result, m_columns.Sw(), rstFolder());
}

QString CPrintDlg::WritePcReport() const
{
    return ::WritePcReport(m_result, m_columns.Pc(), rstFolder());
}

QString CPrintDlg::writeReport(UsageReport report) const
{
    return report == UsageReport::Sw ? WriteSwReport() : WritePcReport();
}

void CPrintDlg::ShowLayout(UsageReport report)
{
    // All boxes are cleared first, so that those beyond the columns of this report stay hidden and
    // keep nothing of the report shown before.
    for (QCheckBox *box : m_columnBoxes) {
        box->hide();
        box->setText({});
        box->setChecked(false);
        box->setGeometry({});
    }
    const std::span<const ColumnBoxPlace> places = ReportColumnSets::Boxes(report);
    for (int index = 0; index < static_cast<int>(places.size()); ++index) {
        QCheckBox *box = m_columnBoxes[index];
        const ColumnBoxPlace &place = places[index];
        box->setText(QString::fromUtf16(place.caption));
        // setChecked does not emit clicked, so restoring a state here cannot reach
        // onColumnBoxClicked and toggle the choice back.
        box->setChecked(m_columns.IsWanted(report, index));
        box->setGeometry(place.x, kColumnBoxY, place.width, kColumnBoxHeight);
        box->show();
    }
}

void CPrintDlg::OnSelchangeReport()
{
    m_viewer->setFocus();
    const int selection = m_reportList->currentIndex();
    // A list without a selection reports -1, which must not be cast to a UsageReport.
    if (selection < 0)
        return;
    m_report = static_cast<UsageReport>(selection);
    bool shown = false;
    {
        // Lives only in this block, so the wait cursor is gone before a failure message appears.
        const BusyCursor busy;
        ShowLayout(m_report);
        const QString path = writeReport(m_report);
        shown = !path.isEmpty() && m_viewer->ShowReport(path);
    }
    if (!shown)
        m_prompt.ShowMessage(kPageFailedMessage);
}

void CPrintDlg::onColumnBoxClicked(int index)
{
    // The choice is kept in m_columns; OnSelchangeReport then sets the check marks from it again,
    // so the box itself decides nothing.
    m_columns.Toggle(m_report, index);
    OnSelchangeReport();
}

std::unique_ptr<QPrinter> CPrintDlg::printerForShownPage()
{
    // The page is checked first, so when both page and printer are missing only the page is told.
    if (!m_viewer->HasReport()) {
        m_prompt.ShowMessage(kPageFailedMessage);
        return nullptr;
    }
    std::unique_ptr<QPrinter> printer = m_printers.CreatePrinter(PrinterUse::Interactive);
    if (!printer)
        m_prompt.ShowMessage(kNoPrinterMessage);
    return printer;
}

void CPrintDlg::tellIfFailed(const PrintResult &result)
{
    if (!result.printed)
        m_prompt.ShowMessage(PrintFailedMessage(result.failure));
}

void CPrintDlg::OnPrint()
{
    // Declared before the print prompt, which holds a plain pointer to the printer and so has to
    // be destroyed first.
    const std::unique_ptr<QPrinter> printer = printerForShownPage();
    if (!printer)
        return;
    QPrintDialog prompt(printer.get(), this);
    if (m_runDialog(prompt) == QDialog::Accepted)
        tellIfFailed(PrintReport(*m_viewer->document(), *printer, m_pageSetup));
}

void CPrintDlg::OnPreview()
{
    const std::unique_ptr<QPrinter> printer = printerForShownPage();
    if (!printer)
        return;
    QPrintPreviewDialog preview(printer.get(), this);
    // Starts as printed, meaning no failure so far. The preview can ask for its pages many times,
    // and a run replaces this value only while it still says printed: with the results printed,
    // failure A, failure B it ends as A, which is told once after the preview has closed.
    PrintResult firstFailure{true, {}};
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter *target) {
        const PrintResult result = PrintReport(*m_viewer->document(), *target, m_pageSetup);
        if (firstFailure.printed)
            firstFailure = result;
    });
    m_runDialog(preview);
    tellIfFailed(firstFailure);
}

void CPrintDlg::OnPageSetup()
{
    CPageSetupDlg dialog(m_pageSetup, this);
    if (m_runDialog(dialog) != QDialog::Accepted)
        return;
    const PageSetup edited = dialog.Result();
    ProfileFile property = PropertyFile();
    if (SavePageSetup(property, m_pageSetup, edited) == PageSetupSave::Failed)
        m_prompt.ShowMessage(kPageSetupNotSavedMessage);
    // Taken over even when saving failed, so the edited setup still holds for later prints from
    // this dialog.
    m_pageSetup = edited;
}

void CPrintDlg::OnBatchPrint()
{
    // Stays disabled until endBatch, so that a click cannot start a second batch while one is
    // under way.
    m_batchButton->setEnabled(false);
    afterBatchStep(UsageReport::Sw, BatchPrintStep(UsageReport::Sw));
}

CPrintDlg::BatchStep CPrintDlg::BatchPrintStep(UsageReport report)
{
    m_reportList->setCurrentIndex(static_cast<int>(report));
    // writeReport and ShowLayout take the report as an argument, but a click on a column box goes
    // by m_report, so it has to match the boxes shown.
    m_report = report;
    ShowLayout(report);
    const QString path = writeReport(report);
    if (path.isEmpty()) {
        m_prompt.ShowMessage(kPageFailedMessage);
        return BatchStep::NotWritten;
    }
    std::unique_ptr<QPrinter> printer = m_printers.CreatePrinter(PrinterUse::Unattended);
    if (!printer) {
        m_prompt.ShowMessage(kNoPrinterMessage);
        return BatchStep::NoPrinter;
    }
    auto *window = new CAllPrint(path, std::move(printer), m_pageSetup, m_prompt);
    // The window has no parent and deletes itself on closing, so destroyed marks the end of the
    // step, also when the user closes it early. With this as context, the connection ends if the
    // dialog goes first.
    connect(window, &QObject::destroyed, this, [this, report] { batchStepDone(report); });
    window->show();
    return BatchStep::Printing;
}

void CPrintDlg::afterBatchStep(UsageReport report, BatchStep step)
{
    switch (step) {
    case BatchStep::Printing: // batchStepDone once the print window is gone
        return;
    case BatchStep::NotWritten:
        // A report that could not be written is skipped: after a failed SW report the batch still
        // goes on to the PC report.
        batchStepDone(report);
        return;
    case BatchStep::NoPrinter:
        // Ends the batch at once, so that a printer missing in the SW step is not told a second
        // time by the PC step.
        endBatch();
        return;
    }
}

void CPrintDlg::batchStepDone(UsageReport report)
{
    // This can run from the destroyed signal of the first print window. The timer lets that
    // destruction finish, and the PC step then starts from the event loop.
    if (report == UsageReport::Sw)
        m_batchTimer->start();
    else
        endBatch();
}

void CPrintDlg::endBatch()
{
    // During the batch the list and the boxes moved on while the viewer kept its page. Selecting
    // the SW report first matters, because OnSelchangeReport reads the selection to bring all
    // three together again.
    m_reportList->setCurrentIndex(static_cast<int>(UsageReport::Sw));
    OnSelchangeReport();
    m_batchButton->setEnabled(true);
}
