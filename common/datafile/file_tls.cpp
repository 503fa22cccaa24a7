/*
 * Creates the five empty tables of the totals file and lends them to the helpers that fill them.
 * AddIPT hands the whole object to a TlsMergeSession, Packaging hands three of the tables to
 * PackageFolding, and Sections lists all five for the base class. The tables are created in the
 * constructor and stay owned here, so callers only borrow the pointers.
 */
#include "common/datafile/file_tls.h"

#include "common/datafile/merge_prompt.h"
#include "common/datafile/merge_tables.h"
#include "common/datafile/package_folding.h"
#include "common/datafile/table_cells.h"
#include "common/datafile/tls_merge_session.h"
#include "common/platform/debug_log.h"
#include "common/platform/module_folder.h"

namespace {

// SaveAs compares this with the start of ErrorString, so it must match the base class's text
// exactly; otherwise no message is shown.
const QString kCreateFail = QStringLiteral("TLS CREATE FAIL : ");

} // namespace

CFileTLS::CFileTLS()
    : m_header(std::make_unique<CTableSingle>(kHeader, QStringLiteral("QuillmarkVer"))),
      m_userInfo(std::make_unique<CTableMulti>(
          kUserInfo,
          QStringLiteral(
              "ID\tGROUP_NAME\tPC_NAME\tUSER_NAME\tCPU_KINDS\tOS_KINDS\tPC_KINDS\tPC_IP\tPC_CPU"))),
      m_swList(std::make_unique<CTableMulti>(
          kSwList, QStringLiteral("ID\tGUBUN\tDB_ID\tCOMPANY\tPRODUCT\tPRICE\t"
                                  "INSTALL_CNT\tETC\tSW_TYPE\tGRP_ID\tGRP_NAME\tGRP_SEQ"))),
      m_pcHistory(std::make_unique<CTableMulti>(
          kPcHistory,
          QStringLiteral("USER_ID\tSW_ID\tEXE_FILE\tPATH\tCREATE_DATE\tSERIAL_NO\tINSTALL_DATE"))),
      m_keyList(std::make_unique<CTableMulti>(
          kKeyList, QStringLiteral("COMPANY\tPRODUCT\tVERSION\tORIGINAL_FILE\tEXE_FILE")))
{
}

CFileTLS::~CFileTLS() = default;

bool CFileTLS::SaveAs(const QString &path, bool fullPath)
{
    if (CFileFramework::SaveAs(path, fullPath))
        return true;
    // The reason is what follows the prefix. An error with another beginning leaves it empty, so
    // the prompt stays silent while false is still returned.
    const QString reason =
        ErrorString().startsWith(kCreateFail) ? ErrorString().mid(kCreateFail.size()) : QString();
    if (m_prompt && !reason.isEmpty())
        m_prompt->ShowTlsCreateFailure(reason);
    return false;
}

int CFileTLS::GetNewID(const CTable *table) const
{
    const int id = NextFreeId(table);
    if (id < 0)
        DebugLog(QStringLiteral("TLS GetNewID() ERROR\n"));
    return id;
}

bool CFileTLS::AddIPT(CFileIPT *ipt)
{
    TlsMergeSession session(*this);
    return session.AddIPT(ipt);
}

int CFileTLS::Packaging(CTableMulti *findings, int userId)
{
    if (!findings)
        return 0;
    // The key list is not passed on, so folding a package adds no row to it.
    MergeTables tables(*m_userInfo, *m_swList, *m_pcHistory);
    return PackageFolding(m_packages).Fold(*findings, userId, tables);
}

std::vector<CTable *> CFileTLS::Sections() const
{
    return {m_header.get(), m_userInfo.get(), m_swList.get(), m_pcHistory.get(), m_keyList.get()};
}

QString CFileTLS::KindWord() const
{
    return QStringLiteral("TLS");
}

QString CFileTLS::DefaultFolder() const
{
    return CheckOutSubfolder(QString::fromUtf16(kTlsFolder));
}

QString CFileTLS::InsertFailTrace(const CTable &table, const QString &line) const
{
    // mid(1) drops the leading "#", so a refused line of "#USERINFO" is traced under USERINFO.
    return QStringLiteral("TLS ") + table.GetName().mid(1) + QStringLiteral(" INSERT FALE : ") + line;
}
