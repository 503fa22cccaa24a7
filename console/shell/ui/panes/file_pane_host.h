#pragma once

#include "console/shell/core/pane_merge.h"

#include <QString>
#include <QStringList>

class UserPrompt;

// What a file pane asks of the main frame: the prompt, the documents, and the merge of inspection
// files. GUI thread.
class FilePaneHost
{
public:
    virtual ~FilePaneHost() = default;

    virtual UserPrompt &Prompt() = 0;
    // Opens path as a document of the console, or brings its open document forward; a file that
    // cannot be opened is told by its document.
    virtual void OpenDocumentFile(const QString &path) = 0;
    // True when path is open as a document.
    virtual bool IsOpenDocument(const QString &path) const = 0;
    // The merge of the IPT pane: selectedNames for MergeMode::Selection, every inspection file of
    // the IPT folder for MergeMode::AllFiles.
    virtual void MergeInspectionFiles(MergeMode mode, const QStringList &selectedNames) = 0;
};
