#pragma once

#include <QString>

// True when name, lower-cased, is at least four characters long and ends in ".exe".
bool IsExeFileName(const QString &name);
