#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class CTableMulti;

// One finding of an inspection file: a row of its "#SWLIST" table (CFileIPT) with its 22 cells by
// name. A cell nobody set holds "-", the file's text for a missing value. The column list is
// declared once, beside this struct (Columns); text and positions exist only in Cells and FromCells.
// GUBUN, the kind of finding, and how each kind fills the cells: docs/inspection-rows.md.
struct FindingRow
{
    static constexpr int kColumnCount = 22;

    QString gubun = QStringLiteral("-");
    QString dbId = QStringLiteral("-");
    QString company = QStringLiteral("-");
    QString product = QStringLiteral("-");
    QString version = QStringLiteral("-");
    QString originalFile = QStringLiteral("-");
    QString exeFile = QStringLiteral("-");
    QString dispCompany = QStringLiteral("-");
    QString dispProduct = QStringLiteral("-");
    QString price = QStringLiteral("-");
    QString path = QStringLiteral("-");
    QString createDate = QStringLiteral("-");
    QString serialNo = QStringLiteral("-");
    QString swType = QStringLiteral("-");
    QString grpId = QStringLiteral("-");
    QString grpName = QStringLiteral("-");
    QString grpSeq = QStringLiteral("-");
    QString etc = QStringLiteral("-");
    QString installDate = QStringLiteral("-");
    QString reg = QStringLiteral("-");
    QString web = QStringLiteral("-");
    QString lic = QStringLiteral("-");

    // The column names of "#SWLIST" in file order: "GUBUN", "DB_ID", ... "LIC".
    static const QStringList &Columns();

    // The cells in column order, as the table stores them.
    QStringList Cells() const;
    // The row of cells in column order; nullopt unless there are exactly kColumnCount of them.
    static std::optional<FindingRow> FromCells(const QStringList &cells);

    // Every cell flattened (FlattenCell: TAB, CR and LF become a blank, an empty cell "-").
    FindingRow Flattened() const;
    // EXE_FILE, PATH, CREATE_DATE, SERIAL_NO and INSTALL_DATE: the cells of one installation.
    QStringList Installation() const;

    bool operator==(const FindingRow &other) const = default;
};

// Row row of findings (an inspection file's "#SWLIST"); nullopt when the table has no such row or
// the row is not a finding row of 22 cells.
std::optional<FindingRow> FindingAt(const CTableMulti &findings, int row);

// Appends finding to findings as it is (the caller flattens outside text first); the new row's
// index, or -1 when the table refuses it.
int AppendFinding(CTableMulti &findings, const FindingRow &finding);
