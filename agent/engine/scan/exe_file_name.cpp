#include "agent/engine/scan/exe_file_name.h"

#include "agent/engine/system/host_path.h"

bool IsExeFileName(const QString &name)
{
    return name.endsWith(QLatin1StringView(".exe"), Qt::CaseInsensitive);
}

bool IsExeStoredName(QByteArrayView storedName)
{
    if (!IsAsciiName(storedName)) // case folds beyond ASCII
        return IsExeFileName(QString::fromUtf8(storedName));
    return storedName.size() >= 4
           && QLatin1StringView(storedName.last(4)).compare(QLatin1StringView(".exe"), Qt::CaseInsensitive)
                  == 0;
}
