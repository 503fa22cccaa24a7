#pragma once

#include "common/report/report_rows.h"

#include <QString>

#include <vector>

class CTableMulti;

// The cells of a result file that the spreadsheet export reads besides those of the usage
// reports, by name. A column the table lacks reads as "-".

// A PC: a row of "#USERINFO".
struct ExportPc
{
    ReportPc pc;
    QString pcKinds;
};

// A program: a row of "#SWLIST".
struct ExportProgram
{
    ReportProgram program;
    QString gubun;
};

// An installation: a row of "#PCHISTORY".
struct ExportInstallation
{
    ReportInstallation installation;
    QString exeFile;
    QString path;
    QString installDate;
};

// The rows of each table in table order.
std::vector<ExportPc> ReadExportPcs(const CTableMulti &userInfo);
std::vector<ExportProgram> ReadExportPrograms(const CTableMulti &swList);
std::vector<ExportInstallation> ReadExportInstallations(const CTableMulti &pcHistory);
