#include "agent/engine/util/file_dates.h"

QString FormatFileDate(std::time_t time)
{
    std::tm local = {};
    if (!localtime_r(&time, &local))
        return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(local.tm_year + 1900)
        .arg(local.tm_mon + 1, 2, 10, QLatin1Char('0'))
        .arg(local.tm_mday, 2, 10, QLatin1Char('0'));
}

QString GetFileAccessedDate(const FolderEntry &entry)
{
    return FormatFileDate(entry.lastAccessTime);
}

QString GetFileCreatedDate(const FolderEntry &entry)
{
    return FormatFileDate(entry.CreationTime());
}

QString GetFileAccessedDate(const TargetSystem &system, const QString &windowsPath)
{
    const std::optional<FolderEntry> entry = system.FindEntry(windowsPath);
    return entry ? GetFileAccessedDate(*entry) : QString();
}

QString GetFileCreatedDate(const TargetSystem &system, const QString &windowsPath)
{
    const std::optional<FolderEntry> entry = system.FindEntry(windowsPath);
    return entry ? GetFileCreatedDate(*entry) : QString();
}
