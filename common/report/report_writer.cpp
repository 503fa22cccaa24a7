/*
 * Builds the complete page in memory before the disk is touched, then hands it to one shared
 * function that prepares the folder, converts the text and writes the file. Both kinds of failure
 * end in a log line and an empty path, so the returned string is the caller's only signal.
 */
#include "common/report/report_writer.h"

#include "common/platform/atomic_write.h"
#include "common/platform/debug_log.h"
#include "common/platform/file_system.h"
#include "common/report/cp949_html.h"
#include "common/report/pc_report.h"
#include "common/report/sw_report.h"

#include <QDir>

namespace {

QString writeReport(const QString &folder, const QString &fileName, const QString &html)
{
    if (!CreateFolder(folder)) {
        DebugLog(QStringLiteral("REPORT FOLDER FAIL : ") + folder);
        return {};
    }
    QString path = QDir(folder).filePath(fileName);
    QString error;
    // The page's meta tag declares euc-kr, so the Korean text has to be converted to match before
    // it is written.
    if (!WriteFileAtomically(path, ToCp949Html(html), &error)) {
        DebugLog(QStringLiteral("REPORT WRITE FAIL : ") + path + QStringLiteral(" : ") + error);
        return {};
    }
    return path;
}

} // namespace

QString WriteSwReport(const CFileRST &result, const SwReportColumns &columns, const QString &rstFolder)
{
    return writeReport(rstFolder, QString::fromUtf16(kSwReportFileName), BuildSwReport(result, columns));
}

QString WritePcReport(const CFileRST &result, const PcReportColumns &columns, const QString &rstFolder)
{
    return writeReport(rstFolder, QString::fromUtf16(kPcReportFileName), BuildPcReport(result, columns));
}
