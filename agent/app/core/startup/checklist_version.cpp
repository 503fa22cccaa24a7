#include "agent/app/core/startup/checklist_version.h"

#include <mutex>

namespace {

std::mutex &versionMutex()
{
    static std::mutex mutex;
    return mutex;
}

ChecklistVersionInfo &currentVersion()
{
    static ChecklistVersionInfo info;
    return info;
}

} // namespace

void SetCurrentChecklistVersion(const ChecklistVersionInfo &info)
{
    std::lock_guard lock(versionMutex());
    currentVersion() = info;
}

ChecklistVersionInfo CurrentChecklistVersion()
{
    std::lock_guard lock(versionMutex());
    return currentVersion();
}
