#pragma once

#include "console/shell/core/file_pane.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

class CQmkListCtrl;
class FilePaneHost;
class QAction;
class QMenu;

// One file pane of the main frame (the IPT, RST or TLS pane): a one-column list (control kListId)
// of the files of the pane's CheckOut subfolder, and the context menu kContextMenuId with the
// commands of file_pane.h, each enabled as IsPaneCommandEnabled says. F5 lists the folder again,
// Ctrl+A selects every row, a double click opens the selected files. GUI thread.
class CFileView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kListId = 4;
    static constexpr int kContextMenuId = 319;
    inline static const QString kContextMenuName = QStringLiteral("FILEVIEW");
    static constexpr int kColumnWidth = 170;

    inline static const QString kFolderUnreadableMessage = QStringLiteral("폴더를 읽을 수 없습니다.\n%1");

    // host must outlive the pane.
    CFileView(PaneKind kind, FilePaneHost &host, QWidget *parent = nullptr);

    PaneKind Kind() const { return m_pane.kind; }
    CQmkListCtrl &List() const { return *m_list; }
    // The names of the selected rows, in list order.
    QStringList SelectedNames() const;

    // Lists the pane's folder again (ListPaneFiles); false, with the list empty, when the folder
    // cannot be read.
    bool Refresh();

    // The context menu and its commands, enabled for the selection as it is now.
    QMenu &ContextMenu();
    QAction *Command(int id) const { return m_commands.value(id); }
    void UpdateCommandStates();

    // The commands of the context menu (kRefreshCommand and the rest).
    void OnRefresh();
    void OnOpen();
    void OnDelete();
    void OnMerge();
    void OnMergeAll();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // A line in the button-shadow colour around the list.
    void paintEvent(QPaintEvent *event) override;

private:
    void createCommands();
    QAction *addCommand(int id, const QString &text, void (CFileView::*handler)());
    void showContextMenu(const QPoint &position);
    void openActivatedFiles();

    const FilePane &m_pane;
    FilePaneHost &m_host;
    CQmkListCtrl *m_list;
    QMenu *m_menu;
    QMap<int, QAction *> m_commands;
};
