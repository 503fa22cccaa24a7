#include "common/datafile/tls_merge_session.h"

#include "common/datafile/file_ipt.h"
#include "common/datafile/file_tls.h"
#include "common/platform/debug_log.h"

namespace {

const QString kTab = QStringLiteral("\t");

bool isUserChecklistKind(const QString &gubun)
{
    return gubun == QLatin1String("2") || gubun == QLatin1String("99");
}

} // namespace

TlsMergeSession::TlsMergeSession(CFileTLS &totals)
    : m_totals(totals)
    , m_tables(*totals.UserInfo(), *totals.SwList(), *totals.PcHistory())
    , m_folding(totals.PackageFile())
{
}

bool TlsMergeSession::AddIPT(CFileIPT *ipt)
{
    if (!ipt) {
        DebugLog(QStringLiteral("AddIPT FAIL : pIPT NULL\n"));
        return false;
    }
    const int userId = m_tables.AddUser(*ipt->UserInfo()->GetRow(0));
    if (userId < 0)
        return false;
    CTableMulti &findings = *ipt->SwList();
    m_folding.FoldAll(findings, userId, m_tables);
    const FindingReader reader(findings);
    const QString user = QString::number(userId);
    for (int row = 0; row < findings.GetRowCount(); ++row)
        addFinding(reader, row, user);
    return true;
}

TlsMergeSession::FileResult TlsMergeSession::AddIPTFile(const QString &path)
{
    CFileIPT ipt;
    if (!ipt.Open(path, true, CFileFramework::Access::ReadOnly))
        return FileResult::NotReadable;
    return AddIPT(&ipt) ? FileResult::Added : FileResult::NotAdded;
}

void TlsMergeSession::addFinding(const FindingReader &findings, int row, const QString &userId)
{
    using F = FindingReader;
    const QString gubun = findings.Cell(row, F::Gubun);
    const QStringList installation = findings.Installation(row);
    const int found = m_tables.FindProgram(gubun, findings.Cell(row, F::DispCompany), findings.Cell(row, F::DispProduct));
    if (found >= 0) {
        m_tables.InstallOn(found, userId, installation, false);
        return;
    }
    if (!m_tables.HasFreeProgramId()) {
        DebugLog(QStringLiteral("TLS GetNewID() ERROR\n"));
        return;
    }
    const QString etc = findings.Cell(row, F::Etc) == QLatin1String("OS") ? QStringLiteral("OS")
                                                                         : findings.Cell(row, F::Company);
    m_tables.AddInstalledProgram({gubun, findings.Cell(row, F::DbId), findings.Cell(row, F::DispCompany),
                                  findings.Cell(row, F::DispProduct), findings.Cell(row, F::Price), QStringLiteral("1"),
                                  etc, findings.Cell(row, F::SwType), findings.Cell(row, F::Product),
                                  findings.Cell(row, F::OriginalFile), findings.Cell(row, F::Version)},
                                 userId, installation);
    if (isUserChecklistKind(gubun)) {
        const QStringList key = {findings.Cell(row, F::Company), findings.Cell(row, F::Product),
                                 findings.Cell(row, F::Version), findings.Cell(row, F::OriginalFile),
                                 findings.Cell(row, F::ExeFile)};
        m_totals.KeyList()->InsertRow(key.join(kTab), kTab);
    }
}
