#include "agent/engine/walk/folder_prefetch.h"

#include "agent/engine/system/target_system.h"

#include <algorithm>

namespace nsHWP {

namespace {

// Entries of listings that the workers may hold before the walk takes them.
constexpr qsizetype kHeldEntriesBudget = 50000;

} // namespace

struct FolderPrefetch::Folder {
    enum class State { Queued, Listing, Listed, Taken, Dropped };

    QString windowsPath;
    std::vector<qsizetype> walkOrder; // entry indices from the root: depth-first order
    State state = State::Queued;
    std::optional<QList<FolderEntry>> entries;
    bool held = false;               // entries count against the budget
    bool dropped = false;            // the walk will not take it
    std::exception_ptr failure;      // what ListFolder threw
    std::vector<FolderRef> children; // by entry index; null for entries that are not enterable
};

bool FolderPrefetch::LaterInWalk::operator()(const FolderRef &a, const FolderRef &b) const
{
    return std::lexicographical_compare(b->walkOrder.begin(), b->walkOrder.end(), a->walkOrder.begin(), a->walkOrder.end());
}

FolderPrefetch::FolderPrefetch(const TargetSystem &system, IsEnterable isEnterable, int threads)
    : system_(system)
    , isEnterable_(std::move(isEnterable))
{
    for (int index = 0; index < threads; ++index)
        workers_.emplace_back([this] { work(); });
}

FolderPrefetch::~FolderPrefetch()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workAvailable_.notify_all();
    for (std::thread &worker : workers_)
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
    std::unique_lock lock(mutex_);
    if (folder->state == Folder::State::Queued) {
        folder->state = Folder::State::Listing;
        lock.unlock();
        Listing listing = list(*folder);
        lock.lock();
        storeLocked(folder, std::move(listing), false);
    }
    if (folder->state != Folder::State::Listed) {
        awaited_ = folder.get();
        listingDone_.wait(lock, [&folder] { return folder->state == Folder::State::Listed; });
        awaited_ = nullptr;
    }
    folder->state = Folder::State::Taken;
    releaseLocked(*folder);
    if (folder->failure)
        std::rethrow_exception(folder->failure);
    return std::move(folder->entries);
}

FolderPrefetch::FolderRef FolderPrefetch::Child(const FolderRef &folder, qsizetype index) const
{
    const std::lock_guard lock(mutex_);
    return index < static_cast<qsizetype>(folder->children.size()) ? folder->children[index] : nullptr;
}

void FolderPrefetch::Drop(const FolderRef &folder)
{
    const std::lock_guard lock(mutex_);
    dropLocked(*folder);
}

void FolderPrefetch::releaseLocked(Folder &folder)
{
    if (!folder.held)
        return;
    const bool wasFull = heldEntries_ >= kHeldEntriesBudget;
    heldEntries_ -= folder.entries ? folder.entries->size() : 0;
    folder.held = false;
    if (wasFull && heldEntries_ < kHeldEntriesBudget)
        workAvailable_.notify_all();
}

void FolderPrefetch::dropLocked(Folder &folder)
{
    releaseLocked(folder);
    folder.entries.reset();
    folder.dropped = true;
    if (folder.state != Folder::State::Listing) // else when its listing comes in
        folder.state = Folder::State::Dropped;
    for (const FolderRef &child : folder.children) {
        if (child)
            dropLocked(*child);
    }
    folder.children.clear();
}

FolderPrefetch::Listing FolderPrefetch::list(const Folder &folder) const
{
    Listing listing;
    try {
        listing.entries = system_.ListFolder(folder.windowsPath);
    } catch (...) {
        listing.failure = std::current_exception();
        return listing;
    }
    if (!listing.entries)
        return listing;
    const QList<FolderEntry> &entries = *listing.entries;
    listing.children.resize(static_cast<size_t>(entries.size()));
    for (qsizetype index = 0; index < entries.size(); ++index) {
        if (!isEnterable_(entries[index]))
            continue;
        auto child = std::make_shared<Folder>();
        child->windowsPath = entries[index].windowsPath;
        child->walkOrder = folder.walkOrder;
        child->walkOrder.push_back(index);
        listing.children[static_cast<size_t>(index)] = std::move(child);
    }
    return listing;
}

void FolderPrefetch::storeLocked(const FolderRef &folder, Listing listing, bool held)
{
    if (folder->dropped) {
        folder->state = Folder::State::Dropped;
        return;
    }
    folder->state = Folder::State::Listed;
    folder->entries = std::move(listing.entries);
    folder->failure = listing.failure;
    if (held && folder->entries) {
        folder->held = true;
        heldEntries_ += folder->entries->size();
    }
    folder->children = std::move(listing.children);
    for (const FolderRef &child : folder->children) {
        if (child) {
            queue_.push(child);
            workAvailable_.notify_one();
        }
    }
    if (awaited_ == folder.get())
        listingDone_.notify_one();
}

void FolderPrefetch::work()
{
    std::unique_lock lock(mutex_);
    while (true) {
        workAvailable_.wait(lock, [this] { return stopping_ || (!queue_.empty() && heldEntries_ < kHeldEntriesBudget); });
        if (stopping_)
            return;
        const FolderRef folder = queue_.top();
        queue_.pop();
        if (folder->state != Folder::State::Queued)
            continue;
        folder->state = Folder::State::Listing;
        lock.unlock();
        Listing listing = list(*folder);
        lock.lock();
        storeLocked(folder, std::move(listing), true);
    }
}

} // namespace nsHWP
