#pragma once

#include "common/datafile/finding_row.h"
#include "common/datafile/merge_tables.h"
#include "common/datafile/package_folding.h"

class CFileIPT;
class CFileTLS;

// Merges inspection files one after another into a totals file (the merge worker's loop), keeping
// the lookup of programs, the next ids and the read package list from one file to the next, so that
// each finding costs the same however many files came before. The totals file and its package list
// must outlive the session; while it lives, change the totals only through it (sort afterwards).
class TlsMergeSession
{
public:
    enum class FileResult {
        Added,
        NotReadable, // the inspection file could not be loaded; nothing was added
        NotAdded,    // loaded, but AddIPT failed; rows added before the failure stay
    };

    explicit TlsMergeSession(CFileTLS &totals);

    // As CFileTLS::AddIPT: false when ipt is null, has no user row or no id is left; rows added
    // before a failure stay. Folded member findings are removed from ipt's findings.
    bool AddIPT(CFileIPT *ipt);
    // Loads the inspection file at path (a full path) read-only and adds it; the file itself is never
    // written, so read-only files merge too. The data-file key must be in force.
    FileResult AddIPTFile(const QString &path);

private:
    void addFinding(const FindingRow &finding, const QString &userId);

    CFileTLS &m_totals;
    MergeTables m_tables;
    PackageFolding m_folding;
};
