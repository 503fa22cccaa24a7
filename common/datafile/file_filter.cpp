#include "common/datafile/file_filter.h"

#include "common/datafile/lookup_map.h"
#include "common/text/normalise.h"

QString MakeFilterKey(const QString &company, const QString &product, const QString &version,
                      const QString &originalFile)
{
    return ToLookupKey(QStringList({company, product, version, originalFile}).join(QLatin1Char('\t')));
}

CFileFilter::CFileFilter()
    : CFileLookupList(QStringLiteral("FILTER")),
      m_swList(
          std::make_unique<CTableMulti>(kSwList, QStringLiteral("COMPANY\tPRODUCT\tVERSION\tORIGINAL_FILE")))
{
}

int CFileFilter::FindKey(const QString &key) const
{
    return m_rowByKey.value(ToLookupKey(key), -1);
}

std::vector<CTable *> CFileFilter::Sections() const
{
    return {Header(), m_swList.get()};
}

void CFileFilter::OnRowInserted(CTable &table, int row)
{
    if (&table == m_swList.get())
        KeepFirstRow(m_rowByKey, ToLookupKey(m_swList->GetRowText(row)), row);
}
