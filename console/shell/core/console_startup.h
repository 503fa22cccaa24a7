#pragma once

#include <QString>
#include <QStringList>

class SingleInstanceLock;
class UserPrompt;
struct PageSetup;

// The mutex name of the console: the name of its single-instance lock.
inline constexpr char16_t kConsoleMutexName[] = u"Qmk2015_Mutex";

inline const QString kConsoleAlreadyRunningMessage = QStringLiteral("이미 실행되고 있습니다.");
// %1: the settings file.
inline const QString kDefaultsNotWrittenMessage =
    QStringLiteral("설정 파일에 기본 점검 옵션을 쓸 수 없습니다.\n%1");
// %1: the folder.
inline const QString kFolderNotCreatedMessage = QStringLiteral("폴더를 만들 수 없습니다.\n%1");

// What the console's start-up asks of the application.
class ConsoleStartupHost
{
public:
    virtual ~ConsoleStartupHost() = default;

    // The version check; true when it started the updater (the program must end).
    // RunConsoleVersionCheck is the check the program runs.
    virtual bool RunVersionCheck() = 0;
    // The splash window, the document types and the main frame; false when the frame cannot be
    // created.
    virtual bool ShowMainFrame() = 0;
    // The console's print margins and page texts, from property.ini; not called without that file.
    virtual void ApplyPageSetup(const PageSetup &setup) = 0;
    virtual UserPrompt &Prompt() = 0;
};

enum class ConsoleStartResult {
    Started,         // the main frame is shown
    AlreadyRunning,  // another instance holds the lock: nothing was written or started
    UpdaterStarted,  // the updater took over
    MainFrameFailed, // the main frame could not be created
};

// The console's start-up, in this order: the single-instance lock (a second instance is told
// kConsoleAlreadyRunningMessage and ends before anything else), the data-file key, the first-run
// defaults of QmkSetting.ini, the version check (unless IsAutoUpdateEnabled says no), the CheckOut
// folders, the main frame, the page setup. A missing key, defaults that cannot be written and a
// folder that cannot be made are told through the prompt; the start-up goes on. lock must outlive
// the program's run. arguments: the command line without the program's own name. GUI thread.
ConsoleStartResult RunConsoleStartup(ConsoleStartupHost &host, SingleInstanceLock &lock,
                                     const QStringList &arguments);

// RunAutoUpdate for the console's module with kProgramVersion and the executable's file name;
// true when the updater was started. Blocks as RunAutoUpdate.
bool RunConsoleVersionCheck();
