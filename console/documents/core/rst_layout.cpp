/*
 * Computes both list rectangles from the client size and the company form alone; the two lists
 * share their left and right edges.
 */
#include "console/documents/core/rst_layout.h"

namespace {

constexpr int kMargin = 10;
constexpr int kGapBelowForm = 18;
constexpr int kGapBetweenLists = 10;
constexpr int kFixedHeightUpTo = 600;
constexpr int kFixedTotalWithForm = 275;
constexpr int kFixedTotalWithoutForm = 542;

// right and bottom are exclusive here, whereas QRect::right() and QRect::bottom() of the result
// are one less.
QRect between(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

RstListPlaces RstLayout(QSize client, QRect form, bool formShown, bool lowerShown)
{
    const int right = client.width() - kMargin;
    const int base = formShown ? form.y() + form.height() : form.y();
    const int top = base + kGapBelowForm;
    int bottom = client.height() - kMargin;
    if (client.height() <= kFixedHeightUpTo)
        bottom = top + (formShown ? kFixedTotalWithForm : kFixedTotalWithoutForm);
    if (!lowerShown)
        return {between(form.x(), top, right, bottom), QRect()};
    // With a shown form ending at 210 in a client 500 high, top is 228 and bottom 503: the upper
    // list ends at 360, and the lower runs from 370, one pixel taller because the division rounds
    // down.
    const int upperEnd = top + (bottom - top - kGapBetweenLists) / 2;
    return {between(form.x(), top, right, upperEnd),
            between(form.x(), upperEnd + kGapBetweenLists, right, bottom)};
}
