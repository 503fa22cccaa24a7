#include "agent/engine/programs/office_suites.h"

#include <QSet>

bool IsOfficeSuiteName(const QString &displayName)
{
    return displayName.toLower().contains(QLatin1String("office"));
}

QList<CProgramInfo> ConsolidateOfficeSuites(const CProgramArray &programs)
{
    QList<CProgramInfo> suites;
    QSet<QString> seen;
    for (const QList<CProgramInfo> *view : {&programs.Programs32(), &programs.Programs64()}) {
        for (const CProgramInfo &program : *view) {
            if (IsOfficeSuiteName(program.DisplayName) && !seen.contains(program.DisplayName)) {
                seen.insert(program.DisplayName);
                suites.append(program);
            }
        }
    }
    return suites;
}
