#pragma once

#include "agent/engine/system/folder_entry.h"
#include "agent/engine/system/walk_listing.h"

#include <QString>

#include <atomic>

class TargetSystem;

namespace nsHWP {

// True for an entry that a walk passes over: one with the system, temporary or compressed
// attribute, and a linked folder (a reparse point).
bool IsPassedOver(const FolderEntry &entry);

// Walks a folder tree of the inspected system (Windows paths, TargetSystem::ListFolder) and hands
// every file and folder to a derived class, depth first: each folder's entries in listing order
// (by name without regard to case), a folder's whole subtree before its next sibling.
//
// Passed over without a call: the entries of IsPassedOver (the listing already drops links that
// lead out of the inspected system or to a folder above them). A folder that cannot be listed
// gives no entries.
//
// The walk keeps its own stack of open folders: no depth limit, one listing per open level. Four
// worker threads (none when the process may use only one core) list the folders it is about to
// reach ahead of it (TargetSystem::ListFolder, which is thread-safe), so a folder that OnDirectory
// refuses may have been listed, never handed out.
// OnFile and OnDirectory are called on the thread that walks, in the order above; what ListFolder
// throws comes out of SearchDir there. StopWalk may be called from any thread.
class DeepSearch
{
public:
    // Walks the folders of system, which must outlive the walker; nullptr: the process-wide
    // inspected system (GetTargetSystem) at the time of each walk (no walk when there is none).
    explicit DeepSearch(const TargetSystem *system = nullptr);
    virtual ~DeepSearch() = default;
    DeepSearch(const DeepSearch &) = delete;
    DeepSearch &operator=(const DeepSearch &) = delete;

    // Stores folder as the root and walks it with SearchDir.
    void Search(const QString &folder);

    // Walks folder (a Windows path, "C:\" or "C:\Windows\Fonts") without touching the root; the
    // folder itself is not handed to OnDirectory. Clears an earlier StopWalk first.
    void SearchDir(const QString &folder);

    // The folder given to Search (or SetRoot).
    const QString &Root() const { return m_root; }
    void SetRoot(const QString &folder) { m_root = folder; }

    // Ends the whole walk: once the current OnFile/OnDirectory returns, nothing more is handed
    // out and SearchDir returns. Any thread.
    void StopWalk() { m_stopped.store(true, std::memory_order_relaxed); }
    bool IsWalkStopped() const { return m_stopped.load(std::memory_order_relaxed); }

    // One file of the walk. file.name is its own name, file.windowsPath its full Windows path
    // (the walked folder's spelling + "\" + name), file.hostPath where to read it (a regular
    // file), plus attributes, size and times. Return false to end the enumeration of the
    // current folder at once: the walk goes on with the next entry of the parent folder.
    virtual bool OnFile(const FolderEntry &file) = 0;

    // One folder of the walk, before any of its entries; the fields as for OnFile (size 0).
    // Return true to walk it (its subtree comes before the next entry of this folder).
    virtual bool OnDirectory(const FolderEntry &folder) = 0;

protected:
    // During OnFile/OnDirectory: the Windows path of the folder whose entries are handed out.
    const QString &CurrentFolder() const { return m_currentFolder; }

    // The files whose facts OnFile reads (nullptr, the default: every file). A file that test
    // refuses is handed on with its name and the attributes that decide whether it is passed over
    // only: no paths, size, times nor read-only; folders then carry no times.
    void SetExaminedFiles(ExaminedFileTest test) { m_examined = test; }

private:
    const TargetSystem *m_system;
    ExaminedFileTest m_examined = nullptr;
    QString m_root;
    QString m_currentFolder;
    std::atomic<bool> m_stopped = false;
};

} // namespace nsHWP
