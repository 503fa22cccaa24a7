#pragma once

#include <QString>

// Appends one record to the log logFileName of CheckOut/LOGS under the program folder (the folder
// is made when missing): U+FEFF, the local time "%Y-%m-%d %H:%M:%S", TAB, text, CR LF, all
// UTF-16LE, so every record carries its own byte-order mark. A log that cannot be written is passed
// over silently. Thread-safe: records of concurrent calls never mix.
void AppendLogRecord(const QString &logFileName, const QString &text);

// The path of the log logFileName of CheckOut/LOGS.
QString LogFilePath(const QString &logFileName);

// The agent's history log, history.log.
void WriteHistoryLog(const QString &text);
QString HistoryLogPath();
