#pragma once

#include <QString>

class CTableSingle;

// Who and which PC an inspection file is of, as the IPT view shows it: the cells of its
// "#USERINFO" row, "-" for a file without that row.
struct IptUserSummary
{
    QString groupName;
    QString pcName;
    QString userName;
    QString pcKind; // PcKindText of PC_KINDS
};

IptUserSummary IptUserSummaryOf(const CTableSingle &userInfo);
