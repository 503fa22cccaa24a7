#pragma once

#include "common/datafile/file_framework.h"

#include <memory>

// The base of the data files that the programs look things up in: the software and font
// checklists, the filter list, the package list and the user checklist. Such a file lives in the
// program folder, is loaded read-only (the programs never write it back; a download replaces it
// whole), begins with the one-row section "#HEADER" (column "Version": the date of the list) and
// builds its lookup maps while it loads. A loaded list is not changed afterwards: its maps hold
// row numbers of its tables.
//
// Traces of a refused row: "<KIND> HEADER INSERT FALE : <line>" for the header (which never
// refuses one) and "(tab = <pieces>) <KIND> INSERT FAIL : <line>" for every other section.
class CFileLookupList : public CFileFramework
{
public:
    static inline const QString kHeader = QStringLiteral("#HEADER");
    static inline const QString kVersionColumn = QStringLiteral("Version");

    CTableSingle *Header() const { return m_header.get(); }
    // The header's "Version" cell; empty when the header has no row.
    QString GetVersion() const;

    // Loads path (a full path) read-only; false as Open.
    bool Load(const QString &path) { return Open(path, true, Access::ReadOnly); }

protected:
    explicit CFileLookupList(const QString &kindWord);

    QString KindWord() const override { return m_kindWord; }
    QString DefaultFolder() const override;
    QString InsertFailTrace(const CTable &table, const QString &line) const override;

private:
    QString m_kindWord;
    std::unique_ptr<CTableSingle> m_header;
};
