#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

class QListWidget;
class QMdiArea;
class QMdiSubWindow;

// "창" (command 131): the open windows of the main frame's MDI area; activates the selected one, or
// closes the selected ones (each asks its own questions). Its controls carry the objectNames
// kWindowListName, kActivateName and kCloseName.
class CWindowsDlg : public QDialog
{
    Q_OBJECT

public:
    inline static const QString kWindowListName = QStringLiteral("windowList");
    inline static const QString kActivateName = QStringLiteral("activate");
    inline static const QString kCloseName = QStringLiteral("closeWindows");

    // area must outlive the dialog.
    explicit CWindowsDlg(QMdiArea &area, QWidget *parent = nullptr);

    // Activates the first selected window and closes the dialog.
    void OnActivate();
    // Closes the selected windows; the list then shows those that stayed open.
    void OnCloseWindows();

private:
    void fillList();
    QList<QPointer<QMdiSubWindow>> selectedWindows() const;

    QMdiArea &m_area;
    QListWidget *m_list;
    QList<QPointer<QMdiSubWindow>> m_windows; // in list order
};
