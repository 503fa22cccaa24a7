#pragma once

#include "common/datafile/file_rst.h"

#include <QStringList>

// The result of the printing tests:
//   PCs       0 총무팀 GA-01 김똠   1 개발팀 DEV-01 이영희   2 영업팀 SALES-01 박민수
//   programs  0 Microsoft Windows 10 Pro  commercial  "1,200"   3 installed, 2 licences
//             1 Hanbit Hanbit Word        commercial  "30,000"  2 installed, 1 licence
//             2 Northwind Northwind Free  freeware    "-"       1 installed
//   history   PC 0: programs 0, 1; PC 1: 0, 1; PC 2: 0, 2
// With the default columns the SW report leaves the freeware out; with 소비자가 its price total is
// 1 copy × 1,200 + 1 copy × 30,000 = "31,200".
namespace UsageResult {

inline const QString kPriceTotal = QStringLiteral("31,200");

inline bool Fill(CFileRST &result)
{
    using namespace Qt::StringLiterals;
    const QList<QStringList> pcs = {
        {u"0"_s, u"총무팀"_s, u"GA-01"_s, u"김똠"_s, u"Intel"_s, u"Windows 10 Pro"_s, u"0"_s, u"10.0.0.1"_s,
         u"i5"_s},
        {u"1"_s, u"개발팀"_s, u"DEV-01"_s, u"이영희"_s, u"AMD"_s, u"Windows 10 Pro"_s, u"0"_s, u"10.0.0.2"_s,
         u"R5"_s},
        {u"2"_s, u"영업팀"_s, u"SALES-01"_s, u"박민수"_s, u"Intel"_s, u"Windows 10 Pro"_s, u"0"_s,
         u"10.0.0.3"_s, u"i7"_s},
    };
    const QList<QStringList> programs = {
        {u"0"_s, u"1"_s, u"100"_s, u"Microsoft"_s, u"Windows 10 Pro"_s, u"1,200"_s, u"3"_s, u"OS"_s, u"0"_s,
         u"-"_s, u"-"_s, u"-"_s, u"2"_s},
        {u"1"_s, u"1"_s, u"40"_s, u"Hanbit"_s, u"Hanbit Word"_s, u"30,000"_s, u"2"_s, u"-"_s, u"0"_s, u"-"_s,
         u"-"_s, u"-"_s, u"1"_s},
        {u"2"_s, u"2"_s, u"-"_s, u"Northwind"_s, u"Northwind Free"_s, u"-"_s, u"1"_s, u"-"_s, u"2"_s, u"-"_s,
         u"-"_s, u"-"_s, u"0"_s},
    };
    const QList<QStringList> history = {{u"0"_s, u"0"_s}, {u"0"_s, u"1"_s}, {u"1"_s, u"0"_s},
                                        {u"1"_s, u"1"_s}, {u"2"_s, u"0"_s}, {u"2"_s, u"2"_s}};
    for (const QStringList &pc : pcs) {
        if (result.UserInfo()->AddRow(pc) < 0)
            return false;
    }
    for (const QStringList &program : programs) {
        if (result.SwList()->AddRow(program) < 0)
            return false;
    }
    for (const QStringList &installation : history) {
        const QStringList row =
            installation + QStringList{u"app.exe"_s, u"C:\\App"_s, u"2024-01-02"_s, u"-"_s, u"2024-01-03"_s};
        if (result.PcHistory()->AddRow(row) < 0)
            return false;
    }
    return true;
}

} // namespace UsageResult
