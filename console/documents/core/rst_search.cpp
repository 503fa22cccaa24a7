#include "console/documents/core/rst_search.h"

#include <span>

namespace {

constexpr int kNoSelection = -1;
constexpr int kProgramCells[] = {3, 4};
constexpr int kComputerCells[] = {1, 2, 3};
const QChar kCellEnd = u';';

std::span<const int> searchedCells(RstSearchList list)
{
    return list == RstSearchList::Programs ? std::span<const int>(kProgramCells)
                                           : std::span<const int>(kComputerCells);
}

QString searchedText(const QString &text, bool caseSensitive)
{
    return caseSensitive ? text : text.toLower();
}

QString rowText(std::span<const int> cells, const RstCellText &cellText, int row)
{
    QString text;
    for (const int column : cells) {
        text += cellText(row, column);
        text += kCellEnd;
    }
    return text;
}

} // namespace

std::optional<int> FindRstRow(RstSearchList list, int rowCount, const RstCellText &cellText,
                              const RstSearchQuery &query, int firstSelected)
{
    const bool forwards = query.direction == RstSearchDirection::Next;
    const bool selected = firstSelected != kNoSelection;
    const int step = forwards ? 1 : -1;
    const int first = selected ? firstSelected + step : (forwards ? 0 : rowCount - 1);
    const QString wanted = searchedText(query.text, query.caseSensitive);
    const std::span<const int> cells = searchedCells(list);
    for (int row = first; row >= 0 && row < rowCount; row += step) {
        if (searchedText(rowText(cells, cellText, row), query.caseSensitive).contains(wanted))
            return row;
    }
    return std::nullopt;
}

QString SearchNotFoundMessage(const RstSearchQuery &query)
{
    return QString::fromUtf16(kSearchNotFoundMessage) + searchedText(query.text, query.caseSensitive);
}
