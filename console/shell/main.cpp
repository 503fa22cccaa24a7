/*
 * Puts the console together: it gives the application object the document factories, runs the
 * start-up, and only with Started sets the frame's dialogs and enters the event loop. The prompt
 * and the printer factory are declared before the application object, so they outlive it and the
 * lambdas that hold references to them.
 */
#include "common/datafile/file_rst.h"
#include "console/documents/core/print_page_setup.h"
#include "console/documents/ui/merge/make_tls_dlg.h"
#include "console/documents/ui/print/printer_factory.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_list_search_dlg.h"
#include "console/shell/ui/app/quillmark_app.h"
#include "console/shell/ui/frame/main_frame.h"
#include "console/shell/ui/tls/tls_doc.h"
#include "widgets/app/korean_ui.h"
#include "widgets/prompt/message_box_prompt.h"

#include <QApplication>

namespace {

// A result document of the running console: a new result, until a file is opened into it.
std::unique_ptr<CRstDoc> newResultDocument(CQuillmarkApp &app, UserPrompt &prompt, PrinterFactory &printers)
{
    auto document = std::make_unique<CRstDoc>(prompt);
    document->OnNewDocument();
    // Uses the main frame unchecked, so a result document can be made only once the start-up has
    // created the frame.
    document->SetRegistry(&app.MainFrame()->Documents());
    // Passed as a function, so the page setup is looked up when it is called and not when the
    // document is made. DefaultPageSetup() steps in when no page setup was applied.
    document->SetPrintContext({[&app] { return app.ConsolePageSetup().value_or(DefaultPageSetup()); },
                               &printers, app.GetDialogRunner()});
    return document;
}

// Results open as CRstDoc; a totals document's "결과작성" shows its result as a new one.
void registerResultDocuments(CQuillmarkApp &app, UserPrompt &prompt, PrinterFactory &printers)
{
    app.SetDocumentFactory(DocumentType::Rst,
                           [&app, &prompt, &printers] { return newResultDocument(app, prompt, printers); });
    // Replaces the plain CTlsDoc factory that the application's constructor registered, which has
    // no handler for a finished result.
    app.SetDocumentFactory(DocumentType::Tls, [&app, &prompt, &printers] {
        return std::make_unique<CTlsDoc>([&app, &prompt, &printers](std::unique_ptr<CFileRST> result) {
            std::unique_ptr<CRstDoc> document = newResultDocument(app, prompt, printers);
            document->TakeResult(std::move(result));
            // This document does not come from a command of the frame, so it has to be handed to
            // the frame's documents here, which take over its ownership.
            app.MainFrame()->Documents().AddDocument(std::move(document));
        });
    });
}

// The merges of the file panes run in the merge dialog.
void setMergeDialog(CQuillmarkApp &app, UserPrompt &prompt)
{
    app.MainFrame()->SetMergeRunner([&app, &prompt](const QStringList &names, const QString &totalsPath) {
        CMakeTlsDlg dialog(names, totalsPath, prompt, app.MainFrame());
        return app.GetDialogRunner()(dialog) == QDialog::Accepted;
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    LoadKoreanUi();
    MessageBoxPrompt prompt;
    SystemPrinterFactory printers;
    // mid(1) drops the program's own name.
    CQuillmarkApp app(QCoreApplication::arguments().mid(1), prompt);
    // Has to precede InitInstance, so that these factories are in place when the frame is made.
    // They only capture references here and touch the frame when a document is created.
    registerResultDocuments(app, prompt, printers);
    if (app.InitInstance() == ConsoleStartResult::Started) {
        // MainFrame() is null until the start-up has made it, so whatever is set on the frame
        // waits until here.
        setMergeDialog(app, prompt);
        app.MainFrame()->SetRstSearchDlgFactory(&MakeRstListSearchDlg);
        QApplication::exec();
    }
    return app.ExitInstance();
}
