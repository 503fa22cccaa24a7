#pragma once

#include "agent/engine/fontscan/document_fonts.h"
#include "agent/engine/walk/deep_search.h"

#include <QtGlobal>

// The walk of one folder for the document font search. Folders whose path holds "\Windows" or
// "\Program Files" (case-sensitive), and the run's Windows folder in any case, are not entered.
// Every file is counted; a name holding ".hwp"/".HWP" is read as an HWP document, else one
// holding ".pdf"/".PDF" as a PDF document, except names holding ".svn". A cleared running flag
// ends the walk (and the counting walk) at the next file or folder.
class HwpPdfSearch : public nsHWP::DeepSearch
{
public:
    static constexpr quint32 kProgressRange = 100;

    // context must outlive the walker.
    explicit HwpPdfSearch(const FontScanContext &context);

    // Walks folder once only to count its files, so that the walk that follows posts one progress
    // step per kProgressRange-th part of them (at least one file per step). Returns kProgressRange.
    quint32 CountFiles(const QString &folder);

    // Files per progress step: 1 until CountFiles has counted.
    quint32 ProgressStep() const { return m_progressStep; }
    // Documents that could not be read (HWP documents are then not counted, PDF documents are).
    quint32 UnreadableDocuments() const { return m_unreadable; }

    // While counting: counts the file. Otherwise posts its name as status (kMsgProgress, step 0)
    // at most every 3000 ms, reads it when it is a document, counts it in the run (and the
    // document as HWP or PDF when it was handled), and posts a progress step at every
    // ProgressStep-th file.
    bool OnFile(const FolderEntry &file) override;
    // Outside the counting walk, counts the folder and posts its path as status at most every
    // 2000 ms.
    bool OnDirectory(const FolderEntry &folder) override;

private:
    bool StopWhenCleared();
    void CheckDocument(const FolderEntry &file);
    QString RowFolder() const;

    const FontScanContext &m_context;
    bool m_counting = false;
    quint32 m_fileCount = 0;
    quint32 m_progressStep = 1;
    quint32 m_unreadable = 0;
};
