#pragma once

#include "console/documents/core/rst_command_states.h"
#include "console/documents/core/rst_paste.h"
#include "console/shell/ui/checklist/checklist_target.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CCorpDlg;
class CQmkListCtrl;
class CRstDoc;
class CRstListBase;
class CRstListComCtrl;
class CRstListCtrl;
class QDialog;
class QMenu;
class QPushButton;
class QRadioButton;
class UserPrompt;
struct RstListRow;
struct RstSearchQuery;
enum class ExportKind;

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
    static constexpr int kAddCommand = 26811;
    static constexpr int kDirectInputCommand = 26807;
    // The spreadsheet exports of the selected programs (SW list) and PCs (PC list).
    static constexpr int kExportSwCommand = 26820;
    static constexpr int kExportPcCommand = 26821;
    // The scroll size: smaller clients scroll.
    static constexpr QSize kScrollSize{960, 600};

    enum Mode { kSwView = 0, kPcView = 1 };

    // Now, for the names of the exported files; tests set it.
    using Clock = std::function<QDateTime()>;
    // Runs a modal dialog and returns its result (default: QDialog::exec).
    using DialogRunner = std::function<int(QDialog &dialog)>;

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
    // selected) or to the PCs chosen in CPcSelectDlg (SW view), then shows them selected: the
    // programs added in SW view, the PC in PC view.
    void AddFromChecklist(ChecklistKind kind, const QList<int> &positions) override;
    // AddFromChecklist; false when nothing was added.
    bool AddChecklistRows(ChecklistKind kind, const QList<int> &positions);
    // The result search (CRstListSearchDlg) in the upper list (FindRstRow), upwards from the first
    // selected row and downwards from it; a found row becomes the one selected and current row and
    // is scrolled to, else SearchNotFoundMessage is told.
    void FindPrev(const QString &text, bool caseSensitive);
    void FindNext(const QString &text, bool caseSensitive);
    // kSearchCommand and kChecklistSearchId: the main frame's checklist dialog bound to this view,
    // through the document's opener (without one, the main frame found among the windows).
    void OnChecklistSearch();
    // kAddCommand. PC view: a PC typed in CUserDlg (AddManualPc), then kRstAddOsMessage and the
    // checklist dialog for its operating system. SW view: installations of the one selected program
    // on the PCs chosen in CPcSelectDlg (AddProgramInstallations).
    void OnAdd();
    // kDirectInputCommand: a program typed in CSwInputDlg (AddManualProgram), installed on the one
    // selected PC (PC view) or on the PCs chosen in CPcSelectDlg (SW view).
    void OnDirectInput();
    // kAddInspectionsId: the chosen inspection files move into CheckOut/IPT and are added
    // (AddInspectionFiles); the company form's PC count, the lists and the file panes follow.
    void OnAddInspectionResult();
    // kMergeResultsId: the chosen result files are merged (MergeResultFiles); the company form's PC
    // count and the lists follow.
    void OnMergeResultFiles();
    // kPrivacyDeleteId: blanks the columns ticked in CDelPrivacyDlg in every PC (DeletePrivacy).
    void OnDeletePrivacy();
    // Writes the installations of the chosen programs (SW export) or PCs (PC export: columnText is
    // kPcExportColumns) into a folder the user chooses (WriteExport): the rows of the SW list or the
    // PC list, every row with allRows, else the selected ones; a row of the lower list stands for
    // the program or PC of its installation. Every outcome but a cancelled folder choice is told.
    void ExportExcel(const QString &title, const QString &columnText, bool allRows);
    // kExportSwCommand, kExportPcCommand: the selected rows of the SW list, of the PC list.
    void OnExportSelectedSw();
    void OnExportSelectedPcs();
    // kExcelExportId: every row of the upper list, the SW export in SW view, the PC export in PC view.
    void OnExportAll();

    void SetClock(Clock clock) { m_clock = std::move(clock); }
    void SetDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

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
    // The lower list follows the one selected row of the upper list of the mode, and is emptied by
    // a click that leaves no such row (RstClickEmptiesLowerList).
    void followUpperList(CRstListBase &list);
    CQmkListCtrl *upperListOfMode() const;
    void emptyBottomList();
    void find(const RstSearchQuery &query);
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
    std::vector<int> checklistTargets();
    int runAddDialog(QDialog &dialog);
    void addPc();
    void addInstallationsOfProgram();
    // The PCs chosen in CPcSelectDlg for the program at programRow (-1: a new one); empty when the
    // choice is cancelled, or (told) when no PC is offered or none is checked.
    std::vector<int> choosePcs(int programRow);
    // Fills the lists with the upper rows given selected, then the lower rows that show historyRows.
    void showAdded(const QList<int> &upperRows, const std::vector<int> &historyRows);
    QAction *addMenuCommand(QMenu &menu, int id, const QString &text);
    QAction *addMenuCommand(QMenu &menu, int id, const QString &text, RstCommand command);
    // After files were taken into the result: the PC count, the lists, the modified mark.
    void showFileMerge();
    // The main frame holding this view lists its file panes again.
    void refreshFilePanes();
    // The table rows an export takes from the list of kind (ExportRowsOfInstallations for a lower list).
    std::vector<int> exportRows(ExportKind kind, bool allRows) const;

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
    Clock m_clock = [] { return QDateTime::currentDateTime(); };
    DialogRunner m_runDialog;
};
