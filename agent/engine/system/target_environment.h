#pragma once

#include "agent/engine/system/registry.h"

#include <QHash>
#include <QString>

// Environment variables by upper-cased name (Windows compares them without regard to case).
using TargetEnvironment = QHash<QString, QString>;

// The folders of the inspected system that its environment is built from.
struct TargetFolders
{
    QString windowsFolder; // "C:\windows"
    QString userName;
    QString userFolder; // "C:\users\gildong"
};

// The environment that the agent, a 32-bit program, would get on the inspected system; never the
// Linux process's own. In this order, later ones winning: SystemRoot, windir and SystemDrive from
// the Windows folder; ProgramFiles, CommonProgramFiles (the 32-bit folders on a 64-bit system,
// with ProgramFiles(x86), ProgramW6432, CommonProgramFiles(x86) and CommonProgramW6432 beside
// them) from HKLM\Software\Microsoft\Windows\CurrentVersion; ProgramData, ALLUSERSPROFILE and
// PUBLIC from the ProfileList; the variables of HKLM\System\CurrentControlSet\Control\Session
// Manager\Environment that are not set yet; USERNAME, USERPROFILE, HOMEDRIVE, HOMEPATH, APPDATA and
// LOCALAPPDATA; then HKCU\Environment (its Path appended to the system's). REG_EXPAND_SZ values
// are expanded with what is set before them.
TargetEnvironment BuildTargetEnvironment(const Registry &registry, const TargetFolders &folders);

// text with every %NAME% that environment sets replaced by its value; other percent signs kept,
// as Windows expands environment strings.
QString ExpandEnvironmentText(const QString &text, const TargetEnvironment &environment);
