#include "common/net/data_file_download.h"

#include "common/datafile/data_file_key.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_checklist.h"
#include "common/datafile/file_filter.h"
#include "common/datafile/file_package.h"
#include "common/datafile/file_user_checklist.h"
#include "common/net/data_file_guard.h"
#include "common/net/http_error.h"
#include "common/net/http_get.h"
#include "common/net/server_settings.h"
#include "common/net/update_server.h"
#include "common/platform/atomic_write.h"
#include "common/platform/debug_log.h"
#include "common/platform/module_folder.h"

#include <QTemporaryFile>

#include <memory>

namespace {

const QString kKeptSuffix = QStringLiteral(" 기존 파일을 그대로 사용합니다.");

std::unique_ptr<CFileLookupList> MakeList(const QString &fileName)
{
    if (fileName == CFileCheckList::kFileName || fileName == CFileCheckList::kFontFileName)
        return std::make_unique<CFileCheckList>();
    if (fileName == CFileFilter::kFileName)
        return std::make_unique<CFileFilter>();
    if (fileName == CFilePackage::kFileName)
        return std::make_unique<CFilePackage>();
    return std::make_unique<CFileUserCheckList>();
}

// Whether bytes load whole as the data file fileName; they are loaded from a temporary file in the
// program folder, which is removed afterwards.
bool LoadsWhole(const QString &fileName, const QByteArray &bytes, QString &error)
{
    QTemporaryFile file(GetModuleFolder() + fileName + QStringLiteral(".download-XXXXXX"));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        error = QStringLiteral("임시 파일을 쓸 수 없습니다. (%1)").arg(file.errorString());
        return false;
    }
    const std::unique_ptr<CFileLookupList> list = MakeList(fileName);
    if (!list->Load(file.fileName())) {
        error = QStringLiteral("받은 파일이 손상되었습니다.");
        DebugLog(QStringLiteral("DOWNLOAD ") + fileName + QStringLiteral(" REFUSED : ")
                 + list->ErrorString());
        return false;
    }
    return true;
}

DataFileDownloadEntry Kept(const QString &fileName, const QString &why)
{
    DebugLog(QStringLiteral("DOWNLOAD ") + fileName + QStringLiteral(" KEPT : ") + why);
    return DataFileDownloadEntry{fileName, false, fileName + QStringLiteral(": ") + why + kKeptSuffix};
}

DataFileDownloadEntry DownloadOne(int index, const QString &fileName,
                                  const DataFileDownloadProgress &progress, bool &stopped)
{
    HttpGetOptions options = ServerRequestOptions(kDataFileMaxBytes);
    if (progress) {
        options.progress = [&progress, index, &fileName](qint64 received, qint64 total) {
            return progress(index, fileName, received, total);
        };
    }
    const HttpGetResult reply = HttpGet(GetDataFileUrl(fileName), options);
    if (!reply.ok()) {
        stopped = reply.error == kHttpErrorCancelled;
        return Kept(fileName, QStringLiteral("다운로드하지 못했습니다. ") + reply.errorText);
    }
    QString error;
    if (!LoadsWhole(fileName, reply.body, error))
        return Kept(fileName, error);
    if (!WriteFileAtomically(GetModuleFolder() + fileName, reply.body, &error))
        return Kept(fileName, QStringLiteral("파일을 바꾸지 못했습니다. (%1)").arg(error));
    return DataFileDownloadEntry{fileName, true, fileName + QStringLiteral(": 새 파일로 갱신했습니다.")};
}

QString Refusal()
{
    if (IsInspectionRunning())
        return QStringLiteral("검사가 진행 중에는 체크리스트를 갱신할 수 없습니다.");
    return QStringLiteral("체크리스트 갱신이 이미 진행 중입니다.");
}

} // namespace

QStringList DownloadedDataFileNames()
{
    return {CFileCheckList::kFileName, CFileCheckList::kFontFileName, CFileFilter::kFileName,
            CFilePackage::kFileName, CFileUserCheckList::kFileName};
}

int DataFileDownloadReport::ReplacedCount() const
{
    int count = 0;
    for (const DataFileDownloadEntry &entry : entries)
        count += entry.replaced ? 1 : 0;
    return count;
}

QString DataFileDownloadReport::Summary() const
{
    if (!refusal.isEmpty())
        return refusal;
    QStringList lines;
    for (const DataFileDownloadEntry &entry : entries)
        lines.append(entry.message);
    return lines.join(u'\n');
}

DataFileDownloadReport DownloadDataFiles(const DataFileDownloadProgress &progress)
{
    DataFileDownloadReport report;
    const DataFileDownloadGuard guard;
    if (!guard.IsBegun()) {
        report.refusal = Refusal();
        return report;
    }
    if (UpdateServerBaseUrl().isEmpty()) {
        report.refusal = HttpErrorText(kHttpErrorEmptyUrl);
        return report;
    }
    if (!CurrentDataFileKey()) {
        report.refusal = DataFileKeyProblemText();
        return report;
    }
    const QStringList names = DownloadedDataFileNames();
    bool stopped = false;
    for (int i = 0; i < names.size(); ++i) {
        stopped = stopped || (progress && !progress(i, names.at(i), 0, -1));
        if (stopped)
            report.entries.push_back(Kept(names.at(i), HttpErrorText(kHttpErrorCancelled)));
        else
            report.entries.push_back(DownloadOne(i, names.at(i), progress, stopped));
    }
    if (report.ReplacedCount() > 0)
        ReleaseDataFiles();
    return report;
}
