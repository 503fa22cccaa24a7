#pragma once

#include "agent/engine/scan/finding_duplicates.h"
#include "agent/engine/scan/scan_worker.h"

#include <QMap>
#include <QString>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <optional>

class CFileIPT;
class QObject;

// The drive letters chosen for a run: one letter per entry up to the first NUL. All entries may be
// letters; nothing past the block is read.
inline constexpr qsizetype kDriveBlockSize = 32;
using DriveBlock = std::array<char16_t, kDriveBlockSize>;

// The run options of the settings.
struct ScanOptions
{
    bool precise = false;        // every file of the drive walk is examined, not only ".exe" files
    bool fontSearch = false;     // the font folders are searched too
    bool fontOnly = false;       // only fonts are searched
    bool skipDuplicates = false; // a finding equal to an existing row is not added again
    bool hashCompare = false;    // files are hashed and the user checklist is matched by hash
};

// What the walkers count in one run.
struct RunCounters
{
    quint32 hwpDocuments = 0;
    quint32 pdfDocuments = 0;
    quint32 folders = 0; // folders entered
    quint32 files = 0;   // files passed to a walker
};

// ScanClock values of one run: its start and end, and the last status text posted for a folder
// and for a file (the walkers throttle them).
struct RunClocks
{
    qint64 start = 0;
    qint64 end = 0;
    qint64 folderStatus = 0;
    qint64 fileStatus = 0;
};

// Milliseconds of a monotonic clock, read coarsely (to a few milliseconds): it is read for every
// file a walk passes.
qint64 ScanClock();

// The state of one inspection run, shared by the main window and the worker thread. The window's
// thread fills it before it starts the worker and afterwards only stops the run; the worker reads
// the options and writes the counters, clocks, error text and the end of the selective choice.
// There are no locks: the thread start orders the writes before it, and the two flags that both
// threads touch are atomic.
class ScanRunState
{
public:
    ScanRunState();

    // Prepares a run; refused (false, nothing changed) while the worker of the previous run has
    // not returned. Otherwise stores target (the receiver of the messages; null posts none) in
    // every case. The rest is checked first and stored only when all of it is valid: the inspection
    // file (not owned; it must outlive the run), the drive block (copied), a non-empty IPT path and
    // an absolute windowsFolder ("C:\Windows"), from which the "Documents and Settings" folder of
    // its drive is derived. Then the run counts as running. False, and nothing else changed, when
    // any of them is missing or invalid (a drive entry before the first NUL that is no letter A-Z).
    bool InitScan(QObject *target, CFileIPT *file, const ScanOptions &options, const DriveBlock *drives,
                  const QString &iptPath, const QString &windowsFolder);
    // Sets the selective flag and replaces the chosen rights holders (DISP_COMPANY -> 1 when chosen).
    // Refused (false, nothing changed) while the worker of the previous run has not returned.
    bool SetSelectedCompanies(bool selective, const QMap<QString, int> &chosen);

    QObject *Target() const { return m_target; }
    CFileIPT *File() const { return m_file; }
    const ScanOptions &Options() const { return m_options; }
    // The chosen drive letters, at most kDriveBlockSize.
    const QString &DriveLetters() const { return m_driveLetters; }
    const QString &IptPath() const { return m_iptPath; }
    const QString &WindowsFolder() const { return m_windowsFolder; }
    const QString &DocumentsAndSettingsFolder() const { return m_documentsAndSettingsFolder; }

    // Any thread: the run may go on while true; StopRun ends it at the next file or entry.
    bool IsRunning() const { return m_running.load(); }
    void StopRun() { m_running.store(false); }

    bool IsSelective() const { return m_selective.load(); }
    // The worker's end of a run: the choice of holders stays, the flag does not.
    void ClearSelective() { m_selective.store(false); }
    // True when holder is chosen; a holder absent from the choice is not, and asking never adds it.
    bool IsSelectedCompany(const QString &holder) const;
    const QMap<QString, int> &SelectedCompanies() const { return m_selectedCompanies; }

    // Worker: zeroes the counters and sets every clock to now, the start clock last.
    void ResetRunCounters();
    RunCounters &Counters() { return m_counters; }
    const RunCounters &Counters() const { return m_counters; }
    RunClocks &Clocks() { return m_clocks; }
    const RunClocks &Clocks() const { return m_clocks; }

    // The text of the last checklist error; rewritten only by the next one.
    const QString &ErrorText() const { return m_errorText; }
    void SetErrorText(const QString &text) { m_errorText = text; }

    // The thread that runs the inspections of this state.
    ScanWorker &Worker() { return m_worker; }
    bool IsWorkerActive() const { return m_worker.IsActive(); }

    // Any thread: posts a message to the target. Without a target nothing is made or posted.
    void Post(int message, qint64 param = 0, const QString &text = QString()) const;
    // An InspectEventStatus with text.
    void PostStatus(const QString &text) const;
    // An InspectEventFinding of row and sha1.
    void PostFinding(const FindingRow &row, const std::optional<QString> &sha1) const;

    // The worker's duplicate tests over the inspection file's findings.
    FindingDuplicates &Duplicates() { return m_duplicates; }

private:
    QObject *m_target = nullptr;
    CFileIPT *m_file = nullptr;
    ScanOptions m_options;
    std::atomic<bool> m_running = false;
    QString m_driveLetters;
    QString m_iptPath;
    QString m_windowsFolder;
    QString m_documentsAndSettingsFolder;
    std::atomic<bool> m_selective = false;
    QMap<QString, int> m_selectedCompanies;
    QString m_errorText;
    RunCounters m_counters;
    RunClocks m_clocks;
    FindingDuplicates m_duplicates;
    ScanWorker m_worker;
};

// The process-wide run state, made on first use and kept for the program's lifetime.
ScanRunState &GetScanRunState();

// InitScan and SetSelectedCompanies of the process-wide run state.
bool InitScan(QObject *target, CFileIPT *file, const ScanOptions &options, const DriveBlock *drives,
              const QString &iptPath, const QString &windowsFolder);
bool SetSelectedCompanies(bool selective, const QMap<QString, int> &chosen);
