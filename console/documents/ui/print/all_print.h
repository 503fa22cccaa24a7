#pragma once

#include "console/shell/core/page_setup.h"

#include <QDialog>

#include <memory>

class QPrinter;
class QTimer;
class ReportViewer;
class UserPrompt;

// "프린터 출력 중" (kIddAllPrint): a window without a parent that shows one report file while it
// prints it without a prompt (PrintReport) and then closes itself. Once shown, timer kAllPrintTimer
// prints the page; timer kAllPrintCloseTimer then closes the window, which deletes itself when it
// closes. A failure is told through the prompt: kPageFailedMessage when the file cannot be read,
// PrintFailedMessage when the print fails. Closed by hand before it prints, it prints nothing.
// GUI thread only.
class CAllPrint : public QDialog
{
    Q_OBJECT

public:
    // The window's size at creation.
    static constexpr QSize kInitialSize{720, 620};

    // Create it with new and show it. path: the report file; printer: where it prints; prompt must
    // outlive the window.
    CAllPrint(const QString &path, std::unique_ptr<QPrinter> printer, const PageSetup &setup,
              UserPrompt &prompt);
    ~CAllPrint() override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void printPage();

    std::unique_ptr<QPrinter> m_printer;
    PageSetup m_setup;
    UserPrompt &m_prompt;
    ReportViewer *m_viewer;
    QTimer *m_printTimer;
    QTimer *m_closeTimer;
    bool m_hasPage;
    bool m_printStarted = false;
};
