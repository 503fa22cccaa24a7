/*
 * Produces the plain text of one result file and three inspection files from constant rows. The
 * rows pass through section, which frames them with start and end markers, and resultText or
 * InspectionWith joins the sections in file order. Rows refer to each other by ID: the first two
 * cells of a history row are the IDs of a PC and a program. A change to one table therefore
 * usually needs a matching change in another.
 */
#include "tests/support/rst_fixture.h"

namespace RstFixture {
namespace {

const QString kTab = QStringLiteral("\t");

// One row of 21 cells, known by position alone. Like the tables below, it is filled during program
// start-up, so ResultText must not be called from the initializer of a global in another source
// file, which may run earlier.
const QStringList kBaseInfo = {
    u"서울"_qs,
    u"저작권보호원"_qs,
    u"현장점검"_qs,
    u"홍길동"_qs,
    u"2024-03-04"_qs,
    u"서울중앙"_qs,
    u"제조업"_qs,
    u"법인"_qs,
    u"110111-1234567"_qs,
    u"한빛전자"_qs,
    u"123-45-67890"_qs,
    u"김대표"_qs,
    u"-"_qs,
    u"이담당"_qs,
    u"과장"_qs,
    u"3급"_qs,
    u"3"_qs,
    u"02-123-4567"_qs,
    u"서울시 중구"_qs,
    u"-"_qs,
    u"40"_qs,
};

// The first cell is the ID that history rows use, and the seventh is the PC kind, "0" for
// brand-name and "1" for assembled. The user rows of inspection files have the same cells without
// the leading ID.
const QList<QStringList> kUsers = {
    {u"0"_qs, u"총무팀"_qs, u"GA-01"_qs, u"김철수"_qs, u"Intel"_qs, u"Windows 10 Pro"_qs, u"0"_qs,
     u"10.0.0.11"_qs, u"i5-8500"_qs},
    {u"1"_qs, u"총무팀"_qs, u"GA-02"_qs, u"이영희"_qs, u"Intel"_qs, u"Windows 10 Pro"_qs, u"0"_qs,
     u"10.0.0.12"_qs, u"i5-8500"_qs},
    {u"2"_qs, u"개발팀"_qs, u"DEV-01"_qs, u"박민수"_qs, u"AMD"_qs, u"Windows 10 Pro"_qs, u"1"_qs,
     u"10.0.0.21"_qs, u"Ryzen 5"_qs},
};

//  ID       GUBUN    DB_ID      COMPANY          PRODUCT                   PRICE          INSTALL_CNT ETC
//  SW_TYPE GRP_ID GRP_NAME GRP_SEQ RIGHT_CNT
const QList<QStringList> kPrograms = {
    {u"0"_qs, u"1"_qs, u"100"_qs, u"Microsoft"_qs, u"Windows 10 Pro"_qs, u"200000"_qs, u"3"_qs, u"OS"_qs,
     u"1"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"2"_qs},
    {u"1"_qs, u"1"_qs, u"40"_qs, u"Hanbit"_qs, u"Hanbit Word 2022"_qs, u"150000"_qs, u"2"_qs, u"-"_qs,
     u"1"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"1"_qs},
    {u"2"_qs, u"1"_qs, u"12"_qs, u"Bluefin"_qs, u"Bluefin PDF Pro"_qs, u"300000"_qs, u"2"_qs, u"-"_qs,
     u"1"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"2"_qs},
    {u"3"_qs, u"2"_qs, u"-"_qs, u"Northwind"_qs, u"Northwind Viewer"_qs, u"0"_qs, u"1"_qs, u"-"_qs, u"3"_qs,
     u"-"_qs, u"-"_qs, u"-"_qs, u"0"_qs},
};

// Here user and program are IDs from kUsers and kPrograms, not names. The dates are the same for
// each installation.
QStringList installation(const QString &user, const QString &program, const QString &exe, const QString &path)
{
    return {user, program, exe, path, u"2023-01-10"_qs, u"-"_qs, u"2023-01-11"_qs};
}

// The rows agree with INSTALL_CNT in kPrograms: program 0 occurs three times, programs 1 and 2
// twice each and program 3 once, which makes eight. Adding or removing a row means changing that
// count too.
const QList<QStringList> kHistory = {
    installation(u"0"_qs, u"0"_qs, u"ntoskrnl.exe"_qs, u"C:\\Windows\\System32"_qs),
    installation(u"1"_qs, u"0"_qs, u"ntoskrnl.exe"_qs, u"C:\\Windows\\System32"_qs),
    installation(u"2"_qs, u"0"_qs, u"ntoskrnl.exe"_qs, u"C:\\Windows\\System32"_qs),
    installation(u"0"_qs, u"1"_qs, u"hword.exe"_qs, u"C:\\Program Files\\Hanbit"_qs),
    installation(u"2"_qs, u"1"_qs, u"hword.exe"_qs, u"C:\\Program Files\\Hanbit"_qs),
    installation(u"1"_qs, u"2"_qs, u"bpdf.exe"_qs, u"C:\\Program Files\\Bluefin"_qs),
    installation(u"2"_qs, u"2"_qs, u"bpdf.exe"_qs, u"C:\\Program Files\\Bluefin"_qs),
    installation(u"2"_qs, u"3"_qs, u"nview.exe"_qs, u"C:\\Program Files\\Northwind"_qs),
};

QString section(const QString &name, const QList<QStringList> &rows)
{
    // For name "#HEADER" and the single row "2024.03.01" the text is "#HEADER_START", "2024.03.01"
    // and "#HEADER_END", each on its own line. With no rows the two marker lines remain.
    QString text = name + u"_START\n"_qs;
    for (const QStringList &row : rows)
        text += row.join(kTab) + QLatin1Char('\n');
    return text + name + u"_END\n"_qs;
}

QString resultText(const QList<QStringList> &baseInfo, const QList<QStringList> &users,
                   const QList<QStringList> &programs, const QList<QStringList> &history)
{
    // The header of a result has a single cell, whereas that of an inspection file has three.
    return section(u"#HEADER"_qs, {{u"2024.03.01"_qs}}) + section(u"#BASEINFO"_qs, baseInfo)
           + section(u"#USERINFO"_qs, users) + section(u"#SWLIST"_qs, programs)
           + section(u"#PCHISTORY"_qs, history);
}

// DB_ID "101" sets this system apart from the "Windows 10 Pro" of the result, which has "100". ETC
// is a parameter so that one inspection can spell it in lower case.
QStringList osFinding(const QString &etc)
{
    return Finding(u"1"_qs, u"101"_qs, u"Microsoft"_qs, u"Windows 11 Pro"_qs, etc, u"ntoskrnl.exe"_qs);
}

} // namespace

QString ResultText()
{
    return resultText({kBaseInfo}, kUsers, kPrograms, kHistory);
}

QString ResultWithoutBaseInfoRow()
{
    // The empty braces are a list of no rows, while {kBaseInfo} is a list of one.
    return resultText({}, kUsers, kPrograms, kHistory);
}

QString ResultWith(const QList<QStringList> &users, const QList<QStringList> &programs,
                   const QList<QStringList> &history)
{
    // Nothing is checked here: the caller has to keep the IDs in history and the counts in
    // programs consistent, unless a mismatch is what the test wants.
    return resultText({kBaseInfo}, users, programs, history);
}

QStringList Finding(const QString &gubun, const QString &dbId, const QString &company, const QString &product,
                    const QString &etc, const QString &exe)
{
    // GUBUN DB_ID COMPANY PRODUCT VERSION ORIGINAL_FILE EXE_FILE DISP_COMPANY DISP_PRODUCT PRICE PATH
    // CREATE_DATE SERIAL_NO SW_TYPE GRP_ID GRP_NAME GRP_SEQ ETC INSTALL_DATE REG WEB LIC
    return {gubun,
            dbId,
            company,
            product,
            u"1.0"_qs,
            exe,
            exe,
            company,
            product,
            u"1000"_qs,
            u"C:\\Apps\\"_qs + company,
            u"2024-01-02"_qs,
            u"SN-"_qs + exe,
            u"1"_qs,
            u"-"_qs,
            u"-"_qs,
            u"-"_qs,
            etc,
            u"2024-01-03"_qs,
            u"-"_qs,
            u"-"_qs,
            u"-"_qs};
}

// The user row must have the eight cells without an ID, and each finding the 22 cells that Finding
// returns.
QString InspectionWith(const QStringList &user, const QList<QStringList> &findings)
{
    return section(u"#HEADER"_qs, {{u"2024.03.01"_qs, u"2024-03-05 10:00:00"_qs, u"2024-03-01"_qs}})
           + section(u"#USERINFO"_qs, {user}) + section(u"#SWLIST"_qs, findings);
}

QString InspectionText(Inspection inspection)
{
    switch (inspection) {
    // Both programs besides the system are already in the result, under DB_ID "40" and "12"; the
    // first differs from its row there in the case of the product name.
    case kBrandPcA:
        return InspectionWith(
            {u"영업팀"_qs, u"SALES-01"_qs, u"최지우"_qs, u"Intel"_qs, u"Windows 11 Pro"_qs, u"0"_qs,
             u"10.0.0.31"_qs, u"i7-12700"_qs},
            {osFinding(u"OS"_qs),
             Finding(u"1"_qs, u"40"_qs, u"Hanbit"_qs, u"HANBIT WORD 2022"_qs, u"-"_qs, u"hword.exe"_qs),
             Finding(u"1"_qs, u"12"_qs, u"Bluefin"_qs, u"Bluefin PDF Pro"_qs, u"-"_qs, u"bpdf.exe"_qs)});
    // The viewer has no DB_ID, just like its row in the result, so its names are what identify it.
    case kBrandPcB:
        return InspectionWith(
            {u"영업팀"_qs, u"SALES-02"_qs, u"정하늘"_qs, u"Intel"_qs, u"Windows 11 Pro"_qs, u"0"_qs,
             u"10.0.0.32"_qs, u"i7-12700"_qs},
            {osFinding(u"os"_qs),
             Finding(u"2"_qs, u"-"_qs, u"Northwind"_qs, u"Northwind Viewer"_qs, u"-"_qs, u"nview.exe"_qs)});
    // Here the company is in lower case as well as the product. DB_ID "77" occurs nowhere in
    // kPrograms, which makes Acme Draw a new program.
    case kAssembled:
        return InspectionWith(
            {u"개발팀"_qs, u"DEV-02"_qs, u"한서준"_qs, u"AMD"_qs, u"Windows 11 Pro"_qs, u"1"_qs,
             u"10.0.0.22"_qs, u"Ryzen 7"_qs},
            {osFinding(u"OS"_qs),
             Finding(u"1"_qs, u"40"_qs, u"hanbit"_qs, u"hanbit word 2022"_qs, u"-"_qs, u"hword.exe"_qs),
             Finding(u"1"_qs, u"77"_qs, u"Acme"_qs, u"Acme Draw"_qs, u"-"_qs, u"adraw.exe"_qs)});
    }
    // Reached just for a value outside the three enumerators. The switch has no default, so a
    // compiler can warn when a new enumerator lacks a case.
    return {};
}

QString InspectionFileName(Inspection inspection)
{
    // The names are the PC names of InspectionText in lower case, so a new inspection needs a case
    // in both functions.
    switch (inspection) {
    case kBrandPcA:
        return u"sales-01.ipt"_qs;
    case kBrandPcB:
        return u"sales-02.ipt"_qs;
    case kAssembled:
        return u"dev-02.ipt"_qs;
    }
    return {};
}

} // namespace RstFixture
