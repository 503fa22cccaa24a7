#pragma once

#include "common/datafile/package_matcher.h"
#include "common/table/table.h"

class CFilePackage;
class MergeTables;

// Folds the member findings of a package that one PC has (the programs of an office suite, found
// one by one) into one package row of a totals or result file, as the package list
// "windowpcklist.dat" describes the packages and their editions:
//
//  - the package and its edition are found as PackageMatcher finds them;
//  - the package row is GUBUN "0" with the package's COMPANY, its PRODUCT followed by "(NAME)" of
//    the edition when it has a name, the edition's PRICE and the package's SW_TYPE; an existing
//    such row gets one more installation, else a new one is added with INSTALL_CNT 1 (and
//    RIGHT_CNT 0 in a result);
//  - the installation's EXE_FILE, PATH, CREATE_DATE, SERIAL_NO and INSTALL_DATE join those of the
//    members, highest finding row first, each followed by ";";
//  - once the installation is stored, the member findings are deleted.
//
// The package list is read once, at construction; it must outlive this object and not change.
class PackageFolding
{
public:
    // packages may be null: then nothing is ever folded.
    explicit PackageFolding(const CFilePackage *packages);

    // One pass over the packages, in the list's order, for the PC userId: each package is folded at
    // most once. Returns how many packages were folded (their findings removed).
    int Fold(CTableMulti &findings, int userId, MergeTables &target) const;
    // Repeats Fold while it folds something, at most as many times as findings has rows, so a PC
    // with two complete copies of a package gets two package installations. Returns the folds.
    int FoldAll(CTableMulti &findings, int userId, MergeTables &target) const;

private:
    // Stores one installation of the package row in target; false when nothing was stored.
    static bool store(const PackageMatch &package, int userId, MergeTables &target);

    PackageMatcher m_matcher;
};
