#include "agent/engine/scan/exe_file_name.h"

#include <algorithm>

bool IsExeFileName(const QString &name)
{
    return name.endsWith(QLatin1StringView(".exe"), Qt::CaseInsensitive);
}

bool IsExeStoredName(QByteArrayView storedName)
{
    const bool ascii =
        std::all_of(storedName.begin(), storedName.end(), [](char byte) { return (byte & 0x80) == 0; });
    if (!ascii) // case folds beyond ASCII
        return IsExeFileName(QString::fromUtf8(storedName));
    return storedName.size() >= 4
           && QLatin1StringView(storedName.last(4)).compare(QLatin1StringView(".exe"), Qt::CaseInsensitive)
                  == 0;
}
