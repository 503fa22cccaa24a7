/*
 * Fills two hash maps as rows are inserted, so that a program is found by file name or SHA-1
 * without scanning the table. OnRowInserted and both Find methods pass their text through
 * ToLookupKey, which keeps stored and searched keys alike.
 */
#include "common/datafile/file_user_checklist.h"

#include "common/datafile/lookup_map.h"
#include "common/text/normalise.h"

CFileUserCheckList::CFileUserCheckList()
    : CFileLookupList(QStringLiteral("USERCHECKLIST")),
      m_checkList(std::make_unique<CTableMulti>(
          kCheckList,
          QStringLiteral("DB_ID\tCOMPANY\tPRODUCT\tVERSION\tORIGINAL_FILE\tEXE_FILE\tDISP_COMPANY\t"
                         "DISP_PRODUCT\tPRICE\tSW_TYPE\tGRP_ID\tGRP_NAME\tGRP_SEQ\tREG_PATH\tSHA1")))
{
}

int CFileUserCheckList::FindExeFile(const QString &fileName) const
{
    return m_rowByExeFile.value(ToLookupKey(fileName), -1);
}

int CFileUserCheckList::FindSha1(const QString &sha1) const
{
    return m_rowBySha1.value(ToLookupKey(sha1), -1);
}

std::vector<CTable *> CFileUserCheckList::Sections() const
{
    return {Header(), m_checkList.get()};
}

void CFileUserCheckList::OnRowInserted(CTable &table, int row)
{
    // Sections also lists the header table, whose rows must not enter the maps.
    if (&table != m_checkList.get())
        return;
    // A later row with the same key stays in the table but is not found through the map.
    KeepFirstRow(m_rowByExeFile, ToLookupKey(m_checkList->GetValue(row, QStringLiteral("EXE_FILE"))), row);
    KeepFirstRow(m_rowBySha1, ToLookupKey(m_checkList->GetValue(row, QStringLiteral("SHA1"))), row);
}
