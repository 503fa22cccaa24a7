#pragma once

#include "agent/engine/system/folder_entry.h"
#include "agent/engine/system/walk_listing.h"

#include <QString>

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>
#include <vector>

class TargetSystem;

// Lists the folders of one depth-first walk ahead of it, on worker threads. Every listing it makes
// queues the folders in it for listing too, and the workers always take the queued folder that
// comes first in the walk's order, so that what they hold is what the walk needs next. They stop
// when the listings held ahead reach a budget of entries, and resume as the walk takes them.
// A folder the walk needs before a worker has reached it is listed on the walk's own thread.
//
// The walk's thread calls Root, Take, Child, Drop and Leave; the workers list, queue and free.
class FolderPrefetch
{
public:
    struct Folder;
    using FolderRef = std::shared_ptr<Folder>;
    // Whether an entry of a listing is a folder the walk may enter (its listing is worth making);
    // not asked for the files a listing keeps by name only.
    using IsEnterable = std::function<bool(const FolderEntry &)>;

    // system must outlive the object; threads 0 lists everything on the walk's thread; examined:
    // the files whose facts the walk reads (TargetSystem::ListWalkFolder).
    FolderPrefetch(const TargetSystem &system, IsEnterable isEnterable, int threads,
                   ExaminedFileTest examined = nullptr);
    // Stops the workers (each finishes the listing at hand) and frees what they hold.
    ~FolderPrefetch();
    FolderPrefetch(const FolderPrefetch &) = delete;
    FolderPrefetch &operator=(const FolderPrefetch &) = delete;

    // The folder the walk starts in.
    FolderRef Root(const QString &windowsPath);
    // The listing of folder (TargetSystem::ListFolder), waiting for a worker that is making it;
    // once for each folder. What ListFolder threw (on whichever thread) is thrown here.
    std::optional<WalkEntries> Take(const FolderRef &folder);
    // After Take: the folder of entry index of folder's listing; null when it is not enterable.
    FolderRef Child(const FolderRef &folder, qsizetype index) const;
    // The walk will not enter folder: nothing below it is listed any more and what is held of it
    // is freed.
    void Drop(const FolderRef &folder);
    // The walk is done with folder and its listing entries: Drop, and the worker that made the
    // listing frees the entries and the folders in it (freeing them is a large part of the walk's
    // own work, and memory is freed fastest by the thread that allocated it).
    void Leave(const FolderRef &folder, WalkEntries entries);

private:
    struct AfterUnlock;
    struct Discard;
    struct LaterInWalk
    {
        bool operator()(const FolderRef &a, const FolderRef &b) const;
    };

    // A listing with the folders it holds, ready to be queued.
    struct Listing
    {
        std::optional<WalkEntries> entries;
        std::shared_ptr<const OpenHostFolder> folder; // what its folders are opened relative to
        std::exception_ptr failure;
        std::vector<FolderRef> children; // by entry index; null for entries that are not enterable
    };

    void work(size_t worker);
    // Whether a waiting worker has something to do; with the lock held.
    bool hasWorkLocked(size_t worker) const;
    // Whether the folder the walk waits for is listed; with the lock held.
    bool isAwaitedListedLocked() const;
    // Lists folder and prepares its enterable folders; without the lock.
    Listing list(const Folder &folder) const;
    // Stores a listing made for folder and queues its folders; with the lock held.
    // lister: the worker that made the listing, kWalkThread for the walk's own thread.
    void storeLocked(const FolderRef &folder, Listing listing, size_t lister, AfterUnlock &after);
    void dropLocked(Folder &folder, AfterUnlock &after);
    // Takes folder's listing off the budget.
    void releaseLocked(Folder &folder, AfterUnlock &after);
    // Without the lock.
    void wake(const AfterUnlock &after);

    const TargetSystem &m_system;
    IsEnterable m_isEnterable;
    ExaminedFileTest m_examined;
    std::mutex m_mutex;
    std::condition_variable m_workAvailable;
    std::condition_variable m_listingDone;
    std::priority_queue<FolderRef, std::vector<FolderRef>, LaterInWalk> m_queue;
    qsizetype m_heldEntries = 0;
    bool m_full = false;               // the workers wait until the walk has taken some of what they hold
    const Folder *m_awaited = nullptr; // the folder the walk waits for
    std::vector<bool> m_workerIdle;    // by worker: waiting for work
    bool m_stopping = false;
    // The number of workers, fixed before the first starts: the workers read it while the vector
    // of their threads is still being filled.
    const size_t m_workerCount;
    // What the walk is done with, by the worker that made it: memory freed on another thread than
    // the one that allocated it waits for the allocator's lock of that thread's arena.
    std::vector<std::vector<Discard>> m_discarded;
    std::vector<std::thread> m_workers;
};
