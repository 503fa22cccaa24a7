#pragma once

#include "common/datafile/file_lookup_list.h"

#include <QHash>

// The filter list "windowfilterlist.dat": programs that the App Paths scan of the agent does not
// report (runtimes, helpers), named as their version resources name them.
//
//   "#HEADER" Version
//   "#SWLIST" COMPANY PRODUCT VERSION ORIGINAL_FILE    VERSION is the major version ("7" for 7.0.0.12)
//
// While loading it maps each row's key (MakeFilterKey of its four cells) to the row, the first row
// of a key winning. Kind word "FILTER". Load it read-only; see CFileLookupList.
class CFileFilter : public CFileLookupList
{
public:
    static inline const QString kFileName = QStringLiteral("windowfilterlist.dat");
    static inline const QString kSwList = QStringLiteral("#SWLIST");

    CFileFilter();

    CTableMulti *SwList() const { return m_swList.get(); }

    // The row of a key (four fields joined by TAB, any letter case); -1 when absent.
    int FindKey(const QString &key) const;

protected:
    std::vector<CTable *> Sections() const override;
    void OnRowInserted(CTable &table, int row) override;

private:
    std::unique_ptr<CTableMulti> m_swList;
    QHash<QString, int> m_rowByKey;
};

// The filter key: the four fields as given, joined by TAB and lower-cased.
QString MakeFilterKey(const QString &company, const QString &product, const QString &version,
                      const QString &originalFile);
