#include "agent/engine/walk/folder_prefetch.h"

#include "agent/engine/system/target_system.h"

#include <algorithm>

namespace {

// Entries of listings that the workers may hold before the walk takes them; once they reach it,
// they wait until the walk has taken a quarter of them (waking them costs the walk's thread).
constexpr qsizetype kHeldEntriesBudget = 50000;
constexpr qsizetype kResumeBelow = kHeldEntriesBudget / 4 * 3;
// Listings the walk is done with that a worker frees in one go.
constexpr size_t kDiscardBatch = 64;

} // namespace

struct FolderPrefetch::Folder
{
    enum class State { Queued, Listing, Listed, Taken, Dropped };

    QString windowsPath;
    QString name;                                 // its stored name in the parent's listing
    std::shared_ptr<const OpenHostFolder> parent; // until it is listed: the parent's open folder
    std::vector<qsizetype> walkOrder;             // entry indices from the root: depth-first order
    State state = State::Queued;
    std::optional<QList<FolderEntry>> entries;
    bool held = false;               // entries count against the budget
    bool dropped = false;            // the walk will not take it
    std::exception_ptr failure;      // what ListFolder threw
    std::vector<FolderRef> children; // by entry index; null for entries that are not enterable
};

// Whom to wake once the lock is released (a waiter woken under the lock would wait for it).
struct FolderPrefetch::Wakes
{
    size_t workers = 0;
    bool allWorkers = false;
    bool walk = false;
};

bool FolderPrefetch::LaterInWalk::operator()(const FolderRef &a, const FolderRef &b) const
{
    return std::lexicographical_compare(b->walkOrder.begin(), b->walkOrder.end(), a->walkOrder.begin(),
                                        a->walkOrder.end());
}

FolderPrefetch::FolderPrefetch(const TargetSystem &system, IsEnterable isEnterable, int threads,
                               ExaminedFileTest examined)
    : m_system(system), m_isEnterable(std::move(isEnterable)), m_examined(examined)
{
    for (int index = 0; index < threads; ++index)
        m_workers.emplace_back([this] { work(); });
}

FolderPrefetch::~FolderPrefetch()
{
    {
        const std::lock_guard lock(m_mutex);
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

std::optional<QList<FolderEntry>> FolderPrefetch::Take(const FolderRef &folder)
{
    Wakes wakes;
    std::unique_lock lock(m_mutex);
    if (folder->state == Folder::State::Queued) {
        folder->state = Folder::State::Listing;
        lock.unlock();
        Listing listing = list(*folder);
        lock.lock();
        storeLocked(folder, std::move(listing), false, wakes);
    }
    if (folder->state != Folder::State::Listed) {
        m_awaited = folder.get();
        m_listingDone.wait(lock, [&folder] { return folder->state == Folder::State::Listed; });
        m_awaited = nullptr;
    }
    folder->state = Folder::State::Taken;
    releaseLocked(*folder, wakes);
    std::optional<QList<FolderEntry>> entries = std::move(folder->entries);
    const std::exception_ptr failure = folder->failure;
    lock.unlock();
    wake(wakes);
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
    Wakes wakes;
    {
        const std::lock_guard lock(m_mutex);
        dropLocked(*folder, wakes);
    }
    wake(wakes);
}

void FolderPrefetch::Leave(const FolderRef &folder, QList<FolderEntry> entries)
{
    Wakes wakes;
    {
        const std::lock_guard lock(m_mutex);
        dropLocked(*folder, wakes);
        if (!m_workers.empty()) {
            m_discarded.push_back(std::move(entries));
            if (m_discarded.size() >= kDiscardBatch)
                wakes.workers = std::max<size_t>(wakes.workers, 1);
        }
    }
    wake(wakes);
}

void FolderPrefetch::wake(const Wakes &wakes)
{
    if (wakes.allWorkers || wakes.workers >= m_workers.size()) {
        m_workAvailable.notify_all();
    } else {
        for (size_t index = 0; index < wakes.workers; ++index)
            m_workAvailable.notify_one();
    }
    if (wakes.walk)
        m_listingDone.notify_one();
}

void FolderPrefetch::releaseLocked(Folder &folder, Wakes &wakes)
{
    if (!folder.held)
        return;
    m_heldEntries -= folder.entries ? folder.entries->size() : 0;
    folder.held = false;
    if (m_full && m_heldEntries < kResumeBelow) {
        m_full = false;
        wakes.allWorkers = true;
    }
}

void FolderPrefetch::dropLocked(Folder &folder, Wakes &wakes)
{
    releaseLocked(folder, wakes);
    folder.entries.reset();
    folder.dropped = true;
    if (folder.state != Folder::State::Listing) { // else when its listing comes in
        folder.state = Folder::State::Dropped;
        folder.parent.reset();
    }
    for (const FolderRef &child : folder.children) {
        if (child)
            dropLocked(*child, wakes);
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
    const QList<FolderEntry> &entries = *listing.entries;
    listing.children.resize(static_cast<size_t>(entries.size()));
    for (qsizetype index = 0; index < entries.size(); ++index) {
        if (!m_isEnterable(entries[index]))
            continue;
        auto child = std::make_shared<Folder>();
        child->windowsPath = entries[index].windowsPath;
        child->name = entries[index].name;
        child->parent = listing.folder;
        child->walkOrder = folder.walkOrder;
        child->walkOrder.push_back(index);
        listing.children[static_cast<size_t>(index)] = std::move(child);
    }
    return listing;
}

void FolderPrefetch::storeLocked(const FolderRef &folder, Listing listing, bool held, Wakes &wakes)
{
    folder->parent.reset();
    if (folder->dropped) {
        folder->state = Folder::State::Dropped;
        return;
    }
    folder->state = Folder::State::Listed;
    folder->entries = std::move(listing.entries);
    folder->failure = listing.failure;
    if (held && folder->entries) {
        folder->held = true;
        m_heldEntries += folder->entries->size();
        m_full = m_full || m_heldEntries >= kHeldEntriesBudget;
    }
    folder->children = std::move(listing.children);
    for (const FolderRef &child : folder->children) {
        if (child) {
            m_queue.push(child);
            ++wakes.workers;
        }
    }
    wakes.workers = std::min(wakes.workers, m_idleWorkers); // only those that wait are woken
    wakes.walk = m_awaited == folder.get();
}

void FolderPrefetch::work()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        ++m_idleWorkers;
        m_workAvailable.wait(lock, [this] {
            return m_stopping || m_discarded.size() >= kDiscardBatch || (!m_queue.empty() && !m_full);
        });
        --m_idleWorkers;
        if (m_stopping)
            return;
        if (m_discarded.size() >= kDiscardBatch) {
            std::vector<QList<FolderEntry>> done = std::move(m_discarded);
            m_discarded.clear();
            lock.unlock();
            done.clear();
            lock.lock();
            continue;
        }
        const FolderRef folder = m_queue.top();
        m_queue.pop();
        if (folder->state != Folder::State::Queued)
            continue;
        folder->state = Folder::State::Listing;
        lock.unlock();
        Listing listing = list(*folder);
        Wakes wakes;
        lock.lock();
        const auto queued =
            static_cast<size_t>(std::count_if(listing.children.begin(), listing.children.end(),
                                              [](const FolderRef &child) { return child != nullptr; }));
        storeLocked(folder, std::move(listing), true, wakes);
        // This worker goes on itself with the first of them.
        wakes.workers = std::min(wakes.workers, queued > 0 ? queued - 1 : 0);
        lock.unlock();
        wake(wakes);
        lock.lock();
    }
}
