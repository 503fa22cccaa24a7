// The main frame's documents: opening, the merge into totals, the count of results, closing.
#include "console/shell/ui/frame/main_frame.h"

#include "common/datafile/make_tls.h"
#include "common/text/time_text.h"
#include "console/shell/ui/checklist/checklist_dlg.h"
#include "console/shell/ui/documents/console_document.h"
#include "console/shell/ui/documents/document_registry.h"
#include "console/shell/ui/frame/rst_search_dialog.h"
#include "console/shell/ui/panes/file_view.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace {

QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

} // namespace

void CMainFrame::connectDocuments()
{
    connect(m_documents.get(), &DocumentRegistry::DocumentOpened, this,
            [this](ConsoleDocument *) { onDocumentsChanged(nullptr); });
    connect(m_documents.get(), &DocumentRegistry::DocumentClosed, this,
            [this](ConsoleDocument *closing) { onDocumentsChanged(closing); });
    connect(m_documents.get(), &DocumentRegistry::DocumentSaved, this, &CMainFrame::RefreshFileViews);
    connect(m_documents.get(), &DocumentRegistry::RecentFilesChanged, this, &CMainFrame::fillRecentFiles);
}

void CMainFrame::OpenDocumentFile(const QString &path)
{
    m_documents->OpenDocumentFile(path);
}

bool CMainFrame::IsOpenDocument(const QString &path) const
{
    return m_documents->IsOpen(path);
}

void CMainFrame::RefreshFileViews()
{
    for (const PaneKind kind : {PaneKind::Ipt, PaneKind::Rst, PaneKind::Tls})
        Pane(kind).Refresh();
}

void CMainFrame::MergeInspectionFiles(MergeMode mode, const QStringList &selectedNames)
{
    const MergeChoice choice = ChooseMergeFiles(m_prompt, mode, selectedNames, GetNowString(true));
    if (choice.outcome != MergeChoice::Ready || !m_mergeRunner(choice.names, choice.totalsPath))
        return;
    openMergedTotals(choice.totalsPath);
    RefreshFileViews();
}

// A totals file open as a document was written anew behind it: its document reads it again.
void CMainFrame::openMergedTotals(const QString &path)
{
    if (m_documents->IsOpen(path))
        m_documents->ReloadIfOpen(path);
    else
        OpenDocumentFile(path);
}

bool CMainFrame::runMakeTls(const QStringList &names, const QString &totalsPath)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const MakeTlsResult result = MakeTls(
        names, totalsPath, m_prompt, [] { return false; }, [](const MakeTlsProgress &) {});
    QGuiApplication::restoreOverrideCursor();
    return result.outcome == MakeTlsResult::Outcome::Saved;
}

int CMainFrame::RstDocumentCount() const
{
    return rstDocumentsWithout(nullptr);
}

int CMainFrame::rstDocumentsWithout(const ConsoleDocument *leaving) const
{
    const QList<ConsoleDocument *> documents = m_documents->Documents();
    return static_cast<int>(
        std::count_if(documents.cbegin(), documents.cend(), [leaving](const ConsoleDocument *document) {
            return document != leaving && document->Type() == DocumentType::Rst;
        }));
}

void CMainFrame::SetRstSearchEnabler(std::function<void(bool enabled)> enabler)
{
    m_rstSearchEnabler = std::move(enabler);
    m_rstSearchEnabled = RstDocumentCount() > 0;
}

// closing: the document that is closing (it may still be listed), else null.
void CMainFrame::onDocumentsChanged(const ConsoleDocument *closing)
{
    const bool enabled = rstDocumentsWithout(closing) > 0;
    if (enabled != m_rstSearchEnabled) {
        m_rstSearchEnabled = enabled;
        if (m_rstSearchEnabler)
            m_rstSearchEnabler(enabled);
    }
    enableRstSearch();
    UpdateCommandStates();
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    if (!m_documents->CloseAll()) {
        event->ignore();
        return;
    }
    if (m_serverStop)
        m_serverStop();
    if (m_checklistDlg)
        m_checklistDlg->close();
    if (m_rstSearchDlg)
        m_rstSearchDlg->close();
    event->accept();
    Q_EMIT Closed();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    for (const QString &file : droppedFiles(event->mimeData()))
        OpenDocumentFile(file);
}
