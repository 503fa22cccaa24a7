#pragma once

#include <QString>

#include <functional>
#include <optional>

// The search of the "RST 검색" dialog in the upper list of the result view.

// What the dialog shows: before the search text when nothing is found, and for an empty text.
inline constexpr char16_t kSearchNotFoundMessage[] = u"다음의 지정된 텍스트를 찾을 수 없습니다.\n";
inline constexpr char16_t kSearchTextMissingMessage[] = u"검색어를 입력해 주십시오.";

// The list searched: the SW view's programs (COMPANY, PRODUCT) or the PC view's computers (group,
// user name, computer name).
enum class RstSearchList { Programs, Computers };

enum class RstSearchDirection { Previous, Next };

struct RstSearchQuery
{
    QString text;
    bool caseSensitive = false;
    RstSearchDirection direction = RstSearchDirection::Next;
};

// The text of a list's cell at a row (display order) and column.
using RstCellText = std::function<QString(int row, int column)>;

// The first row, going in the query's direction, whose searched cells, each followed by ";" (and
// lower-cased unless case-sensitive), contain the text (lower-cased likewise). Previous runs from the
// row above firstSelected (the last row when it is -1) to row 0, Next from the row below it (row 0
// when -1) to the last row; there is no wrap-around. std::nullopt when no row matches.
std::optional<int> FindRstRow(RstSearchList list, int rowCount, const RstCellText &cellText,
                              const RstSearchQuery &query, int firstSelected);

// kSearchNotFoundMessage followed by the search text, lower-cased unless case-sensitive.
QString SearchNotFoundMessage(const RstSearchQuery &query);
