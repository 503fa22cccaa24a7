/*
 * Shows one report file in a window, prints it and closes the window, driven by two single-shot
 * timers. The constructor loads the page and connects the timers, the first show starts the print
 * timer, and the print step starts the close timer whether or not the print succeeded.
 */
#include "console/documents/ui/print/all_print.h"

#include "common/prompt/user_prompt.h"
#include "console/documents/ui/print/print_ids.h"
#include "console/documents/ui/print/print_messages.h"
#include "console/documents/ui/print/print_report.h"
#include "console/documents/ui/print/report_viewer.h"

#include <QPrinter>
#include <QTimer>

namespace {

const QString kCaption = QStringLiteral("프린터 출력 중");

// The interval stays at QTimer's default of 0, so a started timer fires as soon as control is back
// in the event loop.
QTimer *singleShotTimer(int id, QObject *parent)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::number(id));
    timer->setSingleShot(true);
    return timer;
}

} // namespace

CAllPrint::CAllPrint(const QString &path, std::unique_ptr<QPrinter> printer, const PageSetup &setup,
                     UserPrompt &prompt)
    : m_printer(std::move(printer)),
      m_setup(setup),
      m_prompt(prompt),
      m_viewer(new ReportViewer(this)),
      m_printTimer(singleShotTimer(kAllPrintTimer, this)),
      m_closeTimer(singleShotTimer(kAllPrintCloseTimer, this))
{
    setObjectName(QString::number(kIddAllPrint));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    m_viewer->setObjectName(QString::number(kIdcAllPrintViewer));
    // A failed load is only remembered here; printPage tells it.
    m_hasPage = m_viewer->ShowReport(path);
    connect(m_printTimer, &QTimer::timeout, this, &CAllPrint::printPage);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    resize(kInitialSize);
}

CAllPrint::~CAllPrint() = default;

void CAllPrint::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A hidden dialog can be shown again; the flag keeps that from printing the page a second
    // time.
    if (!m_printStarted) {
        m_printStarted = true;
        m_printTimer->start();
    }
}

void CAllPrint::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_viewer->setGeometry(ReportViewer::PlaceIn(size()));
}

void CAllPrint::printPage()
{
    if (!m_hasPage) {
        m_prompt.ShowMessage(kPageFailedMessage);
    } else if (const PrintResult result = PrintReport(*m_viewer->document(), *m_printer, m_setup);
               !result.printed) {
        m_prompt.ShowMessage(PrintFailedMessage(result.failure));
    }
    m_closeTimer->start();
}
