#pragma once

#include <QString>

// Appends one record to the agent's history log, CheckOut/LOGS/history.log under the program
// folder (created when missing): U+FEFF, the local time "%Y-%m-%d %H:%M:%S", TAB, text, CR LF, all
// UTF-16LE, so every record carries its own byte-order mark. A log that cannot be written is passed
// over silently. Thread-safe: records of concurrent calls never mix.
void WriteHistoryLog(const QString &text);

// The path of the history log.
QString HistoryLogPath();
