#pragma once

#include "console/documents/core/rst_command_states.h"
#include "console/documents/core/rst_paste.h"
#include "console/shell/ui/checklist/checklist_target.h"

#include <QWidget>

#include <memory>
#include <vector>

class CCorpDlg;
class CQmkListCtrl;
class CRstDoc;
class CRstListComCtrl;
class CRstListCtrl;
class QMenu;
class QPushButton;
class QRadioButton;
class UserPrompt;
struct RstListRow;

// The view of a result document (form kFormId): the command buttons, the company form and two
// lists, one above the other. SW view: the programs above, the installations of the selected
// program below; PC view: the PCs above, the programs of the selected PC below. Every list row
// carries its table row as data, so sorting a list changes nothing a command acts on. GUI thread.
class CRstView : public QWidget, public ChecklistTarget
{
    Q_OBJECT

public:
    static constexpr int kFormId = 316;
    static constexpr int kSaveButtonId = 26641;
    static constexpr int kAddInspectionsId = 26692;
    static constexpr int kMergeResultsId = 26693;
    static constexpr int kPrivacyDeleteId = 26640;
    static constexpr int kCorpInfoToggleId = 26638;
    static constexpr int kInstallsToggleId = 26635;
    static constexpr int kExcelExportId = 26639;
    static constexpr int kChecklistSearchId = 26642;
    static constexpr int kSwViewRadioId = 26663;
    static constexpr int kPcViewRadioId = 26664;
    static constexpr int kMoveUpId = 26705;
    static constexpr int kMoveDownId = 26706;
    static constexpr int kAllButtonId = 1018;
    static constexpr int kContextMenuId = 320;
    static constexpr int kSaveAsCommand = 57604;
    // The commands of menu kContextMenuId that change the findings (RstCommandEnabled).
    static constexpr int kDeleteSwCommand = 26809;
    static constexpr int kDeletePcCommand = 26810;
    static constexpr int kSearchCommand = 26806;
    static constexpr int kCopyCommand = 26826;
    static constexpr int kPasteCommand = 26827;
    // The scroll size: smaller clients scroll.
    static constexpr QSize kScrollSize{960, 600};

    enum Mode { kSwView = 0, kPcView = 1 };

    CRstView(CRstDoc &document, UserPrompt &prompt, QWidget *parent = nullptr);
    ~CRstView() override;

    // Sorts the programs by PRODUCT, then COMPANY, fills the lists and the company form, and binds
    // the main frame's checklist dialog, when there is one, to this view.
    void OnInitialUpdate();
    // Refills the upper list of mode (-1: both lists emptied, the mode of the radio buttons) and
    // selects the shown rows given (a negative one selects every row).
    void FillTopList(const QList<int> &rows = {}, int mode = -1);
    // Refills the lower list, while it is shown, from the one selected upper row (or the one
    // remembered); empty unless exactly one row is selected.
    void FillBottomList(bool useRemembered = false);
    // Puts "#SWLIST" in the order the SW list shows (SW view) and fills the lists again.
    void SyncRowOrder();
    // Shows the company form and stores "#BASEINFO"; false when it is not valid (told why).
    bool ValidateBaseInfo();
    void AdjustLayout();

    void OnCorpInfoToggle();
    void OnInstallsToggle();
    void OnSwView();
    void OnPcView();
    // kDeleteSwCommand: SW view, the selected programs; PC view, the selected programs of the PC.
    void OnDeleteSw();
    // kDeletePcCommand: PC view, the selected PCs; SW view, the selected installations of the one
    // selected program.
    void OnDeletePc();
    // kCopyCommand, PC view only: holds the installations of the PC's selected programs for a
    // paste (told when none is selected).
    void OnCopy();
    // kPasteCommand, PC view only: adds the held installations to the selected PC (PasteInstallation)
    // and selects the last row of the lower list.
    void OnPaste();
    // kMoveUpId and kMoveDownId, SW view: moves the selected programs one step (MoveSwRows) and
    // keeps them selected.
    void OnMoveUp();
    void OnMoveDown();
    // Ctrl+A selects every upper row, Ctrl+F asks for the result search; true when handled.
    bool HandleKey(const QKeyEvent &key);
    // Menu kContextMenuId's sub-menu for a click at pos (view coordinates): "RSTSW" over the SW
    // list, "RSTCOM" over the PC list, "CORPINFO" elsewhere. The caller owns it.
    std::unique_ptr<QMenu> CreateContextMenu(const QPoint &pos);
    // Adds the checklist rows at positions (AddChecklistPrograms) to the selected PC (PC view, one
    // selected) or to every PC (SW view: no dialog to choose them yet), then shows them selected:
    // the programs added in SW view, the PC in PC view.
    void AddFromChecklist(ChecklistKind kind, const QList<int> &positions) override;
    // kSearchCommand and kChecklistSearchId: the main frame's checklist dialog bound to this view,
    // through the document's opener (without one, the main frame found among the windows).
    void OnChecklistSearch();

    int ViewMode() const;
    CQmkListCtrl *TopList() const { return m_top; }
    CQmkListCtrl *BottomList() const { return m_bottom; }
    CCorpDlg *CorpForm() const { return m_corp; }

Q_SIGNALS:
    // Ctrl+F: the main frame's result search dialog.
    void RstSearchRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *addButton(int id, const QString &text);
    void createControls();
    void placeButtons();
    void createLists(int mode, bool again);
    void fillList(CQmkListCtrl &list, const std::vector<RstListRow> &rows);
    void selectRows(CQmkListCtrl &list, const QList<int> &rows);
    void switchMode(int mode);
    void updateButtons();
    RstSelectionState selectionState() const;
    void moveRows(bool up);
    // After a header sort of list: puts its table in the list's order, fills both lists again and
    // keeps the upper rows selected.
    void onListSorted(const CQmkListCtrl &list);
    static std::vector<int> selectedTableRows(const CQmkListCtrl &list);
    static std::vector<int> shownTableRows(const CQmkListCtrl &list);
    void deletePrograms();
    void deleteProgramsOfPc();
    void deletePcs();
    void deleteInstallations();
    void bindChecklist();
    std::vector<int> checklistTargets() const;
    QAction *addMenuCommand(QMenu &menu, int id, const QString &text);
    QAction *addMenuCommand(QMenu &menu, int id, const QString &text, RstCommand command);

    CRstDoc &m_document;
    UserPrompt &m_prompt;
    QList<QPushButton *> m_buttons;
    QPushButton *m_search = nullptr;
    QPushButton *m_moveUp = nullptr;
    QPushButton *m_moveDown = nullptr;
    QRadioButton *m_swRadio = nullptr;
    QRadioButton *m_pcRadio = nullptr;
    CCorpDlg *m_corp = nullptr;
    CRstListCtrl *m_swList = nullptr;
    CRstListComCtrl *m_pcList = nullptr;
    CQmkListCtrl *m_top = nullptr;
    CQmkListCtrl *m_bottom = nullptr;
    bool m_initialised = false;
    bool m_corpShown = true;
    bool m_installsShown = false;
    int m_lastTopRow = -1;
    // What the last copy took; empty when nothing was copied.
    QList<RstCopiedInstallation> m_copied;
};
