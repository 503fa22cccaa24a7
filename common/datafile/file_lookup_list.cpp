#include "common/datafile/file_lookup_list.h"

#include "common/platform/module_folder.h"
#include "common/text/split_string.h"

CFileLookupList::CFileLookupList(const QString &kindWord)
    : m_kindWord(kindWord), m_header(std::make_unique<CTableSingle>(kHeader, kVersionColumn))
{
}

QString CFileLookupList::GetVersion() const
{
    return m_header->GetRowCount() > 0 ? m_header->GetValue(0, kVersionColumn) : QString();
}

QString CFileLookupList::DefaultFolder() const
{
    return GetModuleFolder();
}

QString CFileLookupList::InsertFailTrace(const CTable &table, const QString &line) const
{
    if (&table == m_header.get())
        return m_kindWord + QStringLiteral(" HEADER INSERT FALE : ") + line;
    const qsizetype pieces = SplitString(line, QStringLiteral("\t")).size();
    return QStringLiteral("(tab = %1) ").arg(pieces) + m_kindWord + QStringLiteral(" INSERT FAIL : ") + line;
}
