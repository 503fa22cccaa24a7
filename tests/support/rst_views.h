#pragma once

#include <QString>
#include <QStringList>

class CFileRST;
class CTableMulti;

// Short readable views of a result that the result-file tests compare with.
namespace RstFixture {

// The programs as "ID:INSTALL_CNT:RIGHT_CNT", in table order.
QStringList ProgramCounts(const CFileRST &result);
// The history as "USER_ID/SW_ID", in table order.
QStringList HistoryPairs(const CFileRST &result);
// One column's cells, in table order.
QStringList Column(const CTableMulti &table, const QString &name);
// The blank-separated words of text ("1:3:2 2:2:1").
QStringList Words(const char *text);

} // namespace RstFixture
