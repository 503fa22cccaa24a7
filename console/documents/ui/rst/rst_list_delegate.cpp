/*
 * Paints list cells entirely by itself, without calling the base class, so icons, check marks and
 * focus frames do not appear. Background and text colour both depend on the selection state and on
 * the focus callback, which is asked at each paint of a selected cell.
 */
#include "console/documents/ui/rst/rst_list_delegate.h"

#include <QPainter>

namespace {

bool isSelected(const QStyleOptionViewItem &option)
{
    return option.state.testFlag(QStyle::State_Selected);
}

Qt::Alignment headingAlignment(const QModelIndex &index)
{
    // A heading without an alignment converts to 0, which falls back to left below. The mask drops
    // any vertical part, since paint adds its own.
    const int alignment =
        index.model()->headerData(index.column(), Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    const Qt::Alignment horizontal = Qt::Alignment(alignment) & Qt::AlignHorizontal_Mask;
    return horizontal ? horizontal : Qt::Alignment(Qt::AlignLeft);
}

} // namespace

RstListDelegate::RstListDelegate(std::function<bool()> listFocused, QObject *parent)
    : QStyledItemDelegate(parent), m_listFocused(std::move(listFocused))
{
}

void RstListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    painter->save();
    painter->fillRect(option.rect, background(option, index.column()));
    painter->setFont(option.font);
    painter->setPen(textColour(option));
    // The inset comes off both sides, so a cell 100 pixels wide leaves 88 for the text; anything
    // longer is cut with an ellipsis.
    const QRect area = option.rect.adjusted(kTextInset, 0, -kTextInset, 0);
    const QString text =
        QFontMetrics(option.font).elidedText(index.data().toString(), Qt::ElideRight, area.width());
    const Qt::Alignment alignment = headingAlignment(index) | Qt::AlignVCenter;
    const int flags = static_cast<int>(alignment.toInt() | Qt::TextSingleLine);
    painter->drawText(area, flags, text);
    painter->restore();
}

QColor RstListDelegate::background(const QStyleOptionViewItem &option, int column) const
{
    // The shade applies to unselected cells only; a selected row has one colour across all its
    // columns.
    if (!isSelected(option))
        return column == kShadedColumn ? QColor(kShade) : QColor(Qt::white);
    return m_listFocused() ? option.palette.color(QPalette::Active, QPalette::Highlight)
                           : QColor(kUnfocusedSelection);
}

QColor RstListDelegate::textColour(const QStyleOptionViewItem &option) const
{
    if (!isSelected(option))
        return option.palette.color(QPalette::Active, QPalette::Text);
    return m_listFocused() ? option.palette.color(QPalette::Active, QPalette::HighlightedText)
                           : QColor(Qt::black);
}
