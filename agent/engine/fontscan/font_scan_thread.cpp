/*
 * Runs one document font search from its start record to its summary. Run loads the checklists,
 * opens the inspected system, fills the font map and searches one document or a folder tree, with
 * findings, counters and messages going through the shared ScanRunState. It ends in one of three
 * ways: EndRun and the summary for a completed or stopped run, EndRunWithError when something the
 * search needs is lacking, or EndAfterFailure when an exception breaks it off.
 */
#include "agent/engine/fontscan/font_scan_thread.h"

#include "agent/engine/fonts/font_map.h"
#include "agent/engine/fontscan/document_fonts.h"
#include "agent/engine/fontscan/hwp_pdf_search.h"
#include "agent/engine/scan/run_ending.h"
#include "agent/engine/scan/scan_context.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/scan_texts.h"
#include "agent/engine/system/current_target_system.h"
#include "common/log/history_log.h"
#include "common/net/data_file_guard.h"
#include "common/platform/debug_log.h"

namespace {

using namespace Qt::StringLiterals;

// The mode the history log and the summary give a document font search.
const ScanOptions kFontsOnly{.fontOnly = true};

// One run from its start record to its summary.
class FontScanRun
{
public:
    // Both references are kept, so state and request must outlive the run.
    FontScanRun(ScanRunState &state, const FontScanRequest &request) : m_state(state), m_request(request) {}

    void Run();
    // Ends a run that an exception broke off as a stopped one.
    void EndAfterFailure(const QString &what);

private:
    void Search(const FontScanContext &context);
    void SearchDocument(const FontScanContext &context);
    void SearchFolder(const FontScanContext &context);
    void EndRun();

    ScanRunState &m_state;
    const FontScanRequest &m_request;
    quint32 m_unreadable = 0;
    // Set once EndRun has posted its last message, so that a later exception, say from the
    // summary, does not make EndAfterFailure post the ending twice.
    bool m_walkEndPosted = false;
};

void FontScanRun::Run()
{
    m_state.ResetRunCounters();
    WriteHistoryLog(RunStartRecord(false, kFontsOnly));
    // Lives until Run returns, so it also covers saving the run file in EndRun.
    const InspectionRunGuard guard;
    // A run stopped before this point skips the search but still goes through EndRun and the
    // summary.
    if (m_state.IsRunning()) {
        m_state.Post(kMsgScanStarted, 0, m_state.IptPath());
        // This and the later error returns leave Run before EndRun, so they reach neither
        // SaveRunFile nor the summary below.
        if (!guard.IsBegun())
            return EndRunWithError(m_state, kDownloadRunningText);
        const ScanDataFiles files = LoadScanDataFiles();
        if (!files.checklist)
            return EndRunWithError(m_state, u"체크리스트 파일 오류"_s);
        // Without it every font would be reported as unlisted.
        if (!files.fontChecklist)
            return EndRunWithError(m_state, u"폰트 체크리스트 파일 오류"_s);
        QString systemError;
        const TargetSystem *system = GetTargetSystem(&systemError);
        if (!system)
            return EndRunWithError(m_state, u"점검할 시스템을 열 수 없습니다. "_s + systemError);
        FontMap fonts;
        fonts.Fill(*files.fontChecklist);
        // The temporary context lives until Search returns, which the folder walker needs because
        // it holds a reference to it.
        Search(FontScanContext{m_state, *system, fonts});
    }
    EndRun();
    ReportRunSummary(m_state, kFontsOnly,
                     m_unreadable > 0 ? u", 읽지 못한 문서 %1"_s.arg(m_unreadable) : QString());
}

void FontScanRun::Search(const FontScanContext &context)
{
    if (m_request.IsSingleFile())
        SearchDocument(context);
    else if (!m_request.folder.isEmpty())
        SearchFolder(context);
}

// The counters stay as they are: the summary counts the documents of a folder walk.
void FontScanRun::SearchDocument(const FontScanContext &context)
{
    m_state.Post(kMsgProgressRange, 1);
    const QString &path = m_request.file;
    const QString name = path.section(u'\\', -1);
    // A name that is neither HWP nor PDF would end as handled, but StartFontScan has already
    // refused such a request.
    int result = kDocumentHandled;
    if (IsHwpDocumentName(name))
        result = CheckHwpFonts(context, path);
    else if (IsPdfDocumentName(name))
        result = CheckPdfFonts(context, path);
    if (result != kDocumentHandled)
        ++m_unreadable;
}

void FontScanRun::SearchFolder(const FontScanContext &context)
{
    HwpPdfSearch walker(context);
    // Without a target the counting walk is left out and the progress step stays 1, so the search
    // walk posts a step after every file.
    if (m_state.Target()) {
        m_state.PostStatus(u"파일 개수 분석 중."_s);
        m_state.Post(kMsgProgressRange, walker.CountFiles(m_request.folder));
    }
    // The run may have been stopped during the counting walk.
    if (m_state.IsRunning())
        walker.Search(m_request.folder);
    // Added even after a stopped walk, so the summary covers the documents tried so far.
    m_unreadable += walker.UnreadableDocuments();
}

// The selective choice ends before the run's last messages: a window that starts the next run on
// them must not lose its new choice to this run.
void FontScanRun::EndRun()
{
    m_state.ClearSelective();
    // The running flag alone decides: still set means the findings are saved, cleared means the
    // run ends without a result.
    if (m_state.IsRunning())
        SaveRunFile(m_state);
    else
        m_state.Post(kMsgEndedWithoutResult);
    m_state.Post(kMsgWalkEnded);
    m_walkEndPosted = true;
}

void FontScanRun::EndAfterFailure(const QString &what)
{
    DebugLog(u"FONT SCAN FAIL : "_s + what + QLatin1Char('\n'));
    m_state.StopRun();
    m_state.ClearSelective();
    // When the exception came before EndRun finished, the listener still needs the ending
    // messages.
    if (!m_walkEndPosted) {
        m_state.Post(kMsgEndedWithoutResult);
        m_state.Post(kMsgWalkEnded);
    }
    ReportRunFailure(m_state, what);
}

} // namespace

void FontScanThread(ScanRunState &state, const FontScanRequest &request)
{
    FontScanRun run(state, request);
    RunCatchingFailures([&run] { run.Run(); }, [&run](const QString &what) { run.EndAfterFailure(what); });
}

bool StartFontScan(const QString &file, const QString &folder)
{
    FontScanRequest request{file, folder};
    if (!CheckFontScanRequest(request).isEmpty())
        return false;
    // The lambda owns the request because the run starts on another thread and refers to it until
    // the end.
    return GetScanRunState().Worker().Start(
        [request = std::move(request)] { FontScanThread(GetScanRunState(), request); });
}
