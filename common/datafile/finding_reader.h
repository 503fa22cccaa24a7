#pragma once

#include "common/table/table.h"

#include <QString>
#include <QStringList>

#include <array>

// Reads the cells of the findings of an inspection file ("#SWLIST" of CFileIPT) by name, with the
// column positions looked up once. A column the table lacks reads as "-".
class FindingReader
{
public:
    enum Column {
        Gubun,
        DbId,
        Company,
        Product,
        Version,
        OriginalFile,
        ExeFile,
        DispCompany,
        DispProduct,
        Price,
        Path,
        CreateDate,
        SerialNo,
        SwType,
        GrpId,
        GrpName,
        GrpSeq,
        Etc,
        InstallDate,
        ColumnCount
    };

    explicit FindingReader(const CTableMulti &findings);

    QString Cell(int row, Column column) const;
    // EXE_FILE, PATH, CREATE_DATE, SERIAL_NO and INSTALL_DATE: the cells of one installation.
    QStringList Installation(int row) const;

private:
    const CTableMulti &m_findings;
    std::array<int, ColumnCount> m_columns{};
};
