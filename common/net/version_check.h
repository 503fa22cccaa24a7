#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The start-up version check of both programs: the update server's module list tells the newest
// version of each module; when it is newer than the running program, the outside updater of the
// program folder takes over and the program ends. docs/update-server.md gives the list's format.

// The command-line word that skips the check, and the setting (section "Setting") that enables it.
inline constexpr char16_t kSkipAutoUpdateArgument[] = u"skip-auto-update";
inline constexpr char16_t kAutoUpdateSetting[] = u"AutoUpdate";
// The outside updater, in the program folder. It is given the module type and the program's file name.
inline constexpr char16_t kUpdaterFileName[] = u"AutoUpdate";
// The module types of the two programs.
inline constexpr char16_t kAgentModuleType[] = u"agent-lite";
inline constexpr char16_t kConsoleModuleType[] = u"qmk-lite";

// True when no argument holds kSkipAutoUpdateArgument (without regard to case) and the setting
// kAutoUpdateSetting is "Y". Reads QmkSetting.ini of the program folder.
bool IsAutoUpdateEnabled(const QStringList &arguments);

// Compares two versions of one to four dot-separated decimal numbers ("2024.1.0.3"; a missing
// number counts as 0, so "2024.1" equals "2024.1.0.0"): negative, 0 or positive as a is older than,
// equal to or newer than b. std::nullopt when either is no such version.
std::optional<int> CompareVersions(QStringView a, QStringView b);

// The version the module list (a JSON reply) gives for moduleType; std::nullopt when the reply is
// not such a list or does not name the module with a text version.
std::optional<QString> ModuleVersionOfReply(const QByteArray &reply, const QString &moduleType);

enum class AutoUpdateOutcome {
    UpToDate,       // the server's version is not newer
    UpdaterStarted, // the updater runs: the program must end now
    NoUpdater,      // newer, but no updater is in the program folder (or it could not be started)
    CheckFailed,    // no server, no answer, or an answer without a version of the module
};

// Asks the update server for the module list (GetModuleVersionUrl) and, when it names a version of
// moduleType newer than ownVersion, starts the updater of the program folder with the arguments
// moduleType and exeFileName (an argument list; no shell), detached, in the program folder. Every
// outcome other than UpdaterStarted lets the program go on; each is traced. Blocks as HttpGetText.
AutoUpdateOutcome RunAutoUpdate(const QString &moduleType, const QString &exeFileName,
                                const QString &ownVersion);
