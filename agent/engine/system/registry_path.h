#pragma once

#include "agent/engine/system/registry.h"

#include <QString>

#include <optional>

// A registry value named in one text cell (a checklist's REG_PATH):
//   <hive>\<key path>\<value name>
// hive: HKEY_LOCAL_MACHINE or HKLM, HKEY_CURRENT_USER or HKCU (any case). The last part is the
// value's name; a path ending in "\" names the key's default value. Blanks and double quotes
// around the cell are dropped. Empty, "-", "NULL" and anything else name nothing.
struct RegistryPath
{
    RegistryRoot root = RegistryRoot::LocalMachine;
    QString keyPath;
    QString valueName;
};

// The hive of a name: HKEY_LOCAL_MACHINE or HKLM, HKEY_CURRENT_USER or HKCU (any case); nullopt
// for any other name.
std::optional<RegistryRoot> ParseHiveName(const QString &name);

// nullopt when the cell names no registry value.
std::optional<RegistryPath> ParseRegistryPath(const QString &cell);

// The text (RegistryValue::Text) of the value the cell names, read in the 32-bit view and, when
// absent there, in the 64-bit view (a program keeps its values in the view of its own build);
// "-" when the cell names nothing or the value is absent.
QString ReadRegistryPath(const Registry &registry, const QString &cell);
