#pragma once

#include "console/shell/core/document_types.h"

#include <QObject>
#include <QString>

class QWidget;
class UserPrompt;

// One open file of the console: an inspection (IPT), totals (TLS) or result (RST) document. The
// document registry makes, opens and closes documents; each shows in one view, a sub-window of the
// main frame's MDI area. GUI thread.
class ConsoleDocument : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleDocument(QObject *parent = nullptr) : QObject(parent) {}

    virtual DocumentType Type() const = 0;
    // The file the document was opened from or last saved to; empty for a new, never-saved one.
    virtual QString Path() const = 0;
    // The name in the view's title: the file name, or the type's new-document name.
    virtual QString Title() const = 0;
    virtual bool IsModified() const = 0;

    // Reads path; false when it cannot (the document has told the user why through prompt).
    virtual bool Open(const QString &path, UserPrompt &prompt) = 0;
    // Makes the view that shows the document; the caller owns it (it becomes the sub-window's
    // widget). Called once.
    virtual QWidget *CreateView(QWidget *parent) = 0;
    // Asked before the document closes: a modified document asks whether to save it first.
    // False keeps the document open (the user cancelled, or the save failed).
    virtual bool CanClose(UserPrompt &prompt) = 0;

Q_SIGNALS:
    // The document wrote its file at path: the frame lists the file panes again.
    void Saved(const QString &path);
    // The title or the modified state changed.
    void TitleChanged();
};
