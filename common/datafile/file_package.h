#pragma once

#include "common/datafile/file_lookup_list.h"

#include <QHash>
#include <QList>
#include <QSet>

// The package list "windowpcklist.dat": programs sold together (an office suite) and their
// editions. Folding (totals and results) replaces the member findings of one PC by one package row.
//
//   "#HEADER"  Version
//   "#PACKAGE" DB_ID COMPANY PRODUCT PRICE SW_TYPE SUIT    one row per package; SUIT lists the
//              member checklist DB_IDs, each followed by ";"
//   "#SUB"     PACKAGE_ID SUIT NAME PRICE                  one row per edition of the package whose
//              DB_ID is PACKAGE_ID; SUIT holds the edition's members in ascending numeric order,
//              each followed by ";"; NAME ("-" for none) is added to the product name
//
// Kind word "PACKAGE". Load it read-only; see CFileLookupList.
class CFilePackage : public CFileLookupList
{
public:
    static inline const QString kFileName = QStringLiteral("windowpcklist.dat");
    static inline const QString kPackage = QStringLiteral("#PACKAGE");
    static inline const QString kSub = QStringLiteral("#SUB");

    CFilePackage();

    CTableMulti *Package() const { return m_package.get(); }
    CTableMulti *Sub() const { return m_sub.get(); }

    // The "#PACKAGE" row whose DB_ID is dbId exactly (the first one); -1 when there is none.
    int FindRowByDbId(const QString &dbId) const;
    // The "#SUB" rows whose PACKAGE_ID is packageDbId exactly, in file order; empty when none.
    QList<int> FindSubRows(const QString &packageDbId) const;
    // True when a "#PACKAGE" row's PRODUCT equals product without regard to case.
    bool HasProduct(const QString &product) const;

protected:
    std::vector<CTable *> Sections() const override;
    void OnRowInserted(CTable &table, int row) override;

private:
    std::unique_ptr<CTableMulti> m_package;
    std::unique_ptr<CTableMulti> m_sub;
    QHash<QString, int> m_rowByDbId;
    QHash<QString, QList<int>> m_subRowsByPackage;
    QSet<QString> m_productKeys;
};
