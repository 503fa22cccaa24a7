#include "common/log/history_log.h"

#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "common/text/code_page.h"
#include "common/text/time_text.h"

#include <QFile>

#include <mutex>

namespace {

const QString kHistoryLogName = QStringLiteral("history.log");

} // namespace

QString LogFilePath(const QString &logFileName)
{
    return CheckOutSubfolder(QString::fromUtf16(kLogsFolder)) + logFileName;
}

void AppendLogRecord(const QString &logFileName, const QString &text)
{
    const QString record =
        QChar(0xFEFF) + GetNowString(false) + QLatin1Char('\t') + text + QStringLiteral("\r\n");
    const QByteArray bytes = ToUtf16Le(record);

    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (!CreateFolder(CheckOutSubfolder(QString::fromUtf16(kLogsFolder))))
        return;
    QFile file(LogFilePath(logFileName));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(bytes);
}

void WriteHistoryLog(const QString &text)
{
    AppendLogRecord(kHistoryLogName, text);
}

QString HistoryLogPath()
{
    return LogFilePath(kHistoryLogName);
}
