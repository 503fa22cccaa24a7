#pragma once

#include "common/datafile/finding_row.h"

#include <QSet>
#include <QString>

class CTableMulti;

// The duplicate tests of the skip-duplicates option, over the findings of the run's inspection
// file, through hashes of the rows' keys instead of a scan of every row per finding. The findings
// may only grow while they are asked about: rows appended since the last question are taken in
// then; a table that is another one or has shrunk is indexed anew. Worker thread.
class FindingDuplicates
{
public:
    // Whether findings has a row of the candidate's GUBUN, DB_ID, DISP_PRODUCT and PRICE (exactly).
    bool HasEqualFinding(const CTableMulti &findings, const FindingRow &candidate);
    // Whether findings has a row of any kind whose COMPANY, PRODUCT, VERSION and ORIGINAL_FILE equal
    // the candidate's without regard to case.
    bool HasProgramFinding(const CTableMulti &findings, const FindingRow &candidate);

private:
    void takeInRows(const CTableMulti &findings);

    const CTableMulti *m_findings = nullptr;
    int m_indexedRows = 0;
    QSet<QString> m_equalKeys;
    QSet<QString> m_programKeys;
};
