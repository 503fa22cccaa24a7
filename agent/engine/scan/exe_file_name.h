#pragma once

#include <QByteArrayView>
#include <QString>

// True when name, lower-cased, is at least four characters long and ends in ".exe".
bool IsExeFileName(const QString &name);

// The same for a stored name's bytes (UTF-8): ASCII names are tested as bytes.
bool IsExeStoredName(QByteArrayView storedName);
