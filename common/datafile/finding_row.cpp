/*
 * Converts findings between named members and the ordered cells of a table row. Columns, Cells,
 * FromCells and Flattened all walk the same array of column names and member pointers, so names
 * and positions cannot drift apart. FindingAt and AppendFinding apply this to a row of a table.
 */
#include "common/datafile/finding_row.h"

#include "common/table/table.h"
#include "common/text/cell_text.h"

#include <array>

namespace {

struct FindingColumn
{
    const char16_t *name;
    QString FindingRow::*cell;
};

// The order here is the order of the cells in the row. A new column needs its member, its entry
// and a higher kColumnCount together: with an entry too few, the array would end in null pointers
// that the loops then use.
constexpr std::array<FindingColumn, FindingRow::kColumnCount> kColumns = {{
    {u"GUBUN", &FindingRow::gubun},
    {u"DB_ID", &FindingRow::dbId},
    {u"COMPANY", &FindingRow::company},
    {u"PRODUCT", &FindingRow::product},
    {u"VERSION", &FindingRow::version},
    {u"ORIGINAL_FILE", &FindingRow::originalFile},
    {u"EXE_FILE", &FindingRow::exeFile},
    {u"DISP_COMPANY", &FindingRow::dispCompany},
    {u"DISP_PRODUCT", &FindingRow::dispProduct},
    {u"PRICE", &FindingRow::price},
    {u"PATH", &FindingRow::path},
    {u"CREATE_DATE", &FindingRow::createDate},
    {u"SERIAL_NO", &FindingRow::serialNo},
    {u"SW_TYPE", &FindingRow::swType},
    {u"GRP_ID", &FindingRow::grpId},
    {u"GRP_NAME", &FindingRow::grpName},
    {u"GRP_SEQ", &FindingRow::grpSeq},
    {u"ETC", &FindingRow::etc},
    {u"INSTALL_DATE", &FindingRow::installDate},
    {u"REG", &FindingRow::reg},
    {u"WEB", &FindingRow::web},
    {u"LIC", &FindingRow::lic},
}};

} // namespace

const QStringList &FindingRow::Columns()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const QStringList columns = [] {
        QStringList names;
        for (const FindingColumn &column : kColumns)
            names.append(QString::fromUtf16(column.name));
        return names;
    }();
    return columns;
}

QStringList FindingRow::Cells() const
{
    QStringList cells;
    cells.reserve(kColumnCount);
    for (const FindingColumn &column : kColumns)
        cells.append(this->*column.cell);
    return cells;
}

std::optional<FindingRow> FindingRow::FromCells(const QStringList &cells)
{
    // Cells are matched by position alone, so a row of 21 or 23 cells is refused as a whole rather
    // than read in part.
    if (cells.size() != kColumnCount)
        return std::nullopt;
    FindingRow row;
    for (qsizetype index = 0; index < kColumnCount; ++index)
        row.*kColumns[static_cast<size_t>(index)].cell = cells.at(index);
    return row;
}

FindingRow FindingRow::Flattened() const
{
    FindingRow flat;
    for (const FindingColumn &column : kColumns)
        flat.*column.cell = FlattenCell(this->*column.cell);
    return flat;
}

QStringList FindingRow::Installation() const
{
    return {exeFile, path, createDate, serialNo, installDate};
}

std::optional<FindingRow> FindingAt(const CTableMulti &findings, int row)
{
    // GetRow gives a null pointer for a row that does not exist; otherwise the cells are copied
    // into the result.
    const QStringList *cells = findings.GetRow(row);
    return cells ? FindingRow::FromCells(*cells) : std::nullopt;
}

int AppendFinding(CTableMulti &findings, const FindingRow &finding)
{
    return findings.AddRow(finding.Cells());
}
