/*
 * Holds what an inspection run shares between the window and the worker, and turns the worker's
 * reports into events for the target. The window calls SetSelectedCompanies and InitScan while no
 * worker is active, then starts the thread; from there on the worker uses the plain fields, and
 * the atomic flags carry what both sides may change. The free functions at the end forward to the
 * process-wide state.
 */
#include "agent/engine/scan/scan_run_state.h"

#include "agent/engine/scan/inspect_event_finding.h"
#include "agent/engine/scan/inspect_event_status.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/system/windows_path.h"
#include "common/datafile/lookup_map.h"

#include <QCoreApplication>

#include <optional>

#include <time.h>

namespace {

// The letters of the block up to its first NUL; nullopt when one of them is no letter.
std::optional<QString> ReadDriveLetters(const DriveBlock &block)
{
    // {'C', 'D', 0, ...} gives "CD". A block that begins with NUL gives an empty text, which is
    // valid and leaves no drive to walk; a full block of 32 letters ends with the loop.
    QString letters;
    for (const char16_t c : block) {
        if (c == 0)
            break;
        if (!IsDriveLetter(c))
            return std::nullopt;
        letters.append(QChar(c));
    }
    return letters;
}

} // namespace

qint64 ScanClock()
{
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    // 5 s and 250,000,000 ns give 5250; widening before the multiplication keeps it in 64 bits.
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

ScanRunState::ScanRunState()
{
    ResetRunCounters();
}

bool ScanRunState::InitScan(QObject *target, CFileIPT *file, const ScanOptions &options,
                            const DriveBlock *drives, const QString &iptPath, const QString &windowsFolder)
{
    if (m_worker.IsActive())
        return false;
    // Stored ahead of the checks, so posts after a call that fails them still reach the new
    // target.
    m_target = target;
    if (!file || !drives || iptPath.isEmpty() || !IsAbsoluteWindowsPath(windowsFolder))
        return false;
    // Read into a local first: a bad letter must leave the previous run's letters untouched.
    std::optional<QString> letters = ReadDriveLetters(*drives);
    if (!letters)
        return false;

    m_file = file;
    m_options = options;
    m_driveLetters = std::move(*letters);
    m_iptPath = iptPath;
    m_windowsFolder = windowsFolder;
    // The folder of old Windows versions on the same drive: "C:\Documents and Settings".
    m_documentsAndSettingsFolder = windowsFolder.left(3) + QLatin1StringView("Documents and Settings");
    // Set last, once the fields the worker reads are in place.
    m_running.store(true);
    return true;
}

bool ScanRunState::SetSelectedCompanies(bool selective, const QMap<QString, int> &chosen)
{
    if (m_worker.IsActive())
        return false;
    m_selective.store(selective);
    m_selectedCompanies = chosen;
    return true;
}

bool ScanRunState::IsSelectedCompany(const QString &holder) const
{
    return IsChosenHolder(m_selectedCompanies, holder);
}

void ScanRunState::ResetRunCounters()
{
    m_counters = RunCounters();
    const qint64 now = ScanClock();
    m_clocks.end = now;
    m_clocks.folderStatus = now;
    m_clocks.fileStatus = now;
    m_clocks.start = ScanClock();
}

void ScanRunState::Post(int message, qint64 param, const QString &text) const
{
    // postEvent takes ownership of the event, so it must be on the heap and is not deleted here.
    if (m_target)
        QCoreApplication::postEvent(m_target, new InspectEvent(message, param, text));
}

void ScanRunState::PostStatus(const QString &text) const
{
    if (m_target)
        QCoreApplication::postEvent(m_target, new InspectEventStatus(text));
}

void ScanRunState::PostFinding(const FindingRow &row, const std::optional<QString> &sha1) const
{
    if (m_target)
        QCoreApplication::postEvent(m_target, new InspectEventFinding(row, sha1));
}

ScanRunState &GetScanRunState()
{
    static ScanRunState state;
    return state;
}

bool InitScan(QObject *target, CFileIPT *file, const ScanOptions &options, const DriveBlock *drives,
              const QString &iptPath, const QString &windowsFolder)
{
    return GetScanRunState().InitScan(target, file, options, drives, iptPath, windowsFolder);
}

bool SetSelectedCompanies(bool selective, const QMap<QString, int> &chosen)
{
    return GetScanRunState().SetSelectedCompanies(selective, chosen);
}
