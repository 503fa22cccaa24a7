#include "common/datafile/file_rst.h"

#include "common/datafile/table_cells.h"
#include "common/platform/debug_log.h"
#include "common/platform/module_folder.h"
#include "common/text/split_string.h"

#include <utility>

namespace {

const QString kTab = QStringLiteral("\t");

const QString kHeaderColumns = QStringLiteral("QuillmarkVer");
const QString kBaseInfoColumns = QStringLiteral(
    "AREA\tREGU_HOST\tREGU_FORM\tREGULATOR\tREGU_DATE\tREGU_ORGAN\tBUSI_TYPE\tBUSI_DIVISION\tCORP_NO\tCORP_"
    "NAME\t"
    "BUSI_NO\tCEO_NAME\tCEO_NO\tIDENTIFIER_NAME\tIDENTIFIER_POSITION\tIDENTIFIER_RANK\tPC_COUNT\tCORP_TEL\t"
    "CORP_ADDRESS\tMEMO\tPEOPLE_COUNT");
const QString kUserInfoColumns =
    QStringLiteral("ID\tGROUP_NAME\tPC_NAME\tUSER_NAME\tCPU_KINDS\tOS_KINDS\tPC_KINDS\tPC_IP\tPC_CPU");
const QString kSwListColumns = QStringLiteral("ID\tGUBUN\tDB_ID\tCOMPANY\tPRODUCT\tPRICE\tINSTALL_"
                                              "CNT\tETC\tSW_TYPE\tGRP_ID\tGRP_NAME\tGRP_SEQ\tRIGHT_CNT");
const QString kPcHistoryColumns =
    QStringLiteral("USER_ID\tSW_ID\tEXE_FILE\tPATH\tCREATE_DATE\tSERIAL_NO\tINSTALL_DATE");

// The cell count of "#USERINFO" lines written before the PC_CPU column existed.
constexpr qsizetype kUserInfoCellsWithoutCpu = 8;

template <typename Table> std::unique_ptr<Table> newTable(const QString &name, const QString &columns)
{
    return std::make_unique<Table>(name, columns);
}

} // namespace

CFileRST::CFileRST()
    : m_header(newTable<CTableSingle>(kHeader, kHeaderColumns)),
      m_baseInfo(newTable<CTableSingle>(kBaseInfo, kBaseInfoColumns)),
      m_userInfo(newTable<CTableMulti>(kUserInfo, kUserInfoColumns)),
      m_swList(newTable<CTableMulti>(kSwList, kSwListColumns)),
      m_pcHistory(newTable<CTableMulti>(kPcHistory, kPcHistoryColumns))
{
}

CFileRST::~CFileRST() = default;

bool CFileRST::Open(const QString &path, bool fullPath, Access access)
{
    m_openedName = path;
    return CFileFramework::Open(path, fullPath, access);
}

std::unique_ptr<CTable> CFileRST::ResetTable(const QString &name)
{
    if (name == kHeader)
        return std::exchange(m_header, newTable<CTableSingle>(kHeader, kHeaderColumns));
    if (name == kBaseInfo)
        return std::exchange(m_baseInfo, newTable<CTableSingle>(kBaseInfo, kBaseInfoColumns));
    if (name == kUserInfo)
        return std::exchange(m_userInfo, newTable<CTableMulti>(kUserInfo, kUserInfoColumns));
    if (name == kSwList)
        return std::exchange(m_swList, newTable<CTableMulti>(kSwList, kSwListColumns));
    if (name == kPcHistory)
        return std::exchange(m_pcHistory, newTable<CTableMulti>(kPcHistory, kPcHistoryColumns));
    return nullptr;
}

bool CFileRST::ResetTable(const QString &name, bool deleteOld)
{
    return deleteOld && ResetTable(name) != nullptr;
}

bool CFileRST::SetBaseInfoValue(const QString &column, const QString &value)
{
    const int index = m_baseInfo->FindColumn(column);
    if (index < 0)
        return false;
    QStringList cells = m_baseInfo->GetRowCount() > 0 ? *m_baseInfo->GetRow(0) : QStringList();
    cells.resize(m_baseInfo->GetColumns().size(), QStringLiteral("-"));
    cells[index] = value;
    m_baseInfo->AddRow(cells);
    return true;
}

int CFileRST::GetNewID(const CTable *table) const
{
    const int id = NextFreeId(table);
    if (id < 0)
        DebugLog(QStringLiteral("RST GetNewID() ERROR\n"));
    return id;
}

std::vector<CTable *> CFileRST::Sections() const
{
    return {m_header.get(), m_baseInfo.get(), m_userInfo.get(), m_swList.get(), m_pcHistory.get()};
}

QString CFileRST::KindWord() const
{
    return QStringLiteral("RST");
}

QString CFileRST::DefaultFolder() const
{
    return CheckOutSubfolder(QString::fromUtf16(kRstFolder));
}

// A "#USERINFO" line of eight cells is the older form of the row, without PC_CPU: it is read with
// PC_CPU "-" at the place it would have had.
QString CFileRST::LineToParse(const CTable &table, const QString &line) const
{
    if (&table == m_userInfo.get() && SplitString(line, kTab).size() == kUserInfoCellsWithoutCpu)
        return line + QStringLiteral("\t-");
    return line;
}

QString CFileRST::InsertFailTrace(const CTable &table, const QString &line) const
{
    return QStringLiteral("RST ") + table.GetName().mid(1) + QStringLiteral(" INSERT FALE : ") + line;
}
