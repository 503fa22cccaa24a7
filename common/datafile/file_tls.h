#pragma once

#include "common/datafile/file_framework.h"

#include <memory>

class CFileIPT;
class CFilePackage;
class MergePrompt;

// The totals file (.tls): the console's first merge of many inspection files. One user row per
// merged PC, one program row per distinct program (by GUBUN, display company and display product,
// without regard to case; packages folded into one row), one history row per installation and the
// raw identification of the user-checklist findings that created a program row:
//
//   "#HEADER"    QuillmarkVer                                   (one row)
//   "#USERINFO"  ID GROUP_NAME PC_NAME USER_NAME CPU_KINDS OS_KINDS PC_KINDS PC_IP PC_CPU
//   "#SWLIST"    ID GUBUN DB_ID COMPANY PRODUCT PRICE INSTALL_CNT ETC SW_TYPE GRP_ID GRP_NAME GRP_SEQ
//   "#PCHISTORY" USER_ID SW_ID EXE_FILE PATH CREATE_DATE SERIAL_NO INSTALL_DATE
//   "#KEYLIST"   COMPANY PRODUCT VERSION ORIGINAL_FILE EXE_FILE
//
// Default folder CheckOut/TLS under the program folder; traces begin with "TLS". AddIPT builds its
// lookups anew on every call (one pass over the totals): to merge many files in a row (the merge
// worker), use TlsMergeSession, which keeps them from one file to the next and gives the same rows.
class CFileTLS : public CFileFramework
{
public:
    static inline const QString kHeader = QStringLiteral("#HEADER");
    static inline const QString kUserInfo = QStringLiteral("#USERINFO");
    static inline const QString kSwList = QStringLiteral("#SWLIST");
    static inline const QString kPcHistory = QStringLiteral("#PCHISTORY");
    static inline const QString kKeyList = QStringLiteral("#KEYLIST");

    CFileTLS();
    ~CFileTLS() override;

    CTableSingle *Header() const { return m_header.get(); }
    CTableMulti *UserInfo() const { return m_userInfo.get(); }
    CTableMulti *SwList() const { return m_swList.get(); }
    CTableMulti *PcHistory() const { return m_pcHistory.get(); }
    CTableMulti *KeyList() const { return m_keyList.get(); }

    // The package list that merges fold packages with; not owned, must outlive the merges. Null
    // (the default) folds nothing.
    void SetPackageFile(const CFilePackage *packages) { m_packages = packages; }
    const CFilePackage *PackageFile() const { return m_packages; }
    // Where SaveAs shows "MAKE TLS FAIL." when the file cannot be created; not owned. Null (the
    // default) shows nothing; the failure is still returned and traced.
    void SetPrompt(MergePrompt *prompt) { m_prompt = prompt; }

    bool SaveAs(const QString &path, bool fullPath) override;

    // The id for a new row of table: 1 + its largest ID, 0 when it has no rows; -1 (traced
    // "TLS GetNewID() ERROR") when table is null.
    int GetNewID(const CTable *table) const;
    // Merges one loaded inspection file: a user row, its packages folded, then each remaining
    // finding counted on its program row or added as a new one. False when ipt is null, has no
    // user row or no id is left; rows added before a failure stay. Changes ipt's findings (folded
    // members are removed from them).
    bool AddIPT(CFileIPT *ipt);
    // One folding pass of the packages in findings (of the PC with userId) into this file; the
    // number of packages folded, 0 without a package list or findings.
    int Packaging(CTableMulti *findings, int userId);

protected:
    std::vector<CTable *> Sections() const override;
    QString KindWord() const override;
    QString DefaultFolder() const override;
    QString InsertFailTrace(const CTable &table, const QString &line) const override;

private:
    std::unique_ptr<CTableSingle> m_header;
    std::unique_ptr<CTableMulti> m_userInfo;
    std::unique_ptr<CTableMulti> m_swList;
    std::unique_ptr<CTableMulti> m_pcHistory;
    std::unique_ptr<CTableMulti> m_keyList;
    const CFilePackage *m_packages = nullptr;
    MergePrompt *m_prompt = nullptr;
};
