#pragma once

#include <QString>

class UserPrompt;

// What the start-up checks ask of the main dialog.
class StartupCheckHost
{
public:
    virtual ~StartupCheckHost() = default;

    // Shows the tray icon, with text as a balloon when it is not empty.
    virtual void ShowTrayBalloon(const QString &text) = 0;
    virtual void RemoveTrayIcon() = 0;
    // Message kMsgChecklistVersion: the version and update date of the checklist in use. Handled
    // before the checks go on, so that the date it may write cannot undo the daily check's date.
    virtual void OnChecklistVersion(const QString &version, const QString &date) = 0;
    // Command kCmdUpdateChecklist: downloads the data files; returns when the download is over.
    virtual void OnUpdateChecklist() = 0;
    // Command AgentButtonId::kStart: starts an inspection (the Straight option).
    virtual void OnStartInspection() = 0;
    virtual UserPrompt &Prompt() = 0;
};

// The checks the main dialog runs once, right after it is shown: it reports the local checklist's
// version, compares the checklist's date with the update server's and downloads the data files when
// they differ (or, after a question, when there is no local checklist), starts an inspection at once
// for the Straight option, and runs the daily update. Settings come from and go to QmkSetting.ini of
// the program folder; today is the local date as "%Y-%m-%d". Blocks the calling (GUI) thread for at
// most the Timeout setting per connection check plus the server request.
void RunStartupCheck(StartupCheckHost &host, bool straight, const QString &today);

// Today's local date as the checks compare it ("%Y-%m-%d").
QString StartupCheckToday();
