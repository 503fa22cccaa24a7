#pragma once

#include "agent/engine/system/path_mapper.h"
#include "agent/engine/system/system_folders.h"
#include "agent/engine/system/target_system.h"

#include <memory>

// The inspected system laid out as a Wine prefix: system.reg is HKEY_LOCAL_MACHINE, user.reg
// HKEY_CURRENT_USER, dosdevices/<letter>: the drives (see PathMapper).
class WinePrefixSystem final : public TargetSystem
{
public:
    // Opens the prefix at prefixFolder, reading system.reg (required) and user.reg (optional).
    // nullptr when the folder or system.reg cannot be read; *error (when given) then says why.
    static std::unique_ptr<WinePrefixSystem> Open(const QString &prefixFolder, QString *error = nullptr);

    // Opens the prefix's files with the given registry in place of its registry files (tests).
    // nullptr when the folder does not exist.
    static std::unique_ptr<WinePrefixSystem> Open(const QString &prefixFolder,
                                                  std::unique_ptr<Registry> registry,
                                                  QString *error = nullptr);

    // The canonical host folder of the prefix.
    QString GetPrefixFolder() const { return m_mapper.PrefixFolder(); }

    const Registry &GetRegistry() const override { return *m_registry; }
    QString GetDriveLetters() const override { return m_mapper.GetDriveLetters(); }
    QString GetWindowsFolder() const override { return m_windowsFolder; }
    QString GetUserName() const override { return m_userName; }
    QString GetUserFolder() const override { return m_userFolder; }
    const TargetEnvironment &GetEnvironment() const override { return m_environment; }
    std::optional<QString> MapToHostPath(const QString &windowsPath) const override;
    std::optional<FolderEntry> FindEntry(const QString &windowsPath) const override;
    std::optional<QList<FolderEntry>> ListFolder(const QString &windowsFolder) const override;
    std::optional<WalkListing> ListWalkFolder(const QString &windowsFolder, const OpenHostFolder *parent,
                                              const QString &name, ExaminedFileTest examined) const override;

private:
    WinePrefixSystem(const QString &prefixFolder, std::unique_ptr<Registry> registry, const QString &userSid);

    PathMapper m_mapper;
    std::unique_ptr<Registry> m_registry;
    QString m_windowsFolder;
    QString m_userName;
    QString m_userFolder;
    TargetEnvironment m_environment;
};

// The folder of the prefix to inspect: $WINEPREFIX, else ~/.wine (Wine's own convention).
QString DefaultWinePrefixFolder();
