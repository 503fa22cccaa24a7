#pragma once

#include "console/shell/ui/checklist/checklist_target.h"
#include "console/shell/ui/documents/console_document.h"

#include <memory>

class CFileIPT;

// Told when an inspection file cannot be read; %1 is its path.
inline const QString kIptOpenFailedMessage = QStringLiteral("IPT 파일을 읽을 수 없습니다.\n%1");
// Told when the file cannot be written; %1 is its path. The document stays modified.
inline const QString kIptSaveFailedMessage = QStringLiteral("저장실패. 다시 시도해 주십시요.\n%1");
// Asked before a modified document closes; %1 is its path (empty for a new one).
inline const QString kIptCloseQuestion = QStringLiteral("%1\n변경된 내용이 있습니다. 저장하시겠습니까?");
// Told when programs come from the checklist and the checklist file cannot be read.
inline const QString kIptNoChecklistMessage =
    QStringLiteral("체크리스트 파일을 읽을 수 없습니다. DB파일 업데이트를 실행해 주십시요.");
// Told when packages are handed to an inspection.
inline const QString kIptPackagesRefusedMessage =
    QStringLiteral("패키지는 IPT 문서에 추가할 수 없습니다.\n프로그램 또는 운영체제를 선택해 주십시요.");
// Told for the programs that were findings already; %1 lists them, one a line.
inline const QString kIptAlreadyFoundMessage = QStringLiteral("이미 점검 결과에 있는 프로그램입니다.\n%1");
// Told when positions name no row of the checklist (it was replaced since they were chosen).
inline const QString kIptChecklistChangedMessage =
    QStringLiteral("체크리스트가 변경되었습니다. 체크리스트 검색에서 다시 선택해 주십시요.");

// The IPT document (template kIptTemplateId): one inspection file (CFileIPT) opened for editing.
// A new document holds a "#HEADER" row (the console's version, the time, "-") and a "#USERINFO" row
// of "-". Findings can be deleted and added from the checklist; every change marks it modified.
// Saves go through CFileIPT (atomic: a failed save leaves the file whole). GUI thread.
class CIptDoc : public ConsoleDocument
{
    Q_OBJECT

public:
    // prompt: where the views and commands ask (it must outlive the document). checklistOpener:
    // how the view shows the checklist dialog; without one the view offers no such command.
    explicit CIptDoc(UserPrompt &prompt, ChecklistOpener checklistOpener = {}, QObject *parent = nullptr);
    ~CIptDoc() override;

    DocumentType Type() const override { return DocumentType::Ipt; }
    QString Path() const override;
    QString Title() const override;
    bool IsModified() const override { return m_modified; }
    bool Open(const QString &path, UserPrompt &prompt) override;
    QWidget *CreateView(QWidget *parent) override;
    // Modified: asks kIptCloseQuestion; Yes saves (a failed or cancelled save keeps it open), No
    // discards the changes, Cancel keeps it open.
    bool CanClose(UserPrompt &prompt) override;

    const CFileIPT &File() const { return *m_file; }
    UserPrompt &Prompt() const { return m_prompt; }
    const ChecklistOpener &Opener() const { return m_checklistOpener; }

    // Command 57603: writes the file; a new document first asks where. False when nothing was
    // written (the user cancelled the choice, or was told why).
    bool Save();
    // Deletes the findings at rows of "#SWLIST" (repeats and rows outside the table ignored);
    // true when any went.
    bool DeleteFindings(const QList<int> &rows);
    // Adds the checklist rows at positions (of the process-wide checklist) as findings
    // (AddChecklistFindings) and tells the user what it could not add. The new rows of "#SWLIST".
    QList<int> AddFromChecklist(ChecklistKind kind, const QList<int> &positions);

Q_SIGNALS:
    // The findings or the user row changed: the view lists them again.
    void FindingsChanged();

private:
    bool saveWith(UserPrompt &prompt);
    void setModified(bool modified);

    UserPrompt &m_prompt;
    ChecklistOpener m_checklistOpener;
    std::unique_ptr<CFileIPT> m_file;
    bool m_modified = false;
};
