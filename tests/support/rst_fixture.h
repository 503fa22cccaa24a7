#pragma once

#include <QString>
#include <QStringList>

// The readable fixture of the result-file tests: one result and three inspection files, as plain
// text (write them with WriteScrambledFixture).
//
// The result (ResultText), five sections:
//   PCs        0 GA-01  brand-name    1 GA-02  brand-name    2 DEV-01 assembled   (all "Windows 10 Pro")
//   programs   0 "1" Microsoft Windows 10 Pro (ETC OS)  INSTALL_CNT 3  RIGHT_CNT 2
//              1 "1" Hanbit    Hanbit Word 2022        2              1
//              2 "1" Bluefin   Bluefin PDF Pro         2              2
//              3 "2" Northwind Northwind Viewer        1              0
//   history    (PC, program): (0,0) (1,0) (2,0) (0,1) (2,1) (1,2) (2,2) (2,3)   eight rows
//
// The inspection files, all three with "Windows 11 Pro" (ETC OS, DB_ID 101), which the result has not:
//   kBrandPcA   SALES-01, brand-name: the OS, "HANBIT WORD 2022" (Hanbit's product in other case), Bluefin
//   PDF Pro kBrandPcB   SALES-02, brand-name: the OS (ETC "os"), Northwind Viewer (GUBUN "2") kAssembled
//   DEV-02, assembled:    the OS, "hanbit word 2022", Acme Draw (DB_ID 77, new)
namespace RstFixture {

enum Inspection { kBrandPcA, kBrandPcB, kAssembled };

QString ResultText();
// The result's text with its "#BASEINFO" row left out (the markers stay).
QString ResultWithoutBaseInfoRow();
QString InspectionText(Inspection inspection);
// "sales-01.ipt", "sales-02.ipt", "dev-02.ipt".
QString InspectionFileName(Inspection inspection);

// A result text with these rows in its sections (each row's cells joined by TAB); the header and
// the "#BASEINFO" row are those of ResultText.
QString ResultWith(const QList<QStringList> &users, const QList<QStringList> &programs,
                   const QList<QStringList> &history);

// A finding row of an inspection file (22 cells): the display names equal the raw ones, the
// installation cells are made from exe.
QStringList Finding(const QString &gubun, const QString &dbId, const QString &company, const QString &product,
                    const QString &etc, const QString &exe);
// An inspection file text of one PC with these findings.
QString InspectionWith(const QStringList &user, const QList<QStringList> &findings);

} // namespace RstFixture
