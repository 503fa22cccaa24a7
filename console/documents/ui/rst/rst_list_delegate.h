#pragma once

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>

// Paints the cells of a result list: column kShadedColumn on kShade, the others on white; the rows
// of the selection in the palette's highlight colours while the list is focused (as listFocused
// says), else on kUnfocusedSelection in black. Texts sit kTextInset pixels in from both sides of
// their cell, on one vertically centred line, aligned as their column's heading.
class RstListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kShadedColumn = 6;
    static constexpr int kTextInset = 6;
    static constexpr QRgb kShade = qRgb(230, 230, 230);
    static constexpr QRgb kUnfocusedSelection = qRgb(255, 222, 173);

    RstListDelegate(std::function<bool()> listFocused, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    QColor background(const QStyleOptionViewItem &option, int column) const;
    QColor textColour(const QStyleOptionViewItem &option) const;

    std::function<bool()> m_listFocused;
};
