#pragma once

#include <QString>

#include <vector>

class CTableMulti;

// The cells of a result file (CFileRST) that the usage reports read, by name. Each reader finds
// its columns once; a column the table lacks reads as "-".

// A PC: a row of "#USERINFO".
struct ReportPc
{
    QString id;
    QString groupName;
    QString pcName;
    QString userName;
    QString pcIp;
};

// A program: a row of "#SWLIST". The counts are read with ReadCount, the price with
// ReadReportPrice, so none of them is negative.
struct ReportProgram
{
    QString id;
    QString company;
    QString product;
    QString etc;
    QString swType;
    int installs = 0;
    int licences = 0;
    double price = 0.0;
};

// An installation: a row of "#PCHISTORY".
struct ReportInstallation
{
    QString userId;
    QString swId;
    QString serialNo;
};

// The rows of each table in table order.
std::vector<ReportPc> ReadReportPcs(const CTableMulti &userInfo);
std::vector<ReportProgram> ReadReportPrograms(const CTableMulti &swList);
std::vector<ReportInstallation> ReadReportInstallations(const CTableMulti &pcHistory);
