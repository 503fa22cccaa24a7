/*
 * Keeps the list of open documents and pairs each with its sub-window. Files come in through
 * openFile, which picks a factory by type, and every document, read or new, reaches the screen
 * through show. Closing runs the other way: Close asks the document, then forget drops the record,
 * releases the window and schedules the document's deletion. A window's own close button enters at
 * the same Close, so both routes ask the same questions. A document counts as open exactly while
 * it has a record in m_documents.
 */
#include "console/shell/ui/documents/document_registry.h"

#include "common/prompt/user_prompt.h"
#include "console/shell/ui/documents/console_document.h"
#include "console/shell/ui/documents/document_sub_window.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QSettings>

#include <algorithm>

namespace {

// Paths of open documents are compared in this form.
QString comparablePath(const QString &path)
{
    // Makes relative paths absolute and folds "." and "..": "/data/old/../a.ipt" becomes
    // "/data/a.ipt". Letter case is kept and links are not resolved, so such variants count as
    // different files.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

DocumentRegistry::DocumentRegistry(QMdiArea &area, UserPrompt &prompt, QObject *parent)
    : QObject(parent),
      m_area(area),
      m_prompt(prompt),
      m_recent(QSettings().value(kRecentFilesSetting).toStringList())
{
}

DocumentRegistry::~DocumentRegistry()
{
    // The views go before the documents they show.
    for (const OpenDocument &open : m_documents) {
        // The guarded pointer is null when the window is already gone, and deleting null does
        // nothing.
        delete open.window.data();
        delete open.document;
    }
}

void DocumentRegistry::RegisterType(DocumentType type, Factory factory)
{
    m_factories[type] = std::move(factory);
}

bool DocumentRegistry::HasType(DocumentType type) const
{
    return m_factories.count(type) > 0;
}

ConsoleDocument *DocumentRegistry::OpenDocumentFile(const QString &path)
{
    if (ConsoleDocument *open = documentAt(path)) {
        if (QMdiSubWindow *window = find(open)->window) {
            if (window->isMinimized())
                window->showNormal();
            m_area.setActiveSubWindow(window);
        }
        return open;
    }
    // Read before the recent list is touched, so a file that fails to open is not added to it.
    std::unique_ptr<ConsoleDocument> document = openFile(path);
    if (!document)
        return nullptr;
    addRecentFile(comparablePath(path));
    return show(std::move(document));
}

// The file is read into a second document first; if that fails, the open one stays as it was. The
// old document is dropped through forget, without CanClose, so it asks nothing about unsaved
// changes.
void DocumentRegistry::ReloadIfOpen(const QString &path)
{
    ConsoleDocument *open = documentAt(path);
    if (!open)
        return;
    std::unique_ptr<ConsoleDocument> document = openFile(path);
    if (!document)
        return;
    forget(open);
    show(std::move(document));
}

ConsoleDocument *DocumentRegistry::AddDocument(std::unique_ptr<ConsoleDocument> document)
{
    return document ? show(std::move(document)) : nullptr;
}

ConsoleDocument *DocumentRegistry::NewDocument(DocumentType type)
{
    const auto factory = m_factories.find(type);
    return factory == m_factories.end() ? nullptr : AddDocument(factory->second());
}

QList<ConsoleDocument *> DocumentRegistry::Documents() const
{
    QList<ConsoleDocument *> documents;
    for (const OpenDocument &open : m_documents)
        documents.append(open.document);
    return documents;
}

ConsoleDocument *DocumentRegistry::CurrentDocument() const
{
    const QMdiSubWindow *current = m_area.currentSubWindow();
    const auto open =
        std::find_if(m_documents.cbegin(), m_documents.cend(),
                     [current](const OpenDocument &document) { return document.window == current; });
    // The null test matters: a record whose window has been deleted would otherwise match an area
    // that has no current window.
    return current && open != m_documents.cend() ? open->document : nullptr;
}

bool DocumentRegistry::IsOpen(const QString &path) const
{
    return documentAt(path) != nullptr;
}

// A pointer without a record is refused before it is dereferenced, so a repeated call on a closed
// document returns false.
bool DocumentRegistry::Close(ConsoleDocument *document)
{
    if (find(document) == m_documents.cend())
        return false;
    if (!document->CanClose(m_prompt))
        return false;
    // Its question may have closed it already (a first save that reopens the file); forget then
    // finds nothing to do.
    forget(document);
    return true;
}

bool DocumentRegistry::CloseAll()
{
    while (!m_documents.empty()) {
        QList<QPointer<ConsoleDocument>> snapshot;
        for (const OpenDocument &open : m_documents)
            snapshot.append(open.document);
        // Works on a snapshot because Close changes m_documents. A closed document lives on until
        // its deferred deletion, so a non-null pointer alone does not prove it is open; find does.
        for (const QPointer<ConsoleDocument> &document : std::as_const(snapshot)) {
            // One closed by an earlier close of this pass is left alone; one it opened waits
            // for the next pass.
            if (document && find(document) != m_documents.cend() && !Close(document))
                return false;
        }
    }
    return true;
}

ConsoleDocument *DocumentRegistry::show(std::unique_ptr<ConsoleDocument> owned)
{
    // Ownership passes from the unique_ptr to the registry as QObject parent.
    ConsoleDocument *document = owned.release();
    document->setParent(this);
    auto *window = new DocumentSubWindow([this, document] { Close(document); });
    window->setObjectName(QString::number(DocumentTypeInfoOf(document->Type()).templateId));
    window->setWidget(document->CreateView(window));
    m_area.addSubWindow(window);
    // Recorded before the signals are connected and DocumentOpened is emitted, so a listener
    // already finds the document in Documents().
    m_documents.push_back({document, window});
    // The window is the connection's context, so a title change after the window is deleted no
    // longer reaches this lambda.
    connect(document, &ConsoleDocument::TitleChanged, window,
            [this, document, window] { showTitle(*document, *window); });
    connect(document, &ConsoleDocument::Saved, this, [this](const QString &path) {
        addRecentFile(path);
        Q_EMIT DocumentSaved(path);
    });
    showTitle(*document, *window);
    window->show();
    m_area.setActiveSubWindow(window);
    Q_EMIT DocumentOpened(document);
    return document;
}

void DocumentRegistry::forget(ConsoleDocument *document)
{
    const auto open = find(document);
    if (open == m_documents.cend())
        return;
    // Copied out first, because erase invalidates the iterator.
    const QPointer<QMdiSubWindow> window = open->window;
    m_documents.erase(open);
    if (auto *subWindow = qobject_cast<DocumentSubWindow *>(window.data())) {
        // Release must precede close: an unreleased window would send its request back to Close,
        // which finds no record any more, and the window would ignore the event and stay.
        subWindow->Release();
        subWindow->close();
    }
    Q_EMIT DocumentClosed(document);
    // Deferred, because the call may come from inside one of the document's own functions, and
    // listeners of DocumentClosed still receive a live pointer.
    document->deleteLater();
}

std::vector<DocumentRegistry::OpenDocument>::const_iterator DocumentRegistry::find(
    const ConsoleDocument *document) const
{
    return std::find_if(m_documents.cbegin(), m_documents.cend(),
                        [document](const OpenDocument &open) { return open.document == document; });
}

ConsoleDocument *DocumentRegistry::documentAt(const QString &path) const
{
    const QString wanted = comparablePath(path);
    // Never-saved documents have an empty path, which would otherwise be made absolute and match
    // the working directory.
    for (const OpenDocument &open : m_documents)
        if (!open.document->Path().isEmpty() && comparablePath(open.document->Path()) == wanted)
            return open.document;
    return nullptr;
}

std::unique_ptr<ConsoleDocument> DocumentRegistry::openFile(const QString &path)
{
    // An unknown extension and a known type without a factory both end at the same message.
    const std::optional<DocumentType> type = DocumentTypeOfPath(path);
    const auto factory = type ? m_factories.find(*type) : m_factories.end();
    if (factory == m_factories.end()) {
        m_prompt.ShowMessage(kUnknownDocumentTypeMessage.arg(path));
        return nullptr;
    }
    std::unique_ptr<ConsoleDocument> document = factory->second();
    if (!document->Open(path, m_prompt))
        return nullptr;
    return document;
}

void DocumentRegistry::addRecentFile(const QString &path)
{
    m_recent.Add(path);
    QSettings().setValue(kRecentFilesSetting, m_recent.Files());
    Q_EMIT RecentFilesChanged();
}

void DocumentRegistry::showTitle(const ConsoleDocument &document, QMdiSubWindow &window)
{
    // Qt shows "[*]" as an asterisk while the window is marked modified and hides it otherwise.
    window.setWindowTitle(document.Title() + QStringLiteral("[*]"));
    window.setWindowModified(document.IsModified());
}
