/*
 * Walks a folder tree and has the fonts of each HWP or PDF document checked. The same callbacks
 * serve two passes: CountFiles first walks with m_counting set to size the progress step, then the
 * real walk reads documents, updates the run's counters and posts status. Both passes look at the
 * running flag at each entry.
 */
#include "agent/engine/fontscan/hwp_pdf_search.h"

#include "agent/engine/fontscan/font_scan_request.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/status_throttle.h"
#include "agent/engine/system/target_system.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isExcludedFolder(const QString &path, const QString &windowsFolder)
{
    // The first two tests match anywhere in the path, so "D:\WindowsOld" is left out as well. The
    // comparison catches the run's Windows folder in another spelling, such as "c:\windows".
    return path.contains(u"\\Windows"_s) || path.contains(u"\\Program Files"_s)
           || path.compare(windowsFolder, Qt::CaseInsensitive) == 0;
}

} // namespace

HwpPdfSearch::HwpPdfSearch(const FontScanContext &context) : DeepSearch(&context.system), m_context(context)
{
}

quint32 HwpPdfSearch::CountFiles(const QString &folder)
{
    m_counting = true;
    m_fileCount = 0;
    SetRoot(folder);
    SearchDir(folder);
    m_counting = false;
    // With 1000 files the step is 10, which gives 100 progress posts. With 40 files the division
    // gives 0, and the minimum of 1 keeps the modulo in OnFile from dividing by zero.
    m_progressStep = std::max<quint32>(m_fileCount / kProgressRange, 1);
    return kProgressRange;
}

bool HwpPdfSearch::StopWhenCleared()
{
    if (m_context.state.IsRunning())
        return false;
    StopWalk();
    return true;
}

bool HwpPdfSearch::OnFile(const FolderEntry &file)
{
    if (StopWhenCleared())
        return false;
    // Returns before the name is looked at, since the real walk also counts every file, document
    // or not.
    if (m_counting) {
        ++m_fileCount;
        return true;
    }
    ScanRunState &state = m_context.state;
    PostFileStatus(state, file.name);
    if (!file.name.contains(u".svn"_s))
        CheckDocument(file);
    const quint32 files = ++state.Counters().files;
    if (files % m_progressStep == 0)
        state.Post(kMsgProgress, 1, QString());
    return true;
}

bool HwpPdfSearch::OnDirectory(const FolderEntry &folder)
{
    if (StopWhenCleared())
        return false;
    ScanRunState &state = m_context.state;
    // Applies to both passes, so the count covers the same folders as the real walk.
    if (isExcludedFolder(folder.windowsPath, state.WindowsFolder()))
        return false;
    if (m_counting)
        return true;
    ++state.Counters().folders;
    PostFolderStatus(state, folder.windowsPath);
    return true;
}

void HwpPdfSearch::CheckDocument(const FolderEntry &file)
{
    RunCounters &counters = m_context.state.Counters();
    // HWP is tested first, so "a.hwp.pdf" is read as an HWP document only.
    if (IsHwpDocumentName(file.name)) {
        if (CheckHwpFonts(m_context, file, RowFolder()) == kDocumentHandled)
            ++counters.hwpDocuments;
        else
            ++m_unreadable;
    } else if (IsPdfDocumentName(file.name)) {
        // A PDF counts as examined even when it cannot be read.
        ++counters.pdfDocuments;
        if (CheckPdfFonts(m_context, file, RowFolder()) != kDocumentHandled)
            ++m_unreadable;
    }
}

// The folder of the file being walked, ending in a backslash.
QString HwpPdfSearch::RowFolder() const
{
    const QString &folder = CurrentFolder();
    // A drive root such as "D:\" already ends in a backslash and must not get a second one.
    return folder.endsWith(u'\\') ? folder : folder + u'\\';
}
