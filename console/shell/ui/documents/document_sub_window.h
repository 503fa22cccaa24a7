#pragma once

#include <QMdiSubWindow>

#include <functional>

// The sub-window of one open document. Its close button does not close it: it asks the registry
// (closeRequest), which runs the document's own questions and releases the window when the
// document may go. Only a released window closes (and deletes itself).
class DocumentSubWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit DocumentSubWindow(std::function<void()> closeRequest, QWidget *parent = nullptr);

    // Lets the next close through: the document is gone from the registry.
    void Release() { m_released = true; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::function<void()> m_closeRequest;
    bool m_released = false;
};
