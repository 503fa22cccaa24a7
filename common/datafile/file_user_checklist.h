#pragma once

#include "common/datafile/file_lookup_list.h"

#include <QHash>

// The user checklist "userchecklist.dat": programs an organisation adds to its own inspections,
// found by file name or, with the hash-compare option, by the SHA-1 of the file.
//
//   "#HEADER"    Version
//   "#CHECKLIST" DB_ID COMPANY PRODUCT VERSION ORIGINAL_FILE EXE_FILE DISP_COMPANY DISP_PRODUCT
//                PRICE SW_TYPE GRP_ID GRP_NAME GRP_SEQ REG_PATH SHA1
//
// The software checklist's columns without REG, WEB and LIC, with SHA1 (40 hexadecimal digits,
// "-" for none). While loading it maps EXE_FILE and SHA1, both lower-cased, to the row, the first
// row of a key winning. Kind word "USERCHECKLIST". Load it read-only; see CFileLookupList.
class CFileUserCheckList : public CFileLookupList
{
public:
    static inline const QString kFileName = QStringLiteral("userchecklist.dat");
    static inline const QString kCheckList = QStringLiteral("#CHECKLIST");

    CFileUserCheckList();

    CTableMulti *CheckList() const { return m_checkList.get(); }

    // The row whose EXE_FILE is fileName without regard to case; -1 when absent.
    int FindExeFile(const QString &fileName) const;
    // The row whose SHA1 is sha1 without regard to case; -1 when absent.
    int FindSha1(const QString &sha1) const;

protected:
    std::vector<CTable *> Sections() const override;
    void OnRowInserted(CTable &table, int row) override;

private:
    std::unique_ptr<CTableMulti> m_checkList;
    QHash<QString, int> m_rowByExeFile;
    QHash<QString, int> m_rowBySha1;
};
