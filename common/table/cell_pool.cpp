#include "common/table/cell_pool.h"

#include "common/text/split_string.h"

#include <QHash>

std::size_t CellPool::TextHash::operator()(QStringView text) const noexcept
{
    return qHash(text);
}

QString CellPool::Intern(QStringView cell)
{
    QString &recent = m_recent[qHash(cell) % kRecentSlots];
    if (recent != cell || recent.isNull()) {
        const auto found = m_texts.find(cell);
        recent = found != m_texts.end() ? *found : *m_texts.insert(cell.toString()).first;
    }
    return recent;
}

QStringList CellPool::InternPieces(QStringView line, QStringView separator)
{
    QStringList pieces;
    pieces.reserve(separator.isEmpty() ? 1 : line.count(separator) + 1);
    ForEachPiece(line, separator, [this, &pieces](QStringView piece) {
        pieces.append(piece.isEmpty() ? QStringLiteral("-") : Intern(piece));
    });
    return pieces;
}
