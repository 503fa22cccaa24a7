#include "agent/engine/system/system_folders.h"

#include "agent/engine/system/target_environment.h"
#include "agent/engine/system/windows_path.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

const QString kProfileListKey =
    QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList");

QString withoutTrailingBackslash(QString path)
{
    while (path.size() > 3 && path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    return path;
}

} // namespace

QString FindWindowsFolder(const Registry &registry)
{
    const std::unique_ptr<RegistryKey> key = registry.OpenKey(
        RegistryRoot::LocalMachine, QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion"),
        RegistryView::Bits64);
    const QString folder =
        key ? key->ReadString(QStringLiteral("SystemRoot")).value_or(QString()).trimmed() : QString();
    return IsAbsoluteWindowsPath(folder) ? withoutTrailingBackslash(folder) : QStringLiteral("C:\\Windows");
}

QString FindUserFolder(const Registry &registry, const QString &userSid, const QString &userName,
                       const QString &windowsFolder)
{
    const TargetEnvironment drive{{QStringLiteral("SYSTEMDRIVE"), windowsFolder.left(2)},
                                  {QStringLiteral("SYSTEMROOT"), windowsFolder}};
    if (!userSid.isEmpty()) {
        const std::unique_ptr<RegistryKey> user = registry.OpenKey(
            RegistryRoot::LocalMachine, kProfileListKey + QLatin1Char('\\') + userSid, RegistryView::Bits64);
        const QString folder =
            user ? ExpandEnvironmentText(
                user->ReadString(QStringLiteral("ProfileImagePath")).value_or(QString()), drive)
                 : QString();
        if (IsAbsoluteWindowsPath(folder))
            return withoutTrailingBackslash(folder);
    }
    const std::unique_ptr<RegistryKey> list =
        registry.OpenKey(RegistryRoot::LocalMachine, kProfileListKey, RegistryView::Bits64);
    QString profiles = list ? ExpandEnvironmentText(
                           list->ReadString(QStringLiteral("ProfilesDirectory")).value_or(QString()), drive)
                            : QString();
    if (!IsAbsoluteWindowsPath(profiles))
        profiles = windowsFolder.left(2) + QStringLiteral("\\users");
    return withoutTrailingBackslash(profiles) + QLatin1Char('\\') + userName;
}

QString HostUserName()
{
    std::vector<char> buffer(16384);
    passwd entry = {};
    passwd *found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found
        && found->pw_name[0])
        return QString::fromLocal8Bit(found->pw_name);
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? QStringLiteral("user") : user;
}
