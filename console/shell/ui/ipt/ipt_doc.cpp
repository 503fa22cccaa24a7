/*
 * Holds one inspection file in memory and carries out the commands that edit, save and close it.
 * Both edits, deleting findings and adding them from the checklist, change the table first, then
 * set the modified flag, then emit FindingsChanged so that the view lists the table again. Closing
 * and saving meet in saveWith, which clears the flag only after a successful write. TitleChanged
 * also announces a change of the modified flag.
 */
#include "console/shell/ui/ipt/ipt_doc.h"

#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"
#include "common/platform/module_folder.h"
#include "common/prompt/user_prompt.h"
#include "common/text/time_text.h"
#include "console/shell/core/console_version.h"
#include "console/shell/ui/ipt/ipt_checklist_rows.h"
#include "console/shell/ui/ipt/ipt_frame.h"

#include <algorithm>

namespace {

const QString kNoValue = QStringLiteral("-");
const QString kIptFilter = QStringLiteral("IPT 문서 (*.ipt)");

// The rows of a new inspection: QuillmarkVer, StartTime and CheckListVer; a user of "-".
std::unique_ptr<CFileIPT> newInspection()
{
    auto file = std::make_unique<CFileIPT>();
    file->Header()->AddRow({kProgramVersion, GetNowString(true), kNoValue});
    // One cell for each column the table reports, so the row is complete whatever their number.
    file->UserInfo()->AddRow(QStringList(file->UserInfo()->GetColumns().size(), kNoValue));
    return file;
}

FileChoice saveChoice()
{
    FileChoice choice;
    choice.mode = FileChoice::Save;
    choice.start = CheckOutSubfolder(QString::fromUtf16(kIptFolder));
    choice.filter = kIptFilter;
    choice.defaultSuffix = QString::fromUtf16(DocumentTypeInfoOf(DocumentType::Ipt).extension);
    return choice;
}

} // namespace

CIptDoc::CIptDoc(UserPrompt &prompt, ChecklistOpener checklistOpener, QObject *parent)
    : ConsoleDocument(parent),
      m_prompt(prompt),
      m_checklistOpener(std::move(checklistOpener)),
      m_file(newInspection())
{
}

// Defined here because the header only declares CFileIPT, and std::unique_ptr needs the complete
// type to delete it.
CIptDoc::~CIptDoc() = default;

QString CIptDoc::Path() const
{
    return m_file->GetPath();
}

QString CIptDoc::Title() const
{
    return DocumentTitle(DocumentType::Ipt, Path());
}

bool CIptDoc::Open(const QString &path, UserPrompt &prompt)
{
    // Reads into a separate object, so a failed read leaves the current file, its changes and the
    // modified flag as they were.
    auto file = std::make_unique<CFileIPT>();
    if (!file->Open(path, true)) {
        prompt.ShowMessage(kIptOpenFailedMessage.arg(path));
        return false;
    }
    m_file = std::move(file);
    setModified(false);
    // setModified is silent when the flag was already false, so the new path needs its own signal.
    Q_EMIT TitleChanged();
    Q_EMIT FindingsChanged();
    return true;
}

QWidget *CIptDoc::CreateView(QWidget *parent)
{
    return new CIptFrame(*this, parent);
}

bool CIptDoc::CanClose(UserPrompt &prompt)
{
    if (!m_modified)
        return true;
    switch (prompt.AskYesNoCancel(kIptCloseQuestion.arg(Path()))) {
    case PromptAnswer::Yes:
        return saveWith(prompt);
    case PromptAnswer::No:
        return true;
    case PromptAnswer::Cancel:
        break;
    }
    return false;
}

bool CIptDoc::Save()
{
    return saveWith(m_prompt);
}

bool CIptDoc::DeleteFindings(const QList<int> &rows)
{
    // Deletes from the highest row down, because a deletion moves the rows after it up by one. For
    // example {2, 5, 2} becomes {5, 2}: removing 5 first leaves row 2 where it was.
    QList<int> descending = rows;
    std::sort(descending.begin(), descending.end(), std::greater<>());
    descending.erase(std::unique(descending.begin(), descending.end()), descending.end());
    bool deleted = false;
    // DeleteRow stands left of || so that it still runs once deleted is true.
    for (const int row : std::as_const(descending))
        deleted = m_file->SwList()->DeleteRow(row) || deleted;
    if (deleted) {
        setModified(true);
        Q_EMIT FindingsChanged();
    }
    return deleted;
}

QList<int> CIptDoc::AddFromChecklist(ChecklistKind kind, const QList<int> &positions)
{
    if (!CanAddToInspection(kind)) {
        m_prompt.ShowMessage(kIptPackagesRefusedMessage);
        return {};
    }
    // The shared pointer keeps this checklist alive until the function returns, even if the
    // process-wide one is replaced meanwhile.
    const std::shared_ptr<const CFileCheckList> checklist = GetCheckListFile();
    if (!checklist) {
        m_prompt.ShowMessage(kIptNoChecklistMessage);
        return {};
    }
    const ChecklistFindingsAdded added =
        AddChecklistFindings(*m_file->SwList(), *checklist->CheckList(), kind, positions);
    if (!added.addedRows.isEmpty()) {
        setModified(true);
        Q_EMIT FindingsChanged();
    }
    if (!added.alreadyFound.isEmpty())
        m_prompt.ShowMessage(kIptAlreadyFoundMessage.arg(added.alreadyFound.join(QLatin1Char('\n'))));
    if (added.notAdded > 0)
        m_prompt.ShowMessage(kIptChecklistChangedMessage);
    return added.addedRows;
}

bool CIptDoc::saveWith(UserPrompt &prompt)
{
    // Taken before the write, because the test after it must still know that the document began
    // without a path.
    const bool isNew = Path().isEmpty();
    const QString path = isNew ? prompt.ChooseFile(saveChoice()) : Path();
    if (path.isEmpty())
        return false;
    if (!(isNew ? m_file->SaveAs(path, true) : m_file->Save())) {
        prompt.ShowMessage(kIptSaveFailedMessage.arg(path));
        return false;
    }
    // Cleared before the signals below, so their slots already find the document unmodified.
    setModified(false);
    if (isNew)
        Q_EMIT TitleChanged();
    Q_EMIT Saved(Path());
    return true;
}

void CIptDoc::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT TitleChanged();
}
