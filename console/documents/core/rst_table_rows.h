#pragma once

#include <QString>

#include <vector>

class CTableMulti;

// The cells of a result file (CFileRST) that the result view's lists show, by name. Each reader
// finds its columns once; a column the table lacks reads as "-". Counts are read with ReadCount.

// A PC: a row of "#USERINFO".
struct RstPc
{
    QString id;
    QString groupName;
    QString userName;
    QString pcName;
    QString pcIp;
    QString pcKinds;
};

// A program: a row of "#SWLIST".
struct RstProgram
{
    QString id;
    QString gubun;
    QString dbId;
    QString company;
    QString product;
    QString price;
    QString etc;
    QString swType;
    int installs = 0;
    int licences = 0;
};

// An installation: a row of "#PCHISTORY".
struct RstInstallation
{
    QString userId;
    QString swId;
    QString exeFile;
    QString path;
    QString installDate;
    QString serialNo;
};

// The rows of each table in table order.
std::vector<RstPc> ReadRstPcs(const CTableMulti &userInfo);
std::vector<RstProgram> ReadRstPrograms(const CTableMulti &swList);
std::vector<RstInstallation> ReadRstInstallations(const CTableMulti &pcHistory);
