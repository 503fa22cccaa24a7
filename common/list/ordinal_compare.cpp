/*
 * Compares unit by unit: the first difference decides, and a text that is the beginning of the
 * other comes first.
 */
#include "common/list/ordinal_compare.h"

#include <algorithm>

int CompareOrdinal(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}
