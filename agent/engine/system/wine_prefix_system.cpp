#include "agent/engine/system/wine_prefix_system.h"

#include "agent/engine/system/system_folders.h"
#include "agent/engine/system/tree_registry.h"
#include "agent/engine/system/wine_registry_file.h"
#include "common/platform/debug_log.h"

#include <QDir>
#include <QFileInfo>

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The security id of the user of user.reg ("\User\S-1-5-21-0-0-0-1000" gives "S-1-5-21-0-0-0-1000").
QString userSid(const RegistryFileResult &userFile)
{
    const QStringList parts = userFile.relativeTo.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts.size() == 2 && parts[0].compare(QLatin1String("User"), Qt::CaseInsensitive) == 0 ? parts[1]
                                                                                                  : QString();
}

void logDamage(const QString &path, const RegistryFileResult &result)
{
    if (result.damagedLines > 0)
        DebugLog(QStringLiteral("%1: %2 damaged lines passed over\n").arg(path).arg(result.damagedLines));
}

} // namespace

WinePrefixSystem::WinePrefixSystem(const QString &prefixFolder, std::unique_ptr<Registry> registry,
                                   const QString &userSid)
    : m_mapper(prefixFolder),
      m_registry(std::move(registry)),
      m_windowsFolder(FindWindowsFolder(*m_registry)),
      m_userName(HostUserName()),
      m_userFolder(FindUserFolder(*m_registry, userSid, m_userName, m_windowsFolder)),
      m_environment(BuildTargetEnvironment(*m_registry, {m_windowsFolder, m_userName, m_userFolder}))
{
}

std::unique_ptr<WinePrefixSystem> WinePrefixSystem::Open(const QString &prefixFolder, QString *error)
{
    if (!QFileInfo(prefixFolder).isDir()) {
        setError(error, QStringLiteral("점검할 시스템 폴더가 없습니다: %1").arg(prefixFolder));
        return nullptr;
    }
    const QDir folder(prefixFolder);
    auto machine = std::make_shared<RegistryTree>();
    const QString systemPath = folder.filePath(QStringLiteral("system.reg"));
    const RegistryFileResult systemFile = ReadRegistryFile(systemPath, RegistryRoot::LocalMachine, *machine);
    if (!systemFile.loaded) {
        setError(error, systemFile.error);
        return nullptr;
    }
    logDamage(systemPath, systemFile);
    auto user = std::make_shared<RegistryTree>();
    const QString userPath = folder.filePath(QStringLiteral("user.reg"));
    RegistryFileResult userFile;
    if (QFileInfo::exists(userPath)) {
        userFile = ReadRegistryFile(userPath, RegistryRoot::CurrentUser, *user);
        if (!userFile.loaded)
            DebugLog(userFile.error + QLatin1Char('\n'));
        logDamage(userPath, userFile);
    }
    auto registry = std::make_unique<TreeRegistry>(machine, user);
    return std::unique_ptr<WinePrefixSystem>(
        new WinePrefixSystem(prefixFolder, std::move(registry), userSid(userFile)));
}

std::unique_ptr<WinePrefixSystem> WinePrefixSystem::Open(const QString &prefixFolder,
                                                         std::unique_ptr<Registry> registry, QString *error)
{
    if (!QFileInfo(prefixFolder).isDir() || !registry) {
        setError(error, QStringLiteral("점검할 시스템 폴더가 없습니다: %1").arg(prefixFolder));
        return nullptr;
    }
    return std::unique_ptr<WinePrefixSystem>(
        new WinePrefixSystem(prefixFolder, std::move(registry), QString()));
}

std::optional<QString> WinePrefixSystem::MapToHostPath(const QString &windowsPath) const
{
    return m_mapper.ToHostPath(windowsPath);
}

std::optional<FolderEntry> WinePrefixSystem::FindEntry(const QString &windowsPath) const
{
    return m_mapper.FindEntry(windowsPath);
}

std::optional<QList<FolderEntry>> WinePrefixSystem::ListFolder(const QString &windowsFolder) const
{
    return m_mapper.ListFolder(windowsFolder);
}

std::optional<WalkListing> WinePrefixSystem::ListWalkFolder(const QString &windowsFolder,
                                                            const OpenHostFolder *parent, const QString &name,
                                                            ExaminedFileTest examined) const
{
    return m_mapper.ListWalkFolder(windowsFolder, parent, name, examined);
}

QString DefaultWinePrefixFolder()
{
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    return prefix.isEmpty() ? QDir::home().filePath(QStringLiteral(".wine")) : prefix;
}
