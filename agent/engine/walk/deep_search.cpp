#include "agent/engine/walk/deep_search.h"

#include "agent/engine/system/current_target_system.h"
#include "agent/engine/system/target_system.h"
#include "agent/engine/walk/folder_prefetch.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <sched.h>

namespace nsHWP {

namespace {

constexpr quint32 kPassedOverAttributes =
    kFileAttributeSystem | kFileAttributeTemporary | kFileAttributeCompressed;
// Threads that list folders ahead of the walk: listing is the walk's main cost, and the workers
// also free what the walk is done with. More gain nothing measurable; on two cores four still beat
// fewer (the walk waiting for a listing costs more than sharing a core).
constexpr int kMaxListingThreads = 4;

// One open folder of the walk: its listing and the next entry to hand out.
struct OpenFolder
{
    FolderPrefetch::FolderRef folder;
    QString windowsPath;
    WalkEntries entries;
    qsizetype next = 0;
};

bool isEnterable(const FolderEntry &entry)
{
    return entry.IsFolder() && !IsPassedOver(entry);
}

// The cores this process may run on (its affinity, which hardware_concurrency ignores).
int usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    return CPU_COUNT(&cores);
}

// On one core, threads beside the walk would only take turns with it.
int listingThreads()
{
    return usableCores() < 2 ? 0 : kMaxListingThreads;
}

} // namespace

bool IsPassedOver(const FolderEntry &entry)
{
    return entry.HasAttribute(kPassedOverAttributes)
           || (entry.IsFolder() && entry.HasAttribute(kFileAttributeReparsePoint));
}

DeepSearch::DeepSearch(const TargetSystem *system) : m_system(system) {}

void DeepSearch::Search(const QString &folder)
{
    m_root = folder;
    SearchDir(folder);
}

void DeepSearch::SearchDir(const QString &folder)
{
    m_stopped.store(false, std::memory_order_relaxed);
    const TargetSystem *system = m_system ? m_system : GetTargetSystem();
    if (!system)
        return;
    FolderPrefetch prefetch(*system, isEnterable, listingThreads(), m_examined);
    std::vector<OpenFolder> open;
    const auto enter = [&open, &prefetch](FolderPrefetch::FolderRef next, QString windowsPath) {
        std::optional<WalkEntries> entries = prefetch.Take(next);
        if (!entries) {
            prefetch.Drop(next);
            return;
        }
        open.push_back({std::move(next), std::move(windowsPath), std::move(*entries), 0});
    };
    const auto leave = [&open, &prefetch] {
        prefetch.Leave(open.back().folder, std::move(open.back().entries));
        open.pop_back();
    };
    enter(prefetch.Root(folder), folder);
    FolderEntry nameOnlyFile; // handed out for every file a listing keeps by name only
    while (!open.empty() && !IsWalkStopped()) {
        OpenFolder &top = open.back();
        if (top.next == top.entries.size()) {
            leave();
            continue;
        }
        const qsizetype index = top.next++;
        const FolderEntry &entry = top.entries.At(index, nameOnlyFile);
        if (IsPassedOver(entry))
            continue;
        if (!m_currentFolder.isSharedWith(top.windowsPath))
            m_currentFolder = top.windowsPath;
        if (entry.IsFolder()) {
            FolderPrefetch::FolderRef child = prefetch.Child(top.folder, index);
            if (OnDirectory(entry))
                enter(std::move(child), entry.windowsPath);
            else
                prefetch.Drop(child);
        } else if (!OnFile(entry)) {
            leave();
        }
    }
    while (!open.empty())
        leave();
    m_currentFolder.clear();
}

} // namespace nsHWP
