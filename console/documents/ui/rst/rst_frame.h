#pragma once

#include <QWidget>

class CRstDoc;
class CRstView;
class UserPrompt;

// The frame of a result document inside its sub-window: the CRstView in a scroll area (the view
// scrolls below CRstView::kScrollSize), never smaller than kMinimumSize, carrying the document's
// commands (CRstDoc::Commands).
class CRstFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{400, 300};

    // document and prompt must outlive the frame.
    CRstFrame(CRstDoc &document, UserPrompt &prompt, QWidget *parent = nullptr);

    CRstView *View() const { return m_view; }

Q_SIGNALS:
    // Ctrl+F in the view: the main frame holding this frame shows its result search dialog
    // (CMainFrame::ShowRstSearchDlg).
    void RstSearchRequested();

private:
    CRstView *m_view;
};
