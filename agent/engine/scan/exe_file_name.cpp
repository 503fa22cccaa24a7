#include "agent/engine/scan/exe_file_name.h"

bool IsExeFileName(const QString &name)
{
    return name.endsWith(QLatin1StringView(".exe"), Qt::CaseInsensitive);
}
