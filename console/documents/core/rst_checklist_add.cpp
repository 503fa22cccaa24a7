#include "console/documents/core/rst_checklist_add.h"

#include "common/datafile/file_checklist.h"
#include "common/datafile/file_package.h"
#include "common/datafile/file_rst.h"
#include "common/text/cell_text.h"

#include <optional>

namespace {

const QString kGubunChecklist = QStringLiteral("1");
const QString kGubunAddedInPcView = QStringLiteral("3");
const QString kGubunPackage = QStringLiteral("0");
const QString kNoValue = QStringLiteral("-");
const QString kOperatingSystemEtc = QStringLiteral("OS");
const QString kSuitSeparator = QStringLiteral(";");

// A program to add, as "#SWLIST" takes it.
struct NewProgram
{
    QString dbId;
    QString company;
    QString product;
    QString price;
    QString swType;
    QString etc = kNoValue;
    QString exeText;
};

QString cell(const CTableMulti &table, int row, const char *column)
{
    return FlattenCell(table.GetValue(row, QString::fromLatin1(column)));
}

bool isRow(const CTableMulti &table, int row)
{
    return row >= 0 && row < table.GetRowCount();
}

std::optional<NewProgram> checklistProgram(const CFileCheckList &checklist, int row, int type)
{
    const CTableMulti &table = *checklist.CheckList();
    if (!isRow(table, row))
        return std::nullopt;
    NewProgram program{cell(table, row, "DB_ID"),        cell(table, row, "DISP_COMPANY"),
                       cell(table, row, "DISP_PRODUCT"), cell(table, row, "PRICE"),
                       cell(table, row, "SW_TYPE"),      kNoValue,
                       cell(table, row, "EXE_FILE")};
    if (type == kRstAddOperatingSystem)
        program.etc = kOperatingSystemEtc;
    return program;
}

// The members' EXE_FILEs of a SUIT text ("12;40;"), joined by ";".
QString suitExeText(const CFileCheckList &checklist, const QString &suit)
{
    QStringList exeFiles;
    for (const QString &dbId : suit.split(kSuitSeparator, Qt::SkipEmptyParts)) {
        const int row = checklist.FindRowByDbId(dbId);
        if (row >= 0)
            exeFiles << cell(*checklist.CheckList(), row, "EXE_FILE");
    }
    return FlattenCell(exeFiles.join(kSuitSeparator));
}

std::optional<NewProgram> packageProgram(const CFileCheckList &checklist, const CFilePackage &packages,
                                         int position, int type)
{
    const CTableMulti &sub = *packages.Sub();
    int row = position;
    QString suit;
    if (type == kRstAddEdition) {
        if (!isRow(sub, position))
            return std::nullopt;
        row = packages.FindRowByDbId(sub.GetValue(position, QStringLiteral("PACKAGE_ID")));
        suit = sub.GetValue(position, QStringLiteral("SUIT"));
    }
    const CTableMulti &table = *packages.Package();
    if (!isRow(table, row))
        return std::nullopt;
    if (type != kRstAddEdition)
        suit = table.GetValue(row, QStringLiteral("SUIT"));
    return NewProgram{cell(table, row, "DB_ID"),   cell(table, row, "COMPANY"), cell(table, row, "PRODUCT"),
                      cell(table, row, "PRICE"),   cell(table, row, "SW_TYPE"), kNoValue,
                      suitExeText(checklist, suit)};
}

int findProgram(const CTableMulti &swList, const QString &gubun, const NewProgram &program)
{
    for (int row = 0; row < swList.GetRowCount(); ++row) {
        if (swList.GetValue(row, QStringLiteral("GUBUN")) == gubun
            && CompareText(swList.GetValue(row, QStringLiteral("COMPANY")), program.company) == 0
            && CompareText(swList.GetValue(row, QStringLiteral("PRODUCT")), program.product) == 0)
            return row;
    }
    return -1;
}

// The program's "#SWLIST" row, appended when no row of the lookup GUBUNs has it; -1 when no id is left.
int programRow(CFileRST &result, const NewProgram &program, const QStringList &lookups,
               const QString &newGubun)
{
    CTableMulti &swList = *result.SwList();
    for (const QString &gubun : lookups) {
        const int row = findProgram(swList, gubun, program);
        if (row >= 0)
            return row;
    }
    const int id = result.GetNewID(&swList);
    if (id < 0)
        return -1;
    return swList.AddRow({QString::number(id), newGubun, program.dbId, program.company, program.product,
                          program.price, QStringLiteral("1"), program.etc, program.swType, kNoValue, kNoValue,
                          kNoValue, QStringLiteral("0")});
}

void addInstallations(CFileRST &result, int swRow, const QString &exeText, const std::vector<int> &pcs)
{
    const QString programId = result.SwList()->GetValue(swRow, QStringLiteral("ID"));
    for (const int pc : pcs)
        result.PcHistory()->AddRow({result.UserInfo()->GetValue(pc, QStringLiteral("ID")), programId, exeText,
                                    kNoValue, kNoValue, kNoValue, kNoValue});
}

std::optional<NewProgram> programAt(const CFileCheckList &checklist, const CFilePackage *packages,
                                    int position, int type)
{
    if (type == kRstAddPackage || type == kRstAddEdition)
        return packageProgram(checklist, *packages, position, type);
    return checklistProgram(checklist, position, type);
}

bool knownType(int type, const CFilePackage *packages)
{
    switch (type) {
    case kRstAddProgram:
    case kRstAddOperatingSystem:
    case kRstAddChecklistRow:
        return true;
    case kRstAddPackage:
    case kRstAddEdition:
        return packages != nullptr;
    default:
        return false;
    }
}

std::vector<int> existingPcs(const CFileRST &result, const std::vector<int> &pcs)
{
    std::vector<int> existing;
    for (const int pc : pcs) {
        if (isRow(*result.UserInfo(), pc))
            existing.push_back(pc);
    }
    return existing;
}

} // namespace

QList<int> AddChecklistPrograms(CFileRST &result, const CFileCheckList *checklist,
                                const CFilePackage *packages, const RstChecklistAdd &add)
{
    const std::vector<int> pcs = existingPcs(result, add.targetPcs);
    if (!checklist || pcs.empty() || !knownType(add.type, packages))
        return {};
    const bool package = add.type == kRstAddPackage || add.type == kRstAddEdition;
    const QStringList lookups = package      ? QStringList{kGubunPackage}
                                : add.pcView ? QStringList{kGubunChecklist, kGubunAddedInPcView}
                                             : QStringList{kGubunChecklist};
    const QString newGubun = package ? kGubunPackage : add.pcView ? kGubunAddedInPcView : kGubunChecklist;
    QList<int> added;
    for (const int position : add.positions) {
        const std::optional<NewProgram> program = programAt(*checklist, packages, position, add.type);
        const int row = program ? programRow(result, *program, lookups, newGubun) : -1;
        if (row < 0)
            continue;
        addInstallations(result, row, program->exeText, pcs);
        if (!added.contains(row))
            added << row;
    }
    if (!added.isEmpty())
        result.RecountInstalls();
    return added;
}
