#pragma once

#include "console/documents/core/corp_values.h"

#include <QStringList>

class CTableSingle;

// The "#BASEINFO" row of a result with nothing filled in, dated today.
QStringList CorpDefaultRow(QDate today);

// The form's values for the row of baseInfo, which first gets CorpDefaultRow when it has none.
// Lists whose entry no stored text names, and a date that is not "yyyy-MM-dd" after 1970, keep
// their value of defaults; "-" is an empty text.
CorpValues LoadCorpValues(CTableSingle &baseInfo, const CorpValues &defaults, QDate today);

// The row in the column order of "#BASEINFO": entry texts ("(선택)" as empty), the texts flattened
// (FlattenLineBreaks), the memo encoded (EncodeCorpMemo); every empty cell "-".
QStringList CorpBaseInfoRow(const CorpValues &values);
