/*
 * Recognises packages among a PC's findings and replaces their member rows by whatever the store
 * callback writes. The constructor copies the package list into m_packages. Each pass indexes the
 * findings by DB_ID, and match then picks the member rows, builds a key from their ids and looks
 * for the edition with that key. Members are deleted only after the store has accepted the match.
 * Row numbers shift with each deletion, so rows are handled highest first and the index is rebuilt
 * before the next package.
 */
#include "common/datafile/package_matcher.h"

#include "common/datafile/file_package.h"
#include "common/datafile/finding_row.h"
#include "common/datafile/table_cells.h"
#include "common/platform/debug_log.h"
#include "common/text/split_string.h"

#include <algorithm>

namespace {

const QString kSemicolon = QStringLiteral(";");
const QString kNone = QStringLiteral("-");

struct Recorded
{
    int row;
    QString dbId;
};

// The findings that a package with these members takes: for a member named k times, the first k
// findings with that DB_ID, as a walk through the findings that strikes off each member it meets.
std::vector<Recorded> recordMembers(const QStringList &members, const QHash<QString, QList<int>> &rowsByDbId)
{
    // Leaves early when the PC has no member at all, before any counting is done.
    const auto present = [&](const QString &member) { return rowsByDbId.contains(member); };
    if (std::none_of(members.cbegin(), members.cend(), present))
        return {};
    QHash<QString, int> wanted;
    for (const QString &member : members)
        ++wanted[member];
    std::vector<Recorded> recorded;
    // With members 12, 12 and 40, and DB_ID 12 at rows 1, 5 and 9 and 40 at row 3, this takes rows
    // 1, 5 and 3; row 9 stays for a later pass.
    for (auto member = wanted.cbegin(); member != wanted.cend(); ++member) {
        const QList<int> rows = rowsByDbId.value(member.key());
        for (qsizetype i = 0; i < std::min<qsizetype>(member.value(), rows.size()); ++i)
            recorded.push_back({rows.at(i), member.key()});
    }
    // The hash yields members in no fixed order. Descending rows give 5, 3, 1, so deleting one
    // does not shift those still to be deleted.
    std::sort(recorded.begin(), recorded.end(),
              [](const Recorded &a, const Recorded &b) { return a.row > b.row; });
    return recorded;
}

// The DB_IDs in ascending numeric order, each written in decimal and followed by ";". A DB_ID that
// is not a number keeps its text and sorts after the numbers.
QString editionKey(const std::vector<Recorded> &recorded)
{
    std::vector<QString> ids;
    ids.reserve(recorded.size());
    for (const Recorded &member : recorded)
        ids.push_back(member.dbId);
    // A negative ReadId marks text that is not a number. Two numbers compare by value, so 9 comes
    // before 12, which a text comparison would reverse.
    std::sort(ids.begin(), ids.end(), [](const QString &a, const QString &b) {
        const int left = ReadId(a);
        const int right = ReadId(b);
        if ((left < 0) != (right < 0))
            return left >= 0;
        return left >= 0 ? left < right : a < b;
    });
    QString key;
    for (const QString &id : ids)
        key += (ReadId(id) >= 0 ? QString::number(ReadId(id)) : id) + kSemicolon;
    return key;
}

// Each installation cell of the recorded findings (highest row first), each followed by ";".
QStringList joinedInstallCells(const CTableMulti &findings, const std::vector<Recorded> &recorded)
{
    QStringList joined;
    for (const Recorded &member : recorded) {
        const QStringList cells = FindingAt(findings, member.row).value_or(FindingRow()).Installation();
        // The first member sets the width; after that, "a.exe" from row 7 and "b.exe" from row 2
        // grow into "a.exe;b.exe;".
        joined.resize(cells.size());
        for (qsizetype i = 0; i < cells.size(); ++i)
            joined[i] += cells.at(i) + kSemicolon;
    }
    return joined;
}

QHash<QString, QList<int>> indexByDbId(const CTableMulti &findings)
{
    QHash<QString, QList<int>> rows;
    // Walking upwards keeps each list ascending, which is what makes recordMembers take the first
    // findings.
    for (int row = 0; row < findings.GetRowCount(); ++row)
        rows[FindingAt(findings, row).value_or(FindingRow()).dbId].append(row);
    return rows;
}

// Deletes the rows, given highest first; false when any deletion was refused.
bool removeMembers(CTableMulti &findings, const QList<int> &rows)
{
    // A refused deletion does not end the loop, so the remaining members are still removed.
    bool removedAll = true;
    for (int row : rows) {
        if (!findings.DeleteRow(row)) {
            DebugLog(QStringLiteral("Packaging : SwList Delete Fail !!!\n"));
            removedAll = false;
        }
    }
    return removedAll;
}

} // namespace

PackageMatcher::PackageMatcher(const CFilePackage *packages)
{
    if (!packages)
        return;
    const CTableMulti &table = *packages->Package();
    const CTableMulti &sub = *packages->Sub();
    for (int row = 0; row < table.GetRowCount(); ++row) {
        Package package;
        package.dbId = table.GetValue(row, QStringLiteral("DB_ID"));
        for (int subRow : packages->FindSubRows(package.dbId)) {
            package.editions.push_back({sub.GetValue(subRow, QStringLiteral("SUIT")),
                                        sub.GetValue(subRow, QStringLiteral("NAME")),
                                        sub.GetValue(subRow, QStringLiteral("PRICE"))});
        }
        // A package without editions could never match a key, so it is not kept.
        if (package.editions.empty())
            continue;
        package.company = table.GetValue(row, QStringLiteral("COMPANY"));
        package.product = table.GetValue(row, QStringLiteral("PRODUCT"));
        package.swType = table.GetValue(row, QStringLiteral("SW_TYPE"));
        package.members = SplitString(table.GetValue(row, QStringLiteral("SUIT")), kSemicolon);
        package.members.removeAll(kNone);
        m_packages.push_back(std::move(package));
    }
}

int PackageMatcher::FoldPass(CTableMulti &findings, const Store &store) const
{
    int folds = 0;
    RowsByDbId rowsByDbId = indexByDbId(findings);
    for (const Package &package : m_packages) {
        const std::optional<PackageMatch> found = match(package, findings, rowsByDbId);
        // The store runs while the member rows are still in place; as it may only append to the
        // findings, the row numbers in the match stay valid for the deletion.
        if (!found || !store(*found))
            continue;
        if (removeMembers(findings, found->memberRows))
            ++folds;
        // Rebuilt even when a deletion was refused, since other rows may have gone and the old
        // numbers would point at the wrong findings.
        rowsByDbId = indexByDbId(findings);
    }
    return folds;
}

int PackageMatcher::FoldRepeatedly(CTableMulti &findings, const Store &store) const
{
    int folds = 0;
    // Taken before the first pass, so the limit stays fixed even if the store appends findings.
    const int rounds = findings.GetRowCount();
    for (int round = 0; round < rounds; ++round) {
        const int folded = FoldPass(findings, store);
        if (folded == 0)
            break;
        folds += folded;
    }
    return folds;
}

std::optional<PackageMatch> PackageMatcher::match(const Package &package, const CTableMulti &findings,
                                                  const RowsByDbId &rowsByDbId)
{
    const std::vector<Recorded> recorded = recordMembers(package.members, rowsByDbId);
    if (recorded.empty())
        return std::nullopt;
    const QString key = editionKey(recorded);
    // The whole key must be equal: if the only edition is "12;40;" and the PC has just 12, the key
    // "12;" finds nothing and the finding stays as it is. The first of several equal editions
    // wins.
    const auto edition = std::find_if(package.editions.cbegin(), package.editions.cend(),
                                      [&](const Edition &e) { return e.suit == key; });
    if (edition == package.editions.cend())
        return std::nullopt;

    // Product "Suite" with edition name "Pro" becomes "Suite(Pro)"; an empty name or "-" leaves
    // "Suite".
    const bool named = !edition->name.isEmpty() && edition->name != kNone;
    PackageMatch found;
    found.dbId = package.dbId;
    found.company = package.company;
    found.product =
        named ? package.product + QLatin1Char('(') + edition->name + QLatin1Char(')') : package.product;
    found.price = edition->price;
    found.swType = package.swType;
    found.installation = joinedInstallCells(findings, recorded);
    for (const Recorded &member : recorded)
        found.memberRows.append(member.row);
    return found;
}
