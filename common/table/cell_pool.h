#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>
#include <unordered_set>

// Keeps one copy of each distinct cell text, so that the equal cells of many rows (a company, a
// path, a user id repeated over thousands of rows) share one implicitly shared QString instead of
// holding a copy each. Sharing is safe: a cell that is set anew gets its own text and the other
// rows keep theirs. The pool holds a reference to every text it has seen until it is destroyed;
// the cells keep sharing after that. Used by one thread at a time.
class CellPool
{
public:
    // The pooled text equal to cell; a copy of cell becomes the pooled text the first time.
    QString Intern(QStringView cell);
    // The pieces of line as SplitString(line, separator) gives them, each interned, in a list with
    // room for no more (unless line ends with a separator); a piece the pool holds already costs no
    // new text.
    QStringList InternPieces(QStringView line, QStringView separator);

private:
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(QStringView text) const noexcept;
    };
    struct TextEqual
    {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };

    // The texts interned last, by their hash: a text that comes again soon (a PC's id over its rows,
    // a program's path over its installations) is found here without a look into m_texts.
    static constexpr std::size_t kRecentSlots = 16384;

    std::unordered_set<QString, TextHash, TextEqual> m_texts;
    std::array<QString, kRecentSlots> m_recent;
};
