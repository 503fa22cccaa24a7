#pragma once

#include "agent/engine/system/registry.h"

#include <QString>

// The name of the inspected operating system as Windows shows it: ProductName of
// HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion, with "Windows 10" read as "Windows 11" from
// build 22000 on (Windows 11 kept the older ProductName; the build, CurrentBuildNumber or else
// CurrentBuild, tells them apart). "" when ProductName is absent or empty.
QString GetOsName(const Registry &registry);
