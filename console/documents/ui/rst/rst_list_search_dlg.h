#pragma once

#include "console/documents/core/rst_search.h"
#include "console/shell/ui/frame/rst_search_dialog.h"

class CMainFrame;
class CRstView;
class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QMdiArea;
class QPushButton;
class UserPrompt;

// The modeless "RST 검색" dialog (kDialogId, at kPlace): finds its text in the upper list of the
// result shown in the current sub-window of documents, backwards ("이전") or forwards ("다음"),
// with or without regard to case. The case box starts as SearchCaseSensitive of QmkSetting.ini and
// is written there at each click. Enter runs "다음" and Shift+Enter "이전", whichever control has
// the focus. GUI thread.
class CRstListSearchDlg : public RstSearchDialog
{
    Q_OBJECT

public:
    static constexpr int kDialogId = 325;
    static constexpr int kTextId = 1004;
    static constexpr int kPreviousId = 1005;
    static constexpr int kNextId = 1006;
    static constexpr int kCaseSensitiveId = 1008;
    static constexpr QPoint kPlace{100, 100};

    // prompt and documents must outlive the dialog.
    CRstListSearchDlg(UserPrompt &prompt, const QMdiArea &documents, QWidget *parent = nullptr);

    void EnableSearch(bool enable) override;

    // "이전" and "다음": nothing unless the current sub-window shows a result; an empty text is told
    // (kSearchTextMissingMessage), else CRstView::FindPrev or CRstView::FindNext.
    void OnPrevious();
    void OnNext();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void search(RstSearchDirection direction);
    CRstView *currentView() const;
    // Enter and Shift+Enter; true when key was one of them.
    bool runEnterKey(const QKeyEvent &key);
    static void storeCaseSensitive(bool caseSensitive);

    UserPrompt &m_prompt;
    const QMdiArea &m_documents;
    QLineEdit *m_text;
    QPushButton *m_previous;
    QPushButton *m_next;
    QCheckBox *m_caseSensitive;
};

// The console's CMainFrame::RstSearchDlgFactory: a CRstListSearchDlg over the frame's documents,
// asking through the frame's prompt.
RstSearchDialog *MakeRstListSearchDlg(CMainFrame &frame);
