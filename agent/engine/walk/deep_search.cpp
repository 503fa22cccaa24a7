#include "agent/engine/walk/deep_search.h"

#include "agent/engine/system/current_target_system.h"
#include "agent/engine/system/target_system.h"

#include <QList>

#include <vector>

namespace nsHWP {

namespace {

constexpr quint32 kPassedOverAttributes = kFileAttributeSystem | kFileAttributeTemporary | kFileAttributeCompressed;

// One open folder of the walk: its listing and the next entry to hand out.
struct OpenFolder {
    QString windowsPath;
    QList<FolderEntry> entries;
    qsizetype next = 0;
};

bool isPassedOver(const FolderEntry &entry)
{
    return entry.HasAttribute(kPassedOverAttributes) || (entry.IsFolder() && entry.HasAttribute(kFileAttributeReparsePoint));
}

} // namespace

DeepSearch::DeepSearch(const TargetSystem *system)
    : system_(system)
{
}

void DeepSearch::Search(const QString &folder)
{
    root_ = folder;
    SearchDir(folder);
}

void DeepSearch::SearchDir(const QString &folder)
{
    stopped_.store(false, std::memory_order_relaxed);
    const TargetSystem *system = system_ ? system_ : GetTargetSystem();
    if (!system)
        return;
    std::vector<OpenFolder> open;
    const auto enter = [&open, system](QString windowsPath) {
        std::optional<QList<FolderEntry>> entries = system->ListFolder(windowsPath);
        if (entries)
            open.push_back({std::move(windowsPath), std::move(*entries), 0});
    };
    enter(folder);
    while (!open.empty() && !IsWalkStopped()) {
        OpenFolder &top = open.back();
        if (top.next == top.entries.size()) {
            open.pop_back();
            continue;
        }
        const FolderEntry &entry = top.entries[top.next++];
        if (isPassedOver(entry))
            continue;
        currentFolder_ = top.windowsPath;
        if (entry.IsFolder()) {
            if (OnDirectory(entry))
                enter(entry.windowsPath);
        } else if (!OnFile(entry)) {
            open.pop_back();
        }
    }
    currentFolder_.clear();
}

} // namespace nsHWP
