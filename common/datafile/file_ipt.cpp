#include "common/datafile/file_ipt.h"

#include "common/datafile/data_file_key.h"
#include "common/datafile/finding_row.h"
#include "common/datafile/scramble.h"
#include "common/log/history_log.h"
#include "common/platform/module_folder.h"

CFileIPT::CFileIPT()
    : m_header(
        std::make_unique<CTableSingle>(kHeader, QStringLiteral("QuillmarkVer\tStartTime\tCheckListVer"))),
      m_userInfo(std::make_unique<CTableSingle>(
          kUserInfo,
          QStringLiteral("GROUP_NAME\tPC_NAME\tUSER_NAME\tCPU_KINDS\tOS_KINDS\tPC_KINDS\tPC_IP\tPC_CPU"))),
      m_swList(std::make_unique<CTableMulti>(kSwList, FindingRow::Columns().join(QLatin1Char('\t'))))
{
}

std::vector<CTable *> CFileIPT::Sections() const
{
    return {m_header.get(), m_userInfo.get(), m_swList.get()};
}

QString CFileIPT::KindWord() const
{
    return QStringLiteral("IPT");
}

QString CFileIPT::DefaultFolder() const
{
    return CheckOutSubfolder(QString::fromUtf16(kIptFolder));
}

bool CFileIPT::CheckBeforeCreate(const QByteArray &scrambled)
{
    WriteHistoryLog(QStringLiteral("Data log"));
    const std::optional<QByteArray> key = CurrentDataFileKey();
    if (!key || ReadScrambledBytes(scrambled, *key).isEmpty()) {
        WriteHistoryLog(QStringLiteral("암호화log"));
        WriteHistoryLog(QStringLiteral("암호화 오류발생"));
        return Fail(QStringLiteral("IPT CREATE FAIL : the scrambled content does not read back"));
    }
    return true;
}

void CFileIPT::OnLoaded()
{
    m_loaded = true;
}
