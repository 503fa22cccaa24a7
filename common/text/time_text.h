#pragma once

#include <QString>

#include <ctime>

// time in local time, formatted with the strftime format.
QString FormatLocalTime(const char *format, std::time_t time);

// The current local time: "%Y%m%d_%H%M%S" when compact (as used in file names and StartTime),
// else "%Y-%m-%d %H:%M:%S".
QString GetNowString(bool compact);
