// Feeds raw bytes, as the unscrambled text of a result or an inspection file, to the result file:
// loads it, merges it twice into an empty result, adds it as an inspection file, recounts, and
// checks the invariants a result keeps; then runs the maintenance operations on the loaded result.
#include "tests/fuzz/fuzz_data_file.h"

#include "common/datafile/file_ipt.h"
#include "common/datafile/file_rst.h"
#include "common/datafile/table_cells.h"

#include <QHash>
#include <QSet>

namespace {

QStringList column(const CTableMulti &table, const QString &name)
{
    QStringList cells;
    for (int row = 0; row < table.GetRowCount(); ++row)
        cells.append(table.GetValue(row, name));
    return cells;
}

bool unique(const QStringList &cells)
{
    return QSet<QString>(cells.cbegin(), cells.cend()).size() == cells.size();
}

// Ids unique, history pointing at existing rows, counts recounted and within their bounds.
void checkInvariants(const CFileRST &result)
{
    const QStringList users = column(*result.UserInfo(), u"ID"_qs);
    const QStringList programs = column(*result.SwList(), u"ID"_qs);
    check(unique(users) && unique(programs));
    QHash<QString, int> installs;
    const CTableMulti &history = *result.PcHistory();
    for (int row = 0; row < history.GetRowCount(); ++row) {
        check(users.contains(history.GetValue(row, u"USER_ID"_qs)));
        const QString program = history.GetValue(row, u"SW_ID"_qs);
        check(programs.contains(program));
        ++installs[program];
    }
    for (int row = 0; row < result.SwList()->GetRowCount(); ++row) {
        const int installed = ReadCount(result.SwList()->GetValue(row, u"INSTALL_CNT"_qs));
        const int owned = ReadCount(result.SwList()->GetValue(row, u"RIGHT_CNT"_qs));
        check(installed == installs.value(programs.at(row)) && owned <= installed);
    }
    check(result.BaseInfo()->GetValue(0, u"PC_COUNT"_qs) == QString::number(users.size()));
}

void mergeInto(CFileRST &merged, const QString &path)
{
    CFileRST loaded;
    if (!loaded.Open(path, true, CFileFramework::Access::ReadOnly))
        return;
    merged.mergeRST(&loaded);
    merged.mergeRST(&loaded);
    merged.RecountInstalls();
    checkInvariants(merged);

    loaded.RecountInstalls();
    loaded.DeleteInstallations(0, {1, 2, 2});
    loaded.DeleteSwRows({1, 0, 1});
    loaded.DeleteUserRows({0, 0});
    loaded.SortSwList(u"COMPANY"_qs, false, u"PRODUCT"_qs);
    loaded.BlankUserInfoColumn(CFileRST::kBlankPcIp);
    loaded.RemoveUninstalledSw();
}

void addInto(CFileRST &merged, const QString &path)
{
    CFileIPT inspection;
    if (!inspection.Open(path, true, CFileFramework::Access::ReadOnly))
        return;
    merged.AddIPT(&inspection);
    merged.RecountInstalls();
    checkInvariants(merged);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = WriteScrambledInput(u"file.rst"_qs, data, size);

    CFileRST merged;
    mergeInto(merged, path);
    addInto(merged, path);
    return 0;
}
