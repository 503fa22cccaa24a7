#pragma once

#include "agent/engine/system/registry.h"

#include <QString>

// The Windows folder of the inspected system: the value SystemRoot of
// HKLM\Software\Microsoft\Windows NT\CurrentVersion when it is an absolute path ("C:\windows"), else
// "C:\Windows"; never with a trailing backslash.
QString FindWindowsFolder(const Registry &registry);

// The profile folder of the inspected user ("C:\users\gildong"): the ProfileImagePath of userSid
// (the user of user.reg) in the ProfileList when it is an absolute path; else userName in the
// ProfilesDirectory of the ProfileList (default "<system drive>\users"), as Wine names its
// profiles after the Linux user.
QString FindUserFolder(const Registry &registry, const QString &userSid, const QString &userName,
                       const QString &windowsFolder);

// The login name of the Linux user running the agent, as Wine gives it to Windows programs
// ("user" when it has none).
QString HostUserName();
