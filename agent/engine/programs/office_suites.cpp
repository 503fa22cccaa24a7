#include "agent/engine/programs/office_suites.h"

#include <QSet>

namespace {

bool isOfficeSuite(const CProgramInfo &program)
{
    return program.DisplayName.toLower().contains(QLatin1String("office"));
}

} // namespace

QList<CProgramInfo> ConsolidateOfficeSuites(const CProgramArray &programs)
{
    QList<CProgramInfo> suites;
    QSet<QString> seen;
    for (const QList<CProgramInfo> *view : {&programs.Programs32(), &programs.Programs64()}) {
        for (const CProgramInfo &program : *view) {
            if (isOfficeSuite(program) && !seen.contains(program.DisplayName)) {
                seen.insert(program.DisplayName);
                suites.append(program);
            }
        }
    }
    return suites;
}
