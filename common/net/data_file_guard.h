#pragma once

// Keeps the data-file download and an inspection apart: an inspection reads the data files of the
// program folder while it runs, so none of them may be replaced then. The inspection worker holds
// BeginInspectionRun for its whole run (the flag is not counted: nobody else calls it); the
// download asks BeginDataFileDownload first. All functions are thread-safe.

// False (and nothing is begun) while a download runs.
bool BeginInspectionRun();
void EndInspectionRun();
bool IsInspectionRunning();

// False (and nothing is begun) while an inspection or another download runs.
bool BeginDataFileDownload();
void EndDataFileDownload();

// Calls Begin on construction and, when it succeeded (IsBegun), End on destruction.
template <bool (*Begin)(), void (*End)()> class ScopedDataFileHold
{
public:
    ScopedDataFileHold() : m_begun(Begin()) {}
    ~ScopedDataFileHold()
    {
        if (m_begun)
            End();
    }
    ScopedDataFileHold(const ScopedDataFileHold &) = delete;
    ScopedDataFileHold &operator=(const ScopedDataFileHold &) = delete;

    bool IsBegun() const { return m_begun; }

private:
    bool m_begun;
};

// Holds BeginInspectionRun for its lifetime; IsBegun() is false while a download runs.
using InspectionRunGuard = ScopedDataFileHold<BeginInspectionRun, EndInspectionRun>;
// Holds BeginDataFileDownload for its lifetime; IsBegun() is false while an inspection or another
// download runs.
using DataFileDownloadGuard = ScopedDataFileHold<BeginDataFileDownload, EndDataFileDownload>;
