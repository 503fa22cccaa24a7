#pragma once

#include "agent/engine/system/registry.h"

#include <QString>

// The name of the inspected operating system as Windows shows it: ProductName of
// HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion, with "Windows 10" read as "Windows 11" from
// build 22000 on (Windows 11 kept the older ProductName; the build, CurrentBuildNumber or else
// CurrentBuild, tells them apart). "" when ProductName is absent or empty.
QString GetOsName(const Registry &registry);

// The serial of the inspected operating system: ProductId of
// HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion in the agent's view, else in the 64-bit view (a
// 64-bit prefix without 32-bit support keeps it only there). "" when neither holds it.
QString GetProductId(const Registry &registry);
