/*
 * Adds inspection files to a totals file: the PC first, then package folding, then the findings
 * that remain. A finding of a known program adds an installation to it; otherwise it becomes a new
 * program row and, for two GUBUN values, a key row too.
 */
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
    : m_totals(totals),
      m_tables(*totals.UserInfo(), *totals.SwList(), *totals.PcHistory()),
      m_folding(totals.PackageFile())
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
    const QString user = QString::number(userId);
    for (int row = 0; row < findings.GetRowCount(); ++row)
        addFinding(FindingAt(findings, row).value_or(FindingRow()), user);
    return true;
}

TlsMergeSession::FileResult TlsMergeSession::AddIPTFile(const QString &path)
{
    CFileIPT ipt;
    // The pool has to be set before Open, which loads the cells. Folding changes only this local
    // copy of the findings.
    ipt.SetCellPool(&m_tables.Cells());
    if (!ipt.Open(path, true, CFileFramework::Access::ReadOnly))
        return FileResult::NotReadable;
    return AddIPT(&ipt) ? FileResult::Added : FileResult::NotAdded;
}

void TlsMergeSession::addFinding(const FindingRow &finding, const QString &userId)
{
    const QString gubun = finding.gubun;
    const QStringList installation = finding.Installation();
    const int found = m_tables.FindProgram(gubun, finding.dispCompany, finding.dispProduct);
    if (found >= 0) {
        // No installation is marked as licensed here, whatever the kind of PC;
        // MakeResultFromTotals works out RIGHT_CNT from the totals.
        m_tables.InstallOn(found, userId, installation, false);
        return;
    }
    if (!m_tables.HasFreeProgramId()) {
        DebugLog(QStringLiteral("TLS GetNewID() ERROR\n"));
        return;
    }
    // Only the exact text "OS" is kept. For other findings this cell holds the finding's own
    // company, as the company cell before it takes the display name.
    const QString etc = finding.etc == QLatin1String("OS") ? QStringLiteral("OS") : finding.company;
    m_tables.AddInstalledProgram({gubun, finding.dbId, finding.dispCompany, finding.dispProduct,
                                  finding.price, QStringLiteral("1"), etc, finding.swType, finding.product,
                                  finding.originalFile, finding.version},
                                 userId, installation);
    if (isUserChecklistKind(gubun)) {
        // Reached only for a new program, so finding it again on another PC adds no second key
        // row.
        const QStringList key = {finding.company, finding.product, finding.version, finding.originalFile,
                                 finding.exeFile};
        m_totals.KeyList()->InsertRow(key.join(kTab), kTab);
    }
}
