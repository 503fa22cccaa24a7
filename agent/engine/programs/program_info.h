#pragma once

#include <QString>

// One uninstall entry of the registry: the values of these names, as read (no conversion); a
// value the entry does not have is empty.
struct CProgramInfo
{
    QString DisplayName;
    QString DisplayVersion;
    QString InstallLocation;
    QString ProductID;
    QString Publisher;
    QString InstallDate;

    friend bool operator==(const CProgramInfo &, const CProgramInfo &) = default;
};
