#include "console/shell/core/console_startup.h"

#include "common/datafile/data_file_key.h"
#include "common/net/version_check.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/platform/single_instance_lock.h"
#include "common/prompt/user_prompt.h"
#include "console/shell/core/console_version.h"
#include "console/shell/core/first_run_defaults.h"
#include "console/shell/core/page_setup.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The CheckOut folder and the subfolders the console works in, parents first.
QStringList consoleFolders()
{
    QStringList folders{CheckOutFolder()};
    for (const char16_t *name :
         {kIptFolder, kTlsFolder, kRstFolder, kTmpIptFolder, kTmpTlsFolder, kTmpRstFolder})
        folders << CheckOutSubfolder(QString::fromUtf16(name));
    return folders;
}

void writeFirstRunDefaults(UserPrompt &prompt)
{
    ProfileFile settings = QmkSettingFile();
    if (WriteFirstRunDefaults(settings) == FirstRunDefaults::WriteFailed)
        prompt.ShowMessage(kDefaultsNotWrittenMessage.arg(settings.Path()));
}

void createConsoleFolders(UserPrompt &prompt)
{
    for (const QString &folder : consoleFolders())
        if (!CreateFolder(folder))
            prompt.ShowMessage(kFolderNotCreatedMessage.arg(folder));
}

} // namespace

ConsoleStartResult RunConsoleStartup(ConsoleStartupHost &host, SingleInstanceLock &lock,
                                     const QStringList &arguments)
{
    UserPrompt &prompt = host.Prompt();
    if (!lock.TryLock()) {
        prompt.ShowMessage(kConsoleAlreadyRunningMessage);
        return ConsoleStartResult::AlreadyRunning;
    }
    if (!LoadDataFileKey(QmkSettingFile()))
        prompt.ShowMessage(DataFileKeyProblemText());
    writeFirstRunDefaults(prompt);
    if (IsAutoUpdateEnabled(arguments) && host.RunVersionCheck())
        return ConsoleStartResult::UpdaterStarted;
    createConsoleFolders(prompt);
    if (!host.ShowMainFrame())
        return ConsoleStartResult::MainFrameFailed;
    if (const std::optional<PageSetup> setup = ReadPageSetup(PropertyFile()))
        host.ApplyPageSetup(*setup);
    return ConsoleStartResult::Started;
}

bool RunConsoleVersionCheck()
{
    const QString exeFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return RunAutoUpdate(QString::fromUtf16(kConsoleModuleType), exeFileName, kProgramVersion)
           == AutoUpdateOutcome::UpdaterStarted;
}
