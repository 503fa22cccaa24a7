#include "console/shell/ui/documents/document_sub_window.h"

#include <QCloseEvent>

DocumentSubWindow::DocumentSubWindow(std::function<void()> closeRequest, QWidget *parent)
    : QMdiSubWindow(parent), m_closeRequest(std::move(closeRequest))
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void DocumentSubWindow::closeEvent(QCloseEvent *event)
{
    // The request releases this window, and calls close() again, when the document may close;
    // that inner close returns at once, so the answer is read here.
    if (!m_released)
        m_closeRequest();
    if (!m_released) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
