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
    QString GetPrefixFolder() const { return mapper_.PrefixFolder(); }

    const Registry &GetRegistry() const override { return *registry_; }
    QString GetDriveLetters() const override { return mapper_.GetDriveLetters(); }
    QString GetWindowsFolder() const override { return windowsFolder_; }
    QString GetUserName() const override { return userName_; }
    QString GetUserFolder() const override { return userFolder_; }
    const TargetEnvironment &GetEnvironment() const override { return environment_; }
    std::optional<QString> MapToHostPath(const QString &windowsPath) const override;
    std::optional<FolderEntry> FindEntry(const QString &windowsPath) const override;
    std::optional<QList<FolderEntry>> ListFolder(const QString &windowsFolder) const override;

private:
    WinePrefixSystem(const QString &prefixFolder, std::unique_ptr<Registry> registry, const QString &userSid);

    PathMapper mapper_;
    std::unique_ptr<Registry> registry_;
    QString windowsFolder_;
    QString userName_;
    QString userFolder_;
    TargetEnvironment environment_;
};

// The folder of the prefix to inspect: $WINEPREFIX, else ~/.wine (Wine's own convention).
QString DefaultWinePrefixFolder();
