#include "common/report/export_writer.h"

#include "common/platform/atomic_write.h"
#include "common/platform/debug_log.h"
#include "common/report/cp949_html.h"

namespace {

constexpr int kTwoDigits = 2;
constexpr int kDecimal = 10;
const QChar kZero = u'0';
const QString kFileNameFormat = QStringLiteral("%1/%2_%3%4시%5분%6초.xls");
const QString kDateFormat = QStringLiteral("%1년%2월%3일");
const QString kWriteFailTrace = QStringLiteral("EXPORT WRITE FAIL : ");
const QString kTraceSeparator = QStringLiteral(" : ");

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, kTwoDigits, kDecimal, kZero);
}

} // namespace

QString ExportFilePath(const QString &folder, const QString &title, const QDateTime &localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    const QString dateText =
        kDateFormat.arg(QString::number(date.year()), twoDigits(date.month()), twoDigits(date.day()));
    return kFileNameFormat.arg(folder, title, dateText, twoDigits(time.hour()), twoDigits(time.minute()),
                               twoDigits(time.second()));
}

QString WriteExport(const CFileRST &result, const QString &folder, const QString &title,
                    const QString &columnText, const std::vector<ExportChoice> &choices,
                    const QDateTime &localTime)
{
    QString path = ExportFilePath(folder, title, localTime);
    QByteArray bytes;
    BuildExportInParts(result, title, columnText, choices,
                       [&bytes](const QString &part) { bytes += ToCp949Html(part); });
    QString error;
    if (!WriteFileAtomically(path, bytes, &error)) {
        DebugLog(kWriteFailTrace + path + kTraceSeparator + error);
        return {};
    }
    return path;
}
