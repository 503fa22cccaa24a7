/*
 * Holds one result in memory and takes it through creation, opening, saving, printing and closing.
 * The save command checks view, folder and company data in prepareSave, puts the rows in the shown
 * order, asks the licence question, then writes in place or, with no path yet, goes through
 * saveAs. With a registry set, saveAs ends by swapping this document for one read back from disk.
 * The modified flag and the path decide which commands are enabled, so code that changes either
 * must reach updateCommands.
 */
#include "console/documents/ui/rst/rst_doc.h"

#include "common/datafile/file_rst.h"
#include "common/datafile/result_from_totals.h"
#include "common/platform/debug_log.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "common/prompt/user_prompt.h"
#include "common/text/file_name_part.h"
#include "console/documents/ui/print/print_dlg.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/shell/ui/documents/document_registry.h"

#include <QAction>

namespace {

const QString kCorpNameColumn = QStringLiteral("CORP_NAME");

QString rstFolder()
{
    return CheckOutSubfolder(QString::fromUtf16(kRstFolder));
}

FileChoice saveChoice(const QString &proposedName)
{
    FileChoice choice;
    choice.mode = FileChoice::Save;
    choice.start = rstFolder() + proposedName;
    choice.filter = CRstDoc::kSaveFilter;
    choice.defaultSuffix = QString::fromUtf16(DocumentTypeInfoOf(DocumentType::Rst).extension);
    choice.title = CRstDoc::kSaveAsTitle;
    return choice;
}

} // namespace

CRstDoc::CRstDoc(UserPrompt &prompt, QObject *parent)
    : ConsoleDocument(parent),
      m_prompt(prompt),
      m_clock([] { return QDateTime::currentDateTime(); }),
      m_file(std::make_unique<CFileRST>()),
      m_save(addCommand(kSaveCommand, kSaveText, &CRstDoc::saveFromCommand)),
      m_saveAs(addCommand(kSaveAsCommand, kSaveAsText, &CRstDoc::OnFileSaveAs)),
      m_printCommand(addCommand(kPrintCommand, kPrintText, &CRstDoc::OnFilePrint))
{
    // Has to come last: it reads m_file and m_print and dereferences the actions, all of which the
    // initialisers above have set up by now.
    updateCommands();
}

CRstDoc::~CRstDoc() = default;

void CRstDoc::OnNewDocument()
{
    m_file = std::make_unique<CFileRST>();
    m_file->Header()->AddRow({kResultHeaderVersion});
    SetModified(true);
    Q_EMIT TitleChanged();
}

// The result must not be null, since the title and the command states read its path. References
// handed out earlier by GetRst dangle after this, as they do after Open and OnNewDocument.
void CRstDoc::TakeResult(std::unique_ptr<CFileRST> result)
{
    m_file = std::move(result);
    SetModified(true);
    Q_EMIT TitleChanged();
}

CFileRST &CRstDoc::GetRst()
{
    return *m_file;
}

const CFileRST &CRstDoc::GetRst() const
{
    return *m_file;
}

void CRstDoc::SetModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    updateCommands();
    Q_EMIT TitleChanged();
}

void CRstDoc::SetView(QObject *view, ViewHooks hooks)
{
    m_view = view;
    m_viewHooks = std::move(hooks);
}

void CRstDoc::SetPrintContext(PrintContext context)
{
    m_print = std::move(context);
    updateCommands();
}

QString CRstDoc::Path() const
{
    return m_file->GetPath();
}

QString CRstDoc::Title() const
{
    return DocumentTitle(DocumentType::Rst, Path());
}

bool CRstDoc::Open(const QString &path, UserPrompt &prompt)
{
    // Read into a separate object first, so that a failed open leaves the current result, its path
    // and its modified flag untouched.
    auto file = std::make_unique<CFileRST>();
    if (!file->Open(path, true)) {
        prompt.ShowMessage(kRstOpenFailedMessage);
        return false;
    }
    m_file = std::move(file);
    SetModified(false);
    // SetModified returns early when the flag was already false, yet the path has changed and
    // printing depends on it.
    updateCommands();
    Q_EMIT TitleChanged();
    return true;
}

QWidget *CRstDoc::CreateView(QWidget *parent)
{
    return new CRstFrame(*this, m_prompt, parent);
}

bool CRstDoc::CanClose(UserPrompt &prompt)
{
    if (!m_modified)
        return true;
    switch (prompt.AskYesNoCancel(kRstCloseQuestion.arg(Path()))) {
    case PromptAnswer::Yes:
        // A refused licence question, a cancelled file choice or a failed write all return false
        // here, so the document stays open with its changes.
        return saveWith(prompt);
    case PromptAnswer::No:
        return true;
    case PromptAnswer::Cancel:
        break;
    }
    return false;
}

QList<QAction *> CRstDoc::Commands() const
{
    return {m_save, m_saveAs, m_printCommand};
}

bool CRstDoc::SaveDocument()
{
    return saveWith(m_prompt);
}

void CRstDoc::OnFileSaveAs()
{
    if (prepareSave(m_prompt))
        saveAs(m_prompt, kSaveAsTimeFormat);
}

void CRstDoc::OnFilePrint()
{
    // The command is enabled only with a printer factory and a path, so this check also guards the
    // dereference of m_print.printers below.
    if (!m_printCommand->isEnabled())
        return;
    CPrintDlg dialog(*m_file, m_prompt, m_print.pageSetup(), *m_print.printers);
    dialog.SetDialogRunner(m_print.runDialog);
    m_print.runDialog(dialog);
}

void CRstDoc::saveFromCommand()
{
    SaveDocument();
}

bool CRstDoc::saveWith(UserPrompt &prompt)
{
    if (!prepareSave(prompt))
        return false;
    m_viewHooks.syncRowOrder();
    if (!prompt.AskYesNo(kRstLicenceQuestion))
        return false;
    if (Path().isEmpty())
        return saveAs(prompt, kSaveDateFormat);
    if (!m_file->Save()) {
        prompt.ShowMessage(kRstSaveFailedMessage);
        return false;
    }
    SetModified(false);
    Q_EMIT Saved(Path());
    return true;
}

bool CRstDoc::prepareSave(UserPrompt &prompt)
{
    // m_view is a QPointer and turns null when the view is destroyed; the hooks are called only
    // after this check because they may reach into that view.
    if (!m_view) {
        prompt.ShowMessage(kRstNoViewMessage);
        return false;
    }
    // A missing folder is only logged and does not stop the save.
    if (!CreateFolder(rstFolder()))
        DebugLog(QStringLiteral("DIRECTORY CREATE FAIL : %1\n").arg(rstFolder()));
    return m_viewHooks.validateBaseInfo();
}

bool CRstDoc::saveAs(UserPrompt &prompt, const QString &timeFormat)
{
    const QString path = prompt.ChooseFile(saveChoice(proposedName(timeFormat)));
    if (path.isEmpty())
        return false;
    if (!m_file->SaveAs(path, true)) {
        prompt.ShowMessage(kRstSaveFailedMessage);
        return false;
    }
    // Cleared before reopen, so that CanClose, if asked while the document is being closed,
    // returns true without a question.
    SetModified(false);
    Q_EMIT Saved(Path());
    reopen(Path());
    return true;
}

void CRstDoc::reopen(const QString &path)
{
    updateCommands();
    Q_EMIT TitleChanged();
    if (!m_registry)
        return;
    m_registry->Close(this);
    m_registry->OpenDocumentFile(path);
}

// Joins the cleaned company name and the time with an underscore. kSaveDateFormat gives eight
// digits; kSaveAsTimeFormat adds an underscore and six more, so copies made at different seconds
// of one day get different names.
QString CRstDoc::proposedName(const QString &timeFormat) const
{
    const QString corpName = m_file->BaseInfo()->GetValue(0, kCorpNameColumn);
    return QStringLiteral("%1_%2").arg(SanitiseFileNamePart(corpName), m_clock().toString(timeFormat));
}

QAction *CRstDoc::addCommand(int id, const QString &text, void (CRstDoc::*command)())
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::number(id));
    connect(action, &QAction::triggered, this, command);
    return action;
}

void CRstDoc::updateCommands()
{
    m_save->setEnabled(m_modified);
    m_printCommand->setEnabled(m_print.printers && !Path().isEmpty());
}
