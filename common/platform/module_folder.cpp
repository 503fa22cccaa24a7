/*
 * Keeps an optional override of the program folder behind a mutex and builds the other folders
 * from whichever folder is in force at the call.
 */
#include "common/platform/module_folder.h"

#include <QFileInfo>

#include <mutex>

namespace {

std::mutex &folderMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString &overrideFolder()
{
    static QString folder;
    return folder;
}

QString withTrailingSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
    return folder;
}

QString executableFolder()
{
    // Resolved once and kept for the life of the process; the section call drops the file name
    // after the last "/".
    static const QString folder = withTrailingSlash(
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2));
    return folder;
}

} // namespace

QString GetModuleFolder()
{
    std::lock_guard lock(folderMutex());
    // The result is copied while the lock is held.
    return overrideFolder().isEmpty() ? executableFolder() : overrideFolder();
}

void SetModuleFolder(const QString &folder)
{
    std::lock_guard lock(folderMutex());
    overrideFolder() = folder.isEmpty() ? QString() : withTrailingSlash(folder);
}

QString CheckOutFolder()
{
    return GetModuleFolder() + QStringLiteral("CheckOut/");
}

QString CheckOutSubfolder(const QString &name)
{
    return CheckOutFolder() + name + QLatin1Char('/');
}
