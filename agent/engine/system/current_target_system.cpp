/*
 * Holds the inspected system behind one mutex and opens the default prefix on demand; a failed
 * open leaves the pointer null, which makes the next call try again.
 */
#include "agent/engine/system/current_target_system.h"

#include "agent/engine/system/wine_prefix_system.h"

#include <mutex>

namespace {

std::mutex currentMutex;
std::unique_ptr<TargetSystem> currentSystem;

} // namespace

const TargetSystem *GetTargetSystem(QString *error)
{
    const std::lock_guard lock(currentMutex);
    if (!currentSystem)
        currentSystem = WinePrefixSystem::Open(DefaultWinePrefixFolder(), error);
    return currentSystem.get();
}

void SetTargetSystem(std::unique_ptr<TargetSystem> system)
{
    const std::lock_guard lock(currentMutex);
    currentSystem = std::move(system);
}
