#include "common/datafile/file_package.h"

#include "common/datafile/lookup_map.h"
#include "common/text/normalise.h"

CFilePackage::CFilePackage()
    : CFileLookupList(QStringLiteral("PACKAGE")),
      m_package(std::make_unique<CTableMulti>(
          kPackage, QStringLiteral("DB_ID\tCOMPANY\tPRODUCT\tPRICE\tSW_TYPE\tSUIT"))),
      m_sub(std::make_unique<CTableMulti>(kSub, QStringLiteral("PACKAGE_ID\tSUIT\tNAME\tPRICE")))
{
}

int CFilePackage::FindRowByDbId(const QString &dbId) const
{
    return m_rowByDbId.value(dbId, -1);
}

QList<int> CFilePackage::FindSubRows(const QString &packageDbId) const
{
    return m_subRowsByPackage.value(packageDbId);
}

bool CFilePackage::HasProduct(const QString &product) const
{
    return m_productKeys.contains(ToLookupKey(product));
}

std::vector<CTable *> CFilePackage::Sections() const
{
    return {Header(), m_package.get(), m_sub.get()};
}

void CFilePackage::OnRowInserted(CTable &table, int row)
{
    if (&table == m_package.get()) {
        KeepFirstRow(m_rowByDbId, m_package->GetValue(row, QStringLiteral("DB_ID")), row);
        m_productKeys.insert(ToLookupKey(m_package->GetValue(row, QStringLiteral("PRODUCT"))));
    } else if (&table == m_sub.get()) {
        m_subRowsByPackage[m_sub->GetValue(row, QStringLiteral("PACKAGE_ID"))].append(row);
    }
}
