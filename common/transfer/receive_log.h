#pragma once

#include <QString>

// Appends one record to the console's receive log, CheckOut/LOGS/receive.log, in the format of
// every log of CheckOut/LOGS (AppendLogRecord).
void WriteReceiveLog(const QString &text);

// The path of the receive log.
QString ReceiveLogPath();
