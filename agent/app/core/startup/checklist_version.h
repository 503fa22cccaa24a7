#pragma once

#include <QString>

// The version of the checklist in use and the date of its last update, as message
// kMsgChecklistVersion last reported them (empty before). Process-wide; read by the about dialog.
// Thread-safe.
struct ChecklistVersionInfo
{
    QString version;
    QString date;
};

void SetCurrentChecklistVersion(const ChecklistVersionInfo &info);
ChecklistVersionInfo CurrentChecklistVersion();
