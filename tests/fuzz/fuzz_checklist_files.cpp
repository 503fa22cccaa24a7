// Feeds raw bytes, as the unscrambled text of a data file, to the readers of the five lists, and
// checks that every lookup map of a loaded list points at a row that holds its key.
#include "tests/fuzz/fuzz_data_file.h"

#include "common/datafile/data_files.h"

namespace {

// Returns null when Load rejects the file, so the caller skips the checks for that list type.
template <typename List> std::unique_ptr<List> load(const QString &path)
{
    auto list = std::make_unique<List>();
    return list->Load(path) ? std::move(list) : nullptr;
}

// Rows may share a key, so a lookup is held to a row at or before the current one: if rows 2 and 5
// share a key, a result of 5 passes at row 5 but fails at row 2.
void checkCheckList(const CFileCheckList &list)
{
    const CTableMulti &table = *list.CheckList();
    for (int row = 0; row < table.GetRowCount(); ++row) {
        const auto cell = [&](const char16_t *column) {
            return table.GetValue(row, QString::fromUtf16(column));
        };
        // The key is the four cells joined by tabs, in this order.
        const QString key =
            QStringList{cell(u"COMPANY"), cell(u"PRODUCT"), cell(u"VERSION"), cell(u"ORIGINAL_FILE")}.join(
                QLatin1Char('\t'));
        const int byKey = FindChecklistKey(list, key);
        check(byKey >= 0 && byKey <= row);
        const int byExe = list.FindExeFile(cell(u"EXE_FILE"));
        check(byExe >= 0 && byExe <= row);
        // Both sides are lowered because the row found may spell the name in another letter case.
        check(table.GetValue(byExe, u"EXE_FILE"_qs).toLower() == cell(u"EXE_FILE").toLower());
        // Only the upper bound is checked, so a negative result passes here, while checkPackage
        // demands a row for each DB_ID.
        check(list.FindRowByDbId(cell(u"DB_ID")) <= row);
    }
}

void checkUserCheckList(const CFileUserCheckList &list)
{
    const CTableMulti &table = *list.CheckList();
    for (int row = 0; row < table.GetRowCount(); ++row) {
        const int byExe = FindUserCheckListExeFile(list, table.GetValue(row, u"EXE_FILE"_qs));
        const int bySha1 = FindUserCheckListSha1(list, table.GetValue(row, u"SHA1"_qs));
        check(byExe >= 0 && byExe <= row && bySha1 >= 0 && bySha1 <= row);
    }
}

void checkFilter(const CFileFilter &list)
{
    const CTableMulti &table = *list.SwList();
    for (int row = 0; row < table.GetRowCount(); ++row) {
        // The key of a filter row is its whole text, not one column.
        const int found = FindFilterKey(list, table.GetRowText(row));
        check(found >= 0 && found <= row);
    }
}

void checkPackage(const CFilePackage &list)
{
    const CTableMulti &table = *list.Package();
    for (int row = 0; row < table.GetRowCount(); ++row) {
        check(IsPackageProduct(&list, table.GetValue(row, u"PRODUCT"_qs)));
        const int found = list.FindRowByDbId(table.GetValue(row, u"DB_ID"_qs));
        check(found >= 0 && found <= row);
    }
    const CTableMulti &sub = *list.Sub();
    // Several rows may carry one PACKAGE_ID, so the result must contain this row among others.
    for (int row = 0; row < sub.GetRowCount(); ++row)
        check(list.FindSubRows(sub.GetValue(row, u"PACKAGE_ID"_qs)).contains(row));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One file serves all the readers, and a rejection by one does not stop the next.
    const QString path = WriteScrambledInput(u"list.dat"_qs, data, size);

    if (const auto list = load<CFileCheckList>(path))
        checkCheckList(*list);
    if (const auto list = load<CFileUserCheckList>(path))
        checkUserCheckList(*list);
    if (const auto list = load<CFileFilter>(path))
        checkFilter(*list);
    if (const auto list = load<CFilePackage>(path))
        checkPackage(*list);
    return 0;
}
