/*
 * Ties the shared log functions to one file name, so that writing and locating the log agree.
 */
#include "common/transfer/receive_log.h"

#include "common/log/history_log.h"

namespace {

const QString kReceiveLogName = QStringLiteral("receive.log");

} // namespace

void WriteReceiveLog(const QString &text)
{
    AppendLogRecord(kReceiveLogName, text);
}

QString ReceiveLogPath()
{
    return LogFilePath(kReceiveLogName);
}
