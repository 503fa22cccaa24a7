#include "agent/engine/scan/app_paths.h"

#include "agent/engine/scan/found_file.h"
#include "agent/engine/scan/run_findings.h"
#include "agent/engine/scan/scan_context.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/system/target_system.h"
#include "agent/engine/util/version_text.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"
#include "common/platform/debug_log.h"
#include "common/version/file_version.h"

#include <memory>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

// The four fields of GetVersionText.
struct VersionFields
{
    QString company;
    QString product;
    QString majorVersion;
    QString originalFile;

    QString Text() const
    {
        return company + QLatin1Char('\t') + product + QLatin1Char('\t') + majorVersion + QLatin1Char('\t')
               + originalFile;
    }
};

std::optional<VersionFields> readVersionFields(const QString &hostPath)
{
    CFileVersion version;
    if (!version.Open(hostPath))
        return std::nullopt;
    VersionFields fields{version.GetCompanyName(), version.GetProductName(),
                         GetMajorVersionText(version.GetProductVersion()), version.GetOriginalFilename()};
    const QString none = u"-"_s;
    if (fields.company == none && fields.product == none && fields.majorVersion == none
        && fields.originalFile == none)
        return std::nullopt;
    return fields;
}

bool startsWithFolder(const QString &path, const QString &folder)
{
    return path.startsWith(folder, Qt::CaseInsensitive);
}

bool isReportableFile(const std::optional<FolderEntry> &entry)
{
    return entry && entry->name != u"."_s && entry->name != u".."_s
           && !entry->HasAttribute(kFileAttributeSystem | kFileAttributeTemporary);
}

std::optional<QString> readAppPathValue(const Registry &registry, const QString &subkeyName)
{
    const std::unique_ptr<RegistryKey> key = registry.OpenKey(
        RegistryRoot::LocalMachine, kAppPathsKey + QLatin1Char('\\') + subkeyName, kAppPathsView);
    if (!key)
        return std::nullopt;
    return key->ReadString(QString());
}

} // namespace

QString GetVersionText(const QString &hostPath)
{
    const std::optional<VersionFields> fields = readVersionFields(hostPath);
    return fields ? fields->Text() : QString();
}

int CountAppPaths(const Registry &registry)
{
    const std::unique_ptr<RegistryKey> key =
        registry.OpenKey(RegistryRoot::LocalMachine, kAppPathsKey, kAppPathsView);
    int count = 0;
    QString name;
    while (key && key->EnumSubkey(count, &name) == RegistryStatus::Ok)
        ++count;
    return count;
}

QString ExpandAppPath(const QString &value, const TargetSystem &system)
{
    QString path = value;
    path.remove(QLatin1Char('"'));
    const qsizetype open = path.indexOf(QLatin1Char('%'));
    const qsizetype close = open < 0 ? -1 : path.indexOf(QLatin1Char('%'), open + 1);
    if (close < 0)
        return path;
    return system.GetEnvironmentVariable(path.mid(open + 1, close - open - 1)) + path.mid(close + 1);
}

void ScanAppPaths(const ScanContext &context)
{
    ScanRunState &state = context.state;
    state.PostStatus(u"실행 파일 레지스트리 검사 시작."_s);
    const std::unique_ptr<RegistryKey> key =
        context.system.GetRegistry().OpenKey(RegistryRoot::LocalMachine, kAppPathsKey, kAppPathsView);
    if (!key)
        DebugLog(u"RegSearch\n"_s);
    QString name;
    for (int index = 0; key && state.IsRunning() && key->EnumSubkey(index, &name) == RegistryStatus::Ok;
         ++index) {
        state.Post(kMsgProgress, 1, name);
        CheckAppPath(context, name);
    }
    state.PostStatus(u"실행 파일 레지스트리 검사 완료."_s);
}

void CheckAppPath(const ScanContext &context, const QString &subkeyName)
{
    const ScanRunState &state = context.state;
    const std::optional<QString> value = readAppPathValue(context.system.GetRegistry(), subkeyName);
    if (!value)
        return;
    const QString path = ExpandAppPath(*value, context.system);
    if (startsWithFolder(path, state.WindowsFolder())
        || startsWithFolder(path, state.DocumentsAndSettingsFolder()))
        return;
    const std::optional<FolderEntry> file = context.system.FindEntry(path);
    if (!isReportableFile(file))
        return;
    const std::optional<VersionFields> fields = readVersionFields(file->hostPath);
    if (!fields)
        return;
    const QString text = fields->Text();
    if (context.files.filter && FindFilterKey(*context.files.filter, text) >= 0)
        return;
    FindingRow finding;
    finding.gubun = u"2"_s;
    finding.dbId = u"0"_s;
    finding.company = fields->company;
    finding.product = fields->product;
    finding.version = fields->majorVersion;
    finding.originalFile = fields->originalFile;
    if (state.Options().skipDuplicates
        && context.state.Duplicates().HasProgramFinding(*state.File()->SwList(), finding))
        return;

    const FoundFile found = DescribeFoundFile(context.system, *file, HashWhenAsked(state.Options(), *file));
    finding.exeFile = file->name;
    finding.dispCompany = fields->company;
    finding.dispProduct = fields->product;
    finding.price = u"0"_s;
    finding.path = found.folder;
    finding.createDate = found.accessDate;
    finding.grpId = u"0"_s;
    finding.grpSeq = u"0"_s;
    finding.etc = IsPackageProduct(context.files.package.get(), fields->product) ? u"패키지"_s : u"-"_s;
    finding.installDate = found.installDate;
    AddRunFinding(context.state, finding, found.sha1);
}
