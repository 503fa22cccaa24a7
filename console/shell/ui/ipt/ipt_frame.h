#pragma once

#include <QWidget>

class CIptDoc;
class CIptView;
class QAction;

// The frame of an IPT document inside its sub-window: the document's commands above its view.
//   kSaveCommand       저장, enabled while the document is modified (the main frame's Ctrl+S and
//                      toolbar button trigger the active frame's action)
//   kDeleteCommand     삭제 (Delete), the selected findings
//   kChecklistCommand  검색하기, the checklist dialog bound to the view; enabled when the
//                      document has a checklist opener
// The actions carry their numbers as objectName.
class CIptFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSaveCommand = 57603;
    static constexpr int kDeleteCommand = 26809;
    static constexpr int kChecklistCommand = 26806;

    CIptFrame(CIptDoc &document, QWidget *parent = nullptr);

private:
    QAction *addCommand(int id, const QString &text, const QKeySequence &shortcut);
    void updateCommands();

    CIptDoc &m_document;
    CIptView *m_view;
    QAction *m_save = nullptr;
};
