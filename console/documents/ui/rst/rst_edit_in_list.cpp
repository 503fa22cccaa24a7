/*
 * Edits one list cell in place and hands the text to the end handler. Enter and a focus loss go
 * through end, which asks the handler, while Esc goes straight to stop and drops the text. Both
 * share m_ending, which blocks re-entry.
 */
#include "console/documents/ui/rst/rst_edit_in_list.h"

#include <QKeyEvent>

CEditInList::CEditInList(EndHandler end, QWidget *parent) : QLineEdit(parent), m_end(std::move(end))
{
    setObjectName(QString::number(kControlId));
    hide();
}

void CEditInList::Start(const QRect &cell, const QString &text, Qt::Alignment alignment)
{
    setGeometry(cell);
    setAlignment(alignment | Qt::AlignVCenter);
    setText(text);
    selectAll();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void CEditInList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        end(false);
        break;
    case Qt::Key_Escape:
        stop(true);
        break;
    default:
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CEditInList::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    end(true);
}

void CEditInList::end(bool quiet)
{
    if (m_ending || isHidden())
        return;
    m_ending = true;
    const bool taken = m_end(text(), quiet);
    m_ending = false;
    // A value refused after Enter leaves the editor open for correction; a focus loss closes it
    // regardless.
    if (taken || quiet)
        stop(!quiet);
}

void CEditInList::stop(bool giveFocusBack)
{
    // Hiding a focused editor makes it lose the focus, which would call end again and submit even
    // a cancelled text.
    m_ending = true;
    hide();
    if (giveFocusBack && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    m_ending = false;
}
