#pragma once

#include <QRect>
#include <QSize>

// Where the result view puts its two lists.
struct RstListPlaces
{
    QRect upper;
    QRect lower; // empty while the lower list is hidden
};

// The lists' places in a client area of client size below the company form, whose rectangle is
// form (client coordinates): from the form's left edge to 10 pixels short of the right edge,
// starting 18 pixels below the form (below its top when the form is hidden). Up to a client height
// of 600 the lists get a fixed total height (275 with the form, 542 without), else they reach
// 10 pixels short of the bottom; a shown lower list takes the second half, 10 pixels below the upper.
RstListPlaces RstLayout(QSize client, QRect form, bool formShown, bool lowerShown);
