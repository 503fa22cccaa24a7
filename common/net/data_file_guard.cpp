#include "common/net/data_file_guard.h"

#include <mutex>

namespace {

std::mutex g_mutex;
bool g_inspectionRunning = false;
bool g_downloadRunning = false;

} // namespace

bool BeginInspectionRun()
{
    const std::lock_guard lock(g_mutex);
    if (g_downloadRunning)
        return false;
    g_inspectionRunning = true;
    return true;
}

void EndInspectionRun()
{
    const std::lock_guard lock(g_mutex);
    g_inspectionRunning = false;
}

bool IsInspectionRunning()
{
    const std::lock_guard lock(g_mutex);
    return g_inspectionRunning;
}

bool BeginDataFileDownload()
{
    const std::lock_guard lock(g_mutex);
    if (g_inspectionRunning || g_downloadRunning)
        return false;
    g_downloadRunning = true;
    return true;
}

void EndDataFileDownload()
{
    const std::lock_guard lock(g_mutex);
    g_downloadRunning = false;
}
