#pragma once

#include "common/table/table.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class CFilePackage;

// A package that one PC has, as the package list "windowpcklist.dat" describes it, found among the
// findings of an inspection file ("#SWLIST" of CFileIPT).
struct PackageMatch
{
    QString dbId;    // the package's DB_ID
    QString company; // the package's COMPANY
    QString product; // the package's PRODUCT, followed by "(NAME)" when the edition has a name
    QString price;   // the edition's PRICE
    QString swType;  // the package's SW_TYPE
    // EXE_FILE, PATH, CREATE_DATE, SERIAL_NO and INSTALL_DATE of the members, highest finding row
    // first, each followed by ";".
    QStringList installation;
    // The member finding rows, highest first.
    QList<int> memberRows;
};

// Finds the packages among findings and folds each one that a store accepts:
//
//  - the findings whose DB_ID is a member of the package's SUIT are taken, the first ones in table
//    order, one per member; their DB_IDs, in ascending numeric order and each followed by ";",
//    form the key (members 40 and 12 give "12;40;"), which chooses the edition whose SUIT equals it;
//  - the store writes the package row where it belongs and says whether it did;
//  - once it did, the member findings are deleted (a refused deletion is traced
//    "Packaging : SwList Delete Fail !!!") and the package counts as folded.
//
// The package list is read once, at construction; it must outlive this object and not change.
class PackageMatcher
{
public:
    // Stores the package row of a match; true when it was stored. It may add rows to the findings
    // at their end, never change or remove the rows that are there.
    using Store = std::function<bool(const PackageMatch &)>;

    // packages may be null: then nothing is ever found.
    explicit PackageMatcher(const CFilePackage *packages);

    // One pass over the packages, in the list's order: each package is folded at most once.
    // Returns how many packages were folded (their members removed).
    int FoldPass(CTableMulti &findings, const Store &store) const;
    // Repeats FoldPass while it folds something, at most as many times as findings has rows at the
    // start, so a PC with two complete copies of a package gets two folds. Returns the folds.
    int FoldRepeatedly(CTableMulti &findings, const Store &store) const;

private:
    struct Edition
    {
        QString suit;
        QString name;
        QString price;
    };
    struct Package
    {
        QString dbId;
        QString company;
        QString product;
        QString swType;
        QStringList members;
        std::vector<Edition> editions;
    };

    // The finding rows of each DB_ID, in table order.
    using RowsByDbId = QHash<QString, QList<int>>;

    static std::optional<PackageMatch> match(const Package &package, const CTableMulti &findings,
                                             const RowsByDbId &rowsByDbId);

    std::vector<Package> m_packages;
};
