#pragma once

#include "console/shell/core/document_types.h"
#include "console/shell/core/recent_file_list.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class ConsoleDocument;
class QMdiArea;
class QMdiSubWindow;
class UserPrompt;

// Told when a file names no document type the console opens; %1 is the path.
inline const QString kUnknownDocumentTypeMessage = QStringLiteral("열 수 없는 파일 형식입니다.\n%1");
// The QSettings key of the recent files, a list of paths, the most recent first.
inline const QString kRecentFilesSetting = QStringLiteral("RecentFileList");

// The console's document types and its open documents, each in a sub-window of the frame's MDI
// area: opens a file as the document of its extension (an open file is brought forward instead),
// makes new documents, keeps the four recent files, and closes documents with their own questions.
// GUI thread.
class DocumentRegistry : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<ConsoleDocument>()>;

    DocumentRegistry(QMdiArea &area, UserPrompt &prompt, QObject *parent = nullptr);
    ~DocumentRegistry() override;

    // The document of type comes from factory. A type without a factory opens no file.
    void RegisterType(DocumentType type, Factory factory);
    bool HasType(DocumentType type) const;

    // Opens path as the document of its extension, or brings its open document forward. Null when
    // the extension names no registered type or the document cannot read the file (it told why).
    ConsoleDocument *OpenDocumentFile(const QString &path);
    // Opens path again when it is open (a file written anew behind its document); else nothing.
    void ReloadIfOpen(const QString &path);
    // Shows document, made elsewhere (a result made from totals), as a new sub-window.
    ConsoleDocument *AddDocument(std::unique_ptr<ConsoleDocument> document);
    // A new, empty document of type; null when type has no factory.
    ConsoleDocument *NewDocument(DocumentType type);

    // The open documents, in the order they were opened.
    QList<ConsoleDocument *> Documents() const;
    // The document of the area's current sub-window (QMdiArea::currentSubWindow); null when there
    // is none or its document is closing.
    ConsoleDocument *CurrentDocument() const;
    // True when a document is open on path (compared as absolute, clean paths).
    bool IsOpen(const QString &path) const;
    // Closes document after its CanClose; false when it stays open.
    bool Close(ConsoleDocument *document);
    // Closes every document, asking each; repeats over what is left until no document is open or
    // one refuses. True when none is left.
    bool CloseAll();

    const RecentFileList &RecentFiles() const { return m_recent; }

Q_SIGNALS:
    void DocumentOpened(ConsoleDocument *document);
    void DocumentClosed(ConsoleDocument *document);
    // A document wrote its file.
    void DocumentSaved(const QString &path);
    void RecentFilesChanged();

private:
    struct OpenDocument
    {
        ConsoleDocument *document; // a child of the registry, deleted later once closed
        QPointer<QMdiSubWindow> window;
    };

    ConsoleDocument *show(std::unique_ptr<ConsoleDocument> document);
    // Takes document out without asking it: its window closes, the document is deleted later.
    void forget(ConsoleDocument *document);
    std::vector<OpenDocument>::const_iterator find(const ConsoleDocument *document) const;
    ConsoleDocument *documentAt(const QString &path) const;
    std::unique_ptr<ConsoleDocument> openFile(const QString &path);
    void addRecentFile(const QString &path);
    void showTitle(const ConsoleDocument &document, QMdiSubWindow &window);

    QMdiArea &m_area;
    UserPrompt &m_prompt;
    std::map<DocumentType, Factory> m_factories;
    std::vector<OpenDocument> m_documents;
    RecentFileList m_recent;
};
