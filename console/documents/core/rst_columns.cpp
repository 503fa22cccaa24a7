#include "console/documents/core/rst_columns.h"

namespace {

using Columns = std::vector<RstColumn>;

constexpr Qt::AlignmentFlag kCentre = Qt::AlignHCenter;
constexpr Qt::AlignmentFlag kLeft = Qt::AlignLeft;
constexpr Qt::AlignmentFlag kRight = Qt::AlignRight;

const Columns kProgramNames = {
    {u"순번", 40, kCentre},    {u"구분", 40, kCentre},      {u"유형", 40, kCentre},
    {u"저작권사", 120, kLeft}, {u"프로그램명", 120, kLeft},
};
const Columns kProgramCountsAtStart = {
    {u"설치수량", 60, kCentre},  {u"정품수량", 60, kCentre}, {u"복제수량", 60, kCentre},
    {u"복제율(%)", 70, kCentre}, {u"점검단계", 60, kCentre},
};
const Columns kProgramCountsAgain = {
    {u"설치수량", 80, kCentre},  {u"정품수량", 80, kCentre}, {u"복제수량", 70, kCentre},
    {u"복제율(%)", 100, kRight}, {u"점검단계", 60, kCentre},
};
const Columns kProgramInstalls = {
    {u"실행파일명", 100, kLeft},
    {u"파일경로", 100, kLeft},
    {u"설치일", 100, kLeft},
    {u"제품시리얼", 100, kLeft},
};
const Columns kComputerNames = {
    {u"순번", 40, kLeft},     {u"회사(부서)명", 80, kLeft}, {u"사용자명", 80, kLeft},
    {u"컴퓨터명", 80, kLeft}, {u"IP", 500, kLeft},
};
const Columns kInstallsAtStart = {
    {u"실행파일명", 100, kLeft}, {u"파일경로", 100, kLeft}, {u"설치일", 80, kLeft},
    {u"제품시리얼", 80, kLeft},  {u"PC종류", 60, kLeft},
};
const Columns kInstallsAgain = {
    {u"실행파일명", 80, kLeft}, {u"파일경로", 80, kLeft}, {u"설치일", 80, kLeft},
    {u"제품시리얼", 80, kLeft}, {u"PC종류", 80, kLeft},
};
const Columns kComputerKind = {{u"PC종류", 80, kLeft}};

Columns joined(const Columns &first, const Columns &second)
{
    Columns columns = first;
    columns.insert(columns.end(), second.begin(), second.end());
    return columns;
}

} // namespace

std::vector<RstColumn> RstColumns(RstColumnSet set)
{
    switch (set) {
    case RstColumnSet::ProgramsAtStart:
        return joined(kProgramNames, kProgramCountsAtStart);
    case RstColumnSet::ProgramsAgain:
        return joined(kProgramNames, kProgramCountsAgain);
    case RstColumnSet::ProgramsOfComputer:
        return joined(kProgramNames, kProgramInstalls);
    case RstColumnSet::InstallsAtStart:
        return joined(kComputerNames, kInstallsAtStart);
    case RstColumnSet::InstallsAgain:
        return joined(kComputerNames, kInstallsAgain);
    case RstColumnSet::Computers:
        return joined(kComputerNames, kComputerKind);
    }
    return {};
}
