#pragma once

#include "agent/engine/system/registry.h"

#include <QString>

class TargetSystem;
struct ScanContext;

// The App Paths key of HKEY_LOCAL_MACHINE and the one view it is counted, enumerated and opened in.
inline const QString kAppPathsKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths");
inline constexpr RegistryView kAppPathsView = RegistryView::Bits32;

// "CompanyName", "ProductName", the major ProductVersion and "OriginalFilename" of the version
// resource of the file at hostPath, joined by TAB, each a table cell ("-" when absent); "" when
// the file has no readable version resource or all four are absent.
QString GetVersionText(const QString &hostPath);

// The number of App Paths entries (0 without the key).
int CountAppPaths(const Registry &registry);

// Posts the start status, one progress step per App Paths entry with CheckAppPath of it while the
// run goes on, and the end status. Worker thread.
void ScanAppPaths(const ScanContext &context);

// The program that the App Paths entry subkeyName names, as a finding of kind "2": unless its
// path lies in the Windows or "Documents and Settings" folder, the file is missing, a system or
// temporary file or has no version resource, the filter list names it, or (skip-duplicates
// option) a row of any kind already names it. Worker thread.
void CheckAppPath(const ScanContext &context, const QString &subkeyName);

// The path of an App Paths value: without double quotes; the variable named between the first
// two percent signs replaced by its value (what precedes the first percent sign is dropped, a
// variable that is not set gives ""); a single percent sign changes nothing.
QString ExpandAppPath(const QString &value, const TargetSystem &system);
