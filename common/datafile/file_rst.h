#pragma once

#include "common/datafile/file_framework.h"

#include <memory>
#include <vector>

class CFileIPT;
class CFilePackage;
class MergePrompt;

// The result file (.rst): the audit result that the console edits and reports from.
//
//   "#HEADER"    QuillmarkVer                                                      (one row)
//   "#BASEINFO"  AREA REGU_HOST REGU_FORM REGULATOR REGU_DATE REGU_ORGAN BUSI_TYPE BUSI_DIVISION
//                CORP_NO CORP_NAME BUSI_NO CEO_NAME CEO_NO IDENTIFIER_NAME IDENTIFIER_POSITION
//                IDENTIFIER_RANK PC_COUNT CORP_TEL CORP_ADDRESS MEMO PEOPLE_COUNT   (one row)
//   "#USERINFO"  ID GROUP_NAME PC_NAME USER_NAME CPU_KINDS OS_KINDS PC_KINDS PC_IP PC_CPU
//   "#SWLIST"    ID GUBUN DB_ID COMPANY PRODUCT PRICE INSTALL_CNT ETC SW_TYPE GRP_ID GRP_NAME
//                GRP_SEQ RIGHT_CNT
//   "#PCHISTORY" USER_ID SW_ID EXE_FILE PATH CREATE_DATE SERIAL_NO INSTALL_DATE
//
// The operations keep: ID cells of "#USERINFO" and "#SWLIST" decimal and unique; history rows
// referring to existing ids; after a recount INSTALL_CNT is the number of history rows of the
// program, RIGHT_CNT (licences owned) lies within 0 and INSTALL_CNT, and PC_COUNT is the number of
// PCs. Counts that are "-" or not a number read as 0.
//
// Default folder CheckOut/RST under the program folder; traces begin with "RST". A "#USERINFO"
// line of eight cells (written before PC_CPU existed) loads with PC_CPU "-". Used by one thread at
// a time.
class CFileRST : public CFileFramework
{
public:
    static inline const QString kHeader = QStringLiteral("#HEADER");
    static inline const QString kBaseInfo = QStringLiteral("#BASEINFO");
    static inline const QString kUserInfo = QStringLiteral("#USERINFO");
    static inline const QString kSwList = QStringLiteral("#SWLIST");
    static inline const QString kPcHistory = QStringLiteral("#PCHISTORY");

    // Columns of BlankUserInfoColumn.
    enum UserInfoColumnCode { kBlankGroupName = 0, kBlankUserName = 1, kBlankPcName = 2, kBlankPcIp = 3 };

    CFileRST();
    ~CFileRST() override;

    CTableSingle *Header() const { return m_header.get(); }
    CTableSingle *BaseInfo() const { return m_baseInfo.get(); }
    CTableMulti *UserInfo() const { return m_userInfo.get(); }
    CTableMulti *SwList() const { return m_swList.get(); }
    CTableMulti *PcHistory() const { return m_pcHistory.get(); }

    // Remembers path as given (OpenedName) before loading, so that a merge can skip this result.
    bool Open(const QString &path, bool fullPath, Access access = Access::ReadWrite) override;
    // The name exactly as passed to the last Open; empty before.
    QString OpenedName() const { return m_openedName; }

    // Replaces the section name by an empty table of the same kind, name and columns and hands the
    // old table to the caller, who owns it from then on. Null, with nothing changed, for any other
    // name. A table obtained earlier through GetTable or an accessor is the returned one.
    std::unique_ptr<CTable> ResetTable(const QString &name);
    // With deleteOld, as ResetTable(name) with the old table deleted; false for any other name.
    // Without deleteOld nothing changes and the result is false: keep the old table through
    // ResetTable(name), which returns its ownership.
    bool ResetTable(const QString &name, bool deleteOld) override;

    // Sets one cell of the "#BASEINFO" row by rewriting the row (a row of "-" when it has none);
    // false when the column does not exist.
    bool SetBaseInfoValue(const QString &column, const QString &value);

    // The id for a new row of table: 1 + its largest ID, 0 when it has no rows; -1 (traced
    // "RST GetNewID() ERROR") when table is null or has no ID column.
    int GetNewID(const CTable *table) const;

    // --- maintenance (row numbers are 0-based table rows; repeated numbers count once) ---

    // Deletes the installations of the program at swRow numbered by ordinals (1 = its first history
    // row in table order), lowers INSTALL_CNT by the number deleted (RIGHT_CNT kept within it) and
    // removes programs left without installations. False when nothing was deleted.
    bool DeleteInstallations(int swRow, const std::vector<int> &ordinals);
    // Deletes the programs at rows with their history, then the programs without installations.
    // False when no program row was deleted.
    bool DeleteSwRows(const std::vector<int> &rows);
    // Deletes the PCs at rows with their history and recounts; then removes the programs without
    // installations. True when a PC row was deleted.
    bool DeleteUserRows(const std::vector<int> &rows);
    // Sets one "#USERINFO" column to "-" in every row (UserInfoColumnCode); other codes change
    // nothing. True.
    bool BlankUserInfoColumn(int code);
    // Recomputes INSTALL_CNT of every program from the history, keeps RIGHT_CNT within 0 and it, and
    // sets PC_COUNT to the number of PCs. True.
    bool RecountInstalls();
    // Deletes every program whose INSTALL_CNT is the number 0 (not "-" or other text). True.
    bool RemoveUninstalledSw();
    // Sorts the programs by firstKey, then (for equal first keys, when secondKey is not empty) by
    // secondKey, without regard to case; stable. Descending reverses both keys.
    bool SortSwList(const QString &firstKey, bool ascending, const QString &secondKey);

    // --- adding inspection files and merging results ---

    // Adds each named inspection file (a plain name in CheckOut/IPT, opened read-only) with
    // AddIPT, packages folded with packages (not owned, may be null, kept as PackageFile()). When a
    // file cannot be opened or added, prompt is asked whether to stop: Yes returns false at once,
    // No goes on. True after the last name; files added before a stop stay.
    bool AddIPTs(const QStringList &names, const CFilePackage *packages, MergePrompt &prompt);
    // Adds one loaded inspection file: a PC row, its packages folded, then each finding counted on
    // its program (matched by GUBUN, display company and display product without regard to case)
    // or added as a new program. The operating system of a brand-name PC (PC_KINDS "0") counts as
    // licensed. False when ipt is null, has no user row or no id is left; rows added before a
    // failure stay. Sorts ipt's findings and removes folded members from them.
    bool AddIPT(CFileIPT *ipt);
    // Merges each result file (full paths, opened read-only) with mergeRST, skipping this result's
    // own file however its path is spelt. When a file cannot be opened or merged, prompt is asked
    // whether to stop: Yes returns false at once, No goes on. The installation counts are then
    // recounted from the history (also after a stop). True after the last path.
    bool MergeRSTs(const QStringList &paths, MergePrompt &prompt);
    // Merges other's PCs (new ids), programs (matched by GUBUN, COMPANY and PRODUCT without regard
    // to case, counts summed; else added with a new id) and the history of its known PCs. Counts
    // are not recomputed. False when other is null or a row is refused; rows merged so far stay.
    // other being this result merges nothing (true), as its own file in MergeRSTs.
    bool mergeRST(const CFileRST *other);
    // Whether path names this result's own file: the name it was opened by, or its file however
    // the path is spelt (through links too). MergeRSTs skips such a path.
    bool IsOwnFile(const QString &path) const;

    void SetPackageFile(const CFilePackage *packages) { m_packages = packages; }
    const CFilePackage *PackageFile() const { return m_packages; }

protected:
    std::vector<CTable *> Sections() const override;
    QString KindWord() const override;
    QString DefaultFolder() const override;
    QString LineToParse(const CTable &table, const QString &line) const override;
    QString InsertFailTrace(const CTable &table, const QString &line) const override;

private:
    QString m_openedName;
    const CFilePackage *m_packages = nullptr;
    std::unique_ptr<CTableSingle> m_header;
    std::unique_ptr<CTableSingle> m_baseInfo;
    std::unique_ptr<CTableMulti> m_userInfo;
    std::unique_ptr<CTableMulti> m_swList;
    std::unique_ptr<CTableMulti> m_pcHistory;
};
