#include "agent/engine/scan/check_executable.h"

#include "agent/engine/scan/add_finding.h"
#include "agent/engine/scan/exe_file_name.h"
#include "agent/engine/scan/scan_context.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/util/version_text.h"
#include "common/datafile/data_files.h"
#include "common/text/normalise.h"
#include "common/version/file_version.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

// The four texts of a version resource, normalised as the checklist spells its keys.
struct ProgramFields
{
    QString company;
    QString product;
    QString version;
    QString internalName;
};

// The fields of the file's version resource; nullopt when it has none or three of the four
// values are missing.
std::optional<ProgramFields> readProgramFields(const FolderEntry &file)
{
    CFileVersion version;
    if (!version.Open(file.hostPath))
        return std::nullopt;
    const std::array<QString, 4> raw = {version.GetCompanyName(), version.GetProductName(),
                                        version.GetProductVersion(), version.GetOriginalFilename()};
    if (std::count(raw.begin(), raw.end(), u"-"_s) >= 3)
        return std::nullopt;
    return ProgramFields{WithoutTrailingBlanks(RedecodeUtf8(raw[0])),
                         WithoutTrailingBlanks(RemoveSpecialChars(raw[1])), RemoveSpecialChars(raw[2]),
                         WithoutTrailingBlanks(RemoveSpecialChars(raw[3]))};
}

// Office builds whose checklist rows name the full build of the version the file gives.
void widenOfficeVersion(ProgramFields &fields)
{
    static const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 3> builds = {{
        {QLatin1StringView("16.0.14332"), QLatin1StringView("16.0.14332.20110")},
        {QLatin1StringView("16.0.10395"), QLatin1StringView("16.0.10395.20020")},
        {QLatin1StringView("16.0.10387"), QLatin1StringView("16.0.10387.20023")},
    }};
    if (!fields.product.contains(u"Office"_s))
        return;
    for (const auto &[build, full] : builds) {
        if (fields.version.contains(build)) {
            fields.version = full;
            return;
        }
    }
}

// Programs whose version resources differ from what the checklist names them.
void correctKnownPrograms(const QString &name, ProgramFields &fields)
{
    if (name == u"nsroad.exe"_s && fields.version == u"1, 0, 0, 1"_s)
        fields.company = u"Namosoft, Inc."_s;
    if (name == u"alias.exe"_s && fields.version == u"2018 (24.0.60.0) "_s) {
        fields.internalName = u"alias.exe"_s;
        fields.version = u"2018(24.0.60.0)"_s;
    }
}

ProgramFields normalise(const QString &name, ProgramFields fields)
{
    if (name.indexOf(u".dll"_s) > 0)
        fields.internalName = name;
    widenOfficeVersion(fields);
    correctKnownPrograms(name, fields);
    fields.version.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
    return fields;
}

QString joinKey(const QString &company, const QString &product, const QString &version,
                const QString &internalName)
{
    return company + QLatin1Char('\t') + product + QLatin1Char('\t') + version + QLatin1Char('\t')
           + internalName;
}

// "9.1" of "9.1.1.3333".
QString majorMinor(const QString &version)
{
    return version.section(QLatin1Char('.'), 0, 1);
}

// Hangul word processor 9.1 and 9.6: every build of the major.minor is one program; the last
// checklist row of hwp.exe with that major.minor wins over the exact key. The rows' versions are
// read as the program key reads them (no blanks, "," for ".").
int findHwpRow(const CFileCheckList &checklist, const QString &version, int row)
{
    const QString wanted = majorMinor(version);
    if (wanted != u"9.1"_s && wanted != u"9.6"_s)
        return row;
    const CTableMulti &table = *checklist.CheckList();
    for (int index = 0; index < table.GetRowCount(); ++index) {
        QString rowVersion = table.GetValue(index, u"VERSION"_s);
        rowVersion.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
        if (table.GetValue(index, u"ORIGINAL_FILE"_s).toLower() == u"hwp.exe"_s
            && majorMinor(rowVersion) == wanted)
            row = index;
    }
    return row;
}

int findChecklistRow(const CFileCheckList &checklist, const QString &name, const ProgramFields &fields)
{
    int row = FindChecklistKey(checklist,
                               joinKey(fields.company, fields.product, fields.version, fields.internalName));
    if (name == u"hwp.exe"_s)
        row = findHwpRow(checklist, fields.version, row);
    if (row >= 0)
        return row;
    // Versions recorded by their major part; the company of arcmap.exe by its first four letters.
    const QString company = name == u"arcmap.exe"_s ? fields.company.left(4) : fields.company;
    return FindChecklistKey(checklist, joinKey(company, fields.product, GetMajorVersionText(fields.version),
                                               fields.internalName));
}

int findUserRow(const ScanContext &context, const QString &name, const QString &sha1)
{
    const CFileUserCheckList &list = *context.files.userChecklist;
    return context.state.Options().hashCompare ? FindUserCheckListSha1(list, sha1)
                                               : FindUserCheckListExeFile(list, name);
}

} // namespace

void CheckExecutable(const ScanContext &context, const FolderEntry &file)
{
    if (!context.state.Options().precise && !IsExeFileName(file.name))
        return;
    const QString name = file.name.toLower();
    const QString sha1 = HashWhenAsked(context.state.Options(), file);
    std::optional<ProgramFields> fields = readProgramFields(file);
    if (fields)
        fields = normalise(name, *fields);

    if (fields && context.files.checklist) {
        const CFileCheckList &checklist = *context.files.checklist;
        const int row = findChecklistRow(checklist, name, *fields);
        if (row >= 0) {
            if (!context.state.IsSelective()
                || context.state.IsSelectedCompany(checklist.CheckList()->GetValue(row, u"DISP_COMPANY"_s)))
                AddFinding(context, row, *checklist.CheckList(), kKindChecklist, fields->product,
                           DescribeFoundFile(context.system, file, sha1));
            return;
        }
    }
    if (!context.files.userChecklist)
        return;
    const int row = findUserRow(context, name, sha1);
    if (row >= 0)
        AddFinding(context, row, *context.files.userChecklist->CheckList(), kKindUserProgram,
                   fields ? fields->product : QString(), DescribeFoundFile(context.system, file, sha1));
}

ExaminedFileTest ExaminedExecutables(const ScanOptions &options)
{
    return options.precise ? nullptr : IsExeStoredName;
}
