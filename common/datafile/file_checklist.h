#pragma once

#include "common/datafile/file_lookup_list.h"

#include <QHash>

// The software checklist "windowchecklist.dat" (the commercial programs the agent reports) and,
// with the same layout, the font checklist "fontchecklist.dat" (PRODUCT the font's name as
// documents give it, EXE_FILE the font file's name).
//
//   "#HEADER"    Version
//   "#CHECKLIST" DB_ID COMPANY PRODUCT VERSION ORIGINAL_FILE EXE_FILE DISP_COMPANY DISP_PRODUCT
//                PRICE SW_TYPE GRP_ID GRP_NAME GRP_SEQ REG_PATH REG WEB LIC
//
// While loading it builds three maps of "#CHECKLIST" rows, the first row of a key winning: the
// program key (MakeChecklistKey of COMPANY, PRODUCT, VERSION, ORIGINAL_FILE), EXE_FILE lower-cased,
// and DB_ID. Kind word "CHECKLIST". Load it read-only; see CFileLookupList.
class CFileCheckList : public CFileLookupList
{
public:
    static inline const QString kFileName = QStringLiteral("windowchecklist.dat");
    static inline const QString kFontFileName = QStringLiteral("fontchecklist.dat");
    static inline const QString kCheckList = QStringLiteral("#CHECKLIST");

    CFileCheckList();

    CTableMulti *CheckList() const { return m_checkList.get(); }

    // The row of a program key (four fields joined by TAB, put through NormaliseChecklistKey, so
    // any letter case); -1 when absent.
    int FindProgramKey(const QString &key) const;
    // The row whose EXE_FILE is fileName without regard to case; -1 when absent.
    int FindExeFile(const QString &fileName) const;
    // The row whose DB_ID is dbId exactly; -1 when absent.
    int FindRowByDbId(const QString &dbId) const;

protected:
    std::vector<CTable *> Sections() const override;
    void OnRowInserted(CTable &table, int row) override;

private:
    std::unique_ptr<CTableMulti> m_checkList;
    QHash<QString, int> m_rowByProgramKey;
    QHash<QString, int> m_rowByExeFile;
    QHash<QString, int> m_rowByDbId;
};

// The program key under which a checklist row and a scanned file meet: the four fields joined by
// TAB and lower-cased, each through RemoveSpecialChars with trailing blanks removed; the version
// also loses every blank and has "," turned into ".". The checklist reader and the scan both build
// their keys with it, and it is idempotent, so a key built from an already normalised field is the same.
QString MakeChecklistKey(QStringView company, QStringView product, QStringView version,
                         QStringView originalFile);

// A key of four fields joined by TAB put through MakeChecklistKey; any other text only lower-cased
// (no map key has another number of fields, so it is never found).
QString NormaliseChecklistKey(const QString &key);
