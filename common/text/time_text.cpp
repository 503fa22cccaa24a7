/*
 * Formats times in the system's local time zone through the C library.
 */
#include "common/text/time_text.h"

QString FormatLocalTime(const char *format, std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    char buffer[128];
    // A result that does not fit the buffer gives length 0, hence an empty string.
    const size_t length = std::strftime(buffer, sizeof buffer, format, &local);
    return QString::fromLocal8Bit(buffer, static_cast<qsizetype>(length));
}

QString GetNowString(bool compact)
{
    return FormatLocalTime(compact ? "%Y%m%d_%H%M%S" : "%Y-%m-%d %H:%M:%S", std::time(nullptr));
}
