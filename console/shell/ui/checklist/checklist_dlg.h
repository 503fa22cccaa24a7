#pragma once

#include "console/shell/core/checklist_payload.h"
#include "console/shell/core/checklist_rows.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <array>

class CChecklistListCtrl;
class ChecklistTarget;
class QLabel;
class QLineEdit;
class QTabWidget;
class UserPrompt;

// Told when Add finds no view to add to (none bound, or the bound one was closed).
inline const QString kChecklistNoTargetMessage = QStringLiteral("추가할 문서를 먼저 열어 주십시요.");
// Told when Add finds no row selected in the list shown.
inline const QString kChecklistNothingSelectedMessage = QStringLiteral("추가할 항목을 선택해 주십시요.");
// Shown in the dialog (not asked) while a list's file cannot be read.
inline const QString kChecklistFileMissingText =
    QStringLiteral("체크리스트 파일을 읽을 수 없습니다. DB파일 업데이트를 실행해 주십시요.");
inline const QString kPackageFileMissingText =
    QStringLiteral("패키지 파일을 읽을 수 없습니다. DB파일 업데이트를 실행해 주십시요.");

// The checklist search dialog (28909), modeless: the programs, operating systems and packages of
// the checklist files, filtered by company or product; Add hands the selected rows to the bound
// view, a drag carries them as a "CHECK" payload. The main frame keeps one.
//
// The filter edit (kFilterEditId) above three tabs, one list each (CQmkListCtrl: 저작권사,
// 프로그램명; each row's data is its table position); a line that names a list file it cannot read
// (kFileStatusId); Add (kAddButtonId) and Close (kCloseButtonId), which hides the dialog.
class CChecklistDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDialogId = 28909;
    static constexpr int kFilterEditId = 1000;
    static constexpr int kProgramListId = 1001;
    static constexpr int kOperatingSystemListId = 1002;
    static constexpr int kPackageListId = 1003;
    static constexpr int kAddButtonId = 1004;
    static constexpr int kCloseButtonId = 2;
    static constexpr int kListTabsId = 1005;
    static constexpr int kFileStatusId = 1006;

    CChecklistDlg(UserPrompt &prompt, QWidget *parent = nullptr);

    // The view that Add serves; held as a QPointer, so a view closed since is never called.
    // target must be a QObject (a view).
    void Bind(ChecklistTarget *target, QObject *targetObject);
    // Reads the checklist files again (after a download), so that positions name rows of the lists
    // in force.
    void Reload();

    // The kind of the list shown and the table positions of its selected rows, in display order:
    // what Add hands over and a drag carries.
    ChecklistPayload CurrentSelection() const;

private:
    struct KindList
    {
        ChecklistKind kind = ChecklistKind::Programs;
        CChecklistListCtrl *list = nullptr;
        QList<ChecklistRow> rows; // ChecklistRows of the files in force, unfiltered
    };

    void buildLayout();
    void fillList(KindList &kindList);
    void applyFilter();
    void onAdd();
    void startDrag(const KindList &kindList);
    ChecklistPayload selectionOf(const KindList &kindList) const;

    UserPrompt &m_prompt;
    QLineEdit *m_filter = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_fileStatus = nullptr;
    std::array<KindList, 3> m_lists; // in tab order: programs, operating systems, packages
    ChecklistTarget *m_target = nullptr;
    QPointer<QObject> m_targetObject;
};
