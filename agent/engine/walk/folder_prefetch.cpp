#include "agent/engine/walk/folder_prefetch.h"

#include "agent/engine/system/target_system.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Entries of listings that the workers may hold before the walk takes them; once they reach it,
// they wait until the walk has taken a quarter of them (waking them costs the walk's thread).
constexpr qsizetype kHeldEntriesBudget = 50000;
constexpr qsizetype kResumeBelow = kHeldEntriesBudget / 4 * 3;
// The walk takes listings much faster than the workers make them: once it waits, it is woken when
// this many entries are held ahead of it (or the workers run out of work), not for every folder.
constexpr qsizetype kWakeWalkAtHeld = kHeldEntriesBudget / 10;
// Listings the walk is done with that a worker frees in one go.
constexpr size_t kDiscardBatch = 64;
// The lister of a listing made on the walk's own thread.
constexpr size_t kWalkThread = SIZE_MAX;
// Tries for the lock before a thread sleeps on it: it is held for moments only, and sleeping on it
// costs two context switches.
constexpr int kLockSpins = 200;

void pauseSpin()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// lock.lock(), spinning briefly first.
void lockSoon(std::unique_lock<std::mutex> &lock)
{
    for (int attempt = 0; attempt < kLockSpins; ++attempt) {
        if (lock.try_lock())
            return;
        pauseSpin();
    }
    lock.lock();
}

std::unique_lock<std::mutex> lockSoon(std::mutex &mutex)
{
    std::unique_lock lock(mutex, std::defer_lock);
    lockSoon(lock);
    return lock;
}

} // namespace

struct FolderPrefetch::Folder
{
    enum class State { Queued, Listing, Listed, Taken, Dropped };

    QString windowsPath;
    QString name;                                 // its stored name in the parent's listing
    std::shared_ptr<const OpenHostFolder> parent; // until it is listed: the parent's open folder
    std::vector<qsizetype> walkOrder;             // entry indices from the root: depth-first order
    State state = State::Queued;
    std::optional<WalkEntries> entries;
    bool held = false;               // entries count against the budget
    size_t lister = kWalkThread;     // the worker that made the listing
    bool dropped = false;            // the walk will not take it
    std::exception_ptr failure;      // what ListFolder threw
    std::vector<FolderRef> children; // by entry index; null for entries that are not enterable
};

// What to do once the lock is released: whom to wake (a waiter woken under the lock would wait for
// it) and what to free (freeing under it would keep the others waiting). It frees when destroyed,
// so it is declared before the lock.
struct FolderPrefetch::AfterUnlock
{
    size_t workers = 0;
    bool allWorkers = false;
    bool walk = false;
    std::vector<std::optional<WalkEntries>> entries;
    std::vector<FolderRef> folders;
    std::vector<std::shared_ptr<const OpenHostFolder>> openFolders;
};

// A listing the walk is done with and its folders, made by one worker, which frees them.
struct FolderPrefetch::Discard
{
    WalkEntries entries;
    std::vector<FolderRef> children;
};

bool FolderPrefetch::LaterInWalk::operator()(const FolderRef &a, const FolderRef &b) const
{
    return std::lexicographical_compare(b->walkOrder.begin(), b->walkOrder.end(), a->walkOrder.begin(),
                                        a->walkOrder.end());
}

FolderPrefetch::FolderPrefetch(const TargetSystem &system, IsEnterable isEnterable, int threads,
                               ExaminedFileTest examined)
    : m_system(system),
      m_isEnterable(std::move(isEnterable)),
      m_examined(examined),
      m_workerIdle(static_cast<size_t>(std::max(threads, 0))),
      m_workerCount(static_cast<size_t>(std::max(threads, 0))),
      m_discarded(m_workerCount)
{
    m_workers.reserve(m_workerCount);
    for (size_t index = 0; index < m_workerCount; ++index)
        m_workers.emplace_back([this, index] { work(index); });
}

FolderPrefetch::~FolderPrefetch()
{
    {
        const std::unique_lock lock = lockSoon(m_mutex);
        m_stopping = true;
    }
    m_workAvailable.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

FolderPrefetch::FolderRef FolderPrefetch::Root(const QString &windowsPath)
{
    auto root = std::make_shared<Folder>();
    root->windowsPath = windowsPath;
    return root;
}

std::optional<WalkEntries> FolderPrefetch::Take(const FolderRef &folder)
{
    AfterUnlock after;
    std::unique_lock lock = lockSoon(m_mutex);
    if (folder->state == Folder::State::Queued) {
        folder->state = Folder::State::Listing;
        lock.unlock();
        Listing listing = list(*folder);
        lockSoon(lock);
        storeLocked(folder, std::move(listing), kWalkThread, after);
    }
    if (folder->state != Folder::State::Listed) {
        m_awaited = folder.get();
        m_listingDone.wait(lock, [&folder] { return folder->state == Folder::State::Listed; });
        m_awaited = nullptr;
    }
    folder->state = Folder::State::Taken;
    releaseLocked(*folder, after);
    std::optional<WalkEntries> entries = std::move(folder->entries);
    const std::exception_ptr failure = folder->failure;
    lock.unlock();
    wake(after);
    if (failure)
        std::rethrow_exception(failure);
    return entries;
}

FolderPrefetch::FolderRef FolderPrefetch::Child(const FolderRef &folder, qsizetype index) const
{
    // Set before Take returned it and changed only by the walk's own Drop and Leave.
    return index < static_cast<qsizetype>(folder->children.size()) ? folder->children[index] : nullptr;
}

void FolderPrefetch::Drop(const FolderRef &folder)
{
    AfterUnlock after;
    {
        const std::unique_lock lock = lockSoon(m_mutex);
        dropLocked(*folder, after);
    }
    wake(after);
}

void FolderPrefetch::Leave(const FolderRef &folder, WalkEntries entries)
{
    AfterUnlock after;
    {
        const std::unique_lock lock = lockSoon(m_mutex);
        if (folder->lister == kWalkThread) {
            dropLocked(*folder, after);
        } else {
            Discard discard{std::move(entries), std::exchange(folder->children, {})};
            for (const FolderRef &child : discard.children) {
                if (child)
                    dropLocked(*child, after);
            }
            dropLocked(*folder, after);
            std::vector<Discard> &discards = m_discarded[folder->lister];
            discards.push_back(std::move(discard));
            if (discards.size() == kDiscardBatch && m_workerIdle[folder->lister])
                after.allWorkers = true;
        }
    }
    wake(after);
}

void FolderPrefetch::wake(const AfterUnlock &after)
{
    if (after.allWorkers || after.workers >= m_workerCount) {
        m_workAvailable.notify_all();
    } else {
        for (size_t index = 0; index < after.workers; ++index)
            m_workAvailable.notify_one();
    }
    if (after.walk)
        m_listingDone.notify_one();
}

void FolderPrefetch::releaseLocked(Folder &folder, AfterUnlock &after)
{
    if (!folder.held)
        return;
    m_heldEntries -= folder.entries ? folder.entries->size() : 0;
    folder.held = false;
    if (m_full && m_heldEntries < kResumeBelow) {
        m_full = false;
        after.allWorkers = true;
    }
}

void FolderPrefetch::dropLocked(Folder &folder, AfterUnlock &after)
{
    releaseLocked(folder, after);
    if (folder.entries)
        after.entries.push_back(std::exchange(folder.entries, std::nullopt));
    folder.dropped = true;
    if (folder.state != Folder::State::Listing) { // else when its listing comes in
        folder.state = Folder::State::Dropped;
        after.openFolders.push_back(std::move(folder.parent));
    }
    for (FolderRef &child : folder.children) {
        if (child) {
            dropLocked(*child, after);
            after.folders.push_back(std::move(child));
        }
    }
    folder.children.clear();
}

FolderPrefetch::Listing FolderPrefetch::list(const Folder &folder) const
{
    Listing listing;
    try {
        std::optional<WalkListing> made =
            m_system.ListWalkFolder(folder.windowsPath, folder.parent.get(), folder.name, m_examined);
        if (!made)
            return listing;
        listing.entries = std::move(made->entries);
        listing.folder = std::move(made->folder);
    } catch (...) {
        listing.failure = std::current_exception();
        return listing;
    }
    const WalkEntries &entries = *listing.entries;
    listing.children.resize(static_cast<size_t>(entries.size()));
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const FolderEntry *entry = entries.Listed(index); // null for a file kept by name only
        if (!entry || !m_isEnterable(*entry))
            continue;
        auto child = std::make_shared<Folder>();
        child->windowsPath = entry->windowsPath;
        child->name = entry->name;
        child->parent = listing.folder;
        child->walkOrder = folder.walkOrder;
        child->walkOrder.push_back(index);
        listing.children[static_cast<size_t>(index)] = std::move(child);
    }
    return listing;
}

void FolderPrefetch::storeLocked(const FolderRef &folder, Listing listing, size_t lister, AfterUnlock &after)
{
    after.openFolders.push_back(std::move(folder->parent));
    if (folder->dropped) {
        folder->state = Folder::State::Dropped;
        after.entries.push_back(std::move(listing.entries));
        after.openFolders.push_back(std::move(listing.folder));
        after.folders.insert(after.folders.end(), std::make_move_iterator(listing.children.begin()),
                             std::make_move_iterator(listing.children.end()));
        return;
    }
    folder->state = Folder::State::Listed;
    folder->entries = std::move(listing.entries);
    folder->failure = listing.failure;
    folder->lister = lister;
    if (lister != kWalkThread && folder->entries) {
        folder->held = true;
        m_heldEntries += folder->entries->size();
        m_full = m_full || m_heldEntries >= kHeldEntriesBudget;
    }
    folder->children = std::move(listing.children);
    for (const FolderRef &child : folder->children) {
        if (child) {
            m_queue.push(child);
            ++after.workers;
        }
    }
    const auto idle = static_cast<size_t>(std::count(m_workerIdle.begin(), m_workerIdle.end(), true));
    after.workers = std::min(after.workers, idle); // only those that wait are woken
    after.walk = after.walk || (isAwaitedListedLocked() && m_heldEntries >= kWakeWalkAtHeld);
}

bool FolderPrefetch::isAwaitedListedLocked() const
{
    return m_awaited && m_awaited->state == Folder::State::Listed;
}

bool FolderPrefetch::hasWorkLocked(size_t worker) const
{
    return m_stopping || m_discarded[worker].size() >= kDiscardBatch || (!m_queue.empty() && !m_full);
}

void FolderPrefetch::work(size_t worker)
{
    // Storing a listing and taking the next folder share one hold of the lock; whom the stored
    // listing wakes is woken once the lock is released.
    AfterUnlock after;
    std::vector<Discard> done; // kept, so that its place is not freed and allocated again
    std::unique_lock lock = lockSoon(m_mutex);
    while (true) {
        if (!hasWorkLocked(worker)) {
            after.walk = after.walk || isAwaitedListedLocked();
            lock.unlock();
            wake(std::exchange(after, AfterUnlock()));
            lockSoon(lock);
        }
        m_workerIdle[worker] = true;
        m_workAvailable.wait(lock, [this, worker] { return hasWorkLocked(worker); });
        m_workerIdle[worker] = false;
        if (m_stopping)
            return;
        if (m_discarded[worker].size() >= kDiscardBatch) {
            done.swap(m_discarded[worker]);
            lock.unlock();
            wake(std::exchange(after, AfterUnlock()));
            done.clear();
            lockSoon(lock);
            continue;
        }
        const FolderRef folder = m_queue.top();
        m_queue.pop();
        if (folder->state != Folder::State::Queued)
            continue;
        folder->state = Folder::State::Listing;
        lock.unlock();
        wake(std::exchange(after, AfterUnlock()));
        Listing listing = list(*folder);
        const auto queued =
            static_cast<size_t>(std::count_if(listing.children.begin(), listing.children.end(),
                                              [](const FolderRef &child) { return child != nullptr; }));
        lockSoon(lock);
        storeLocked(folder, std::move(listing), worker, after);
        // This worker goes on itself with the first of them.
        after.workers = std::min(after.workers, queued > 0 ? queued - 1 : 0);
    }
}
