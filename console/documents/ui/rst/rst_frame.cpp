/*
 * Builds the scrollable view of a result document and wires it to the document and the main frame.
 * The document gets its save hooks from here, and only then does the view run its initial update.
 */
#include "console/documents/ui/rst/rst_frame.h"

#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_view.h"
#include "console/shell/ui/frame/main_frame.h"

#include <QScrollArea>
#include <QVBoxLayout>

CRstFrame::CRstFrame(CRstDoc &document, UserPrompt &prompt, QWidget *parent)
    : QWidget(parent), m_view(new CRstView(document, prompt))
{
    setMinimumSize(kMinimumSize);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    m_view->setMinimumSize(CRstView::kScrollSize);
    scroll->setWidget(m_view);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    addActions(document.Commands());
    document.SetView(m_view,
                     {[this] { return m_view->ValidateBaseInfo(); }, [this] { m_view->SyncRowOrder(); }});
    connect(m_view, &CRstView::RstSearchRequested, this, &CRstFrame::RstSearchRequested);
    // Inside the main frame (a sub-window of its MDI area) the frame shows its one search dialog.
    connect(this, &CRstFrame::RstSearchRequested, this, [this] {
        // window() gives the top-level widget, which is the main frame when this sits in its MDI
        // area. In any other window the cast yields null and only the signal is sent.
        if (auto *mainFrame = qobject_cast<CMainFrame *>(window()))
            mainFrame->ShowRstSearchDlg();
    });
    m_view->OnInitialUpdate();
}
