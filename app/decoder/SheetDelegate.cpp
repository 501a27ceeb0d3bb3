/*
 * Paints top-level rows as shaded bars and hands deeper rows to QItemDelegate. The view is
 * consulted for the expanded state of the row above, and for the style and enabled state used to
 * draw the text. Bar and text share one geometry: barText and paint must reserve the same 22
 * pixels.
 */
#include "SheetDelegate.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTreeView>

SheetDelegate::SheetDelegate(QTreeView *view, QObject *parent)
    : QItemDelegate(parent)
    , m_view(view)
{
}

SheetDelegate::~SheetDelegate() = default;

// Below an expanded row the bar follows that row's children and not another bar's bottom line, so
// it needs an upper edge of its own. Row 0 has nothing above it.
bool SheetDelegate::drawsTopLine(const QModelIndex &index) const
{
    if (index.parent().isValid() || index.row() <= 0)
        return false;
    const QModelIndex above = index.model()->index(index.row() - 1, index.column());
    return m_view && m_view->isExpanded(above);
}

QString SheetDelegate::barText(const QStyleOptionViewItem &option, const QString &text)
{
    // 18 pixels on the left and 4 on the right stay free, so a bar 200 wide leaves 178 for the
    // text.
    const int width = option.rect.width() - 22;
    return option.fontMetrics.elidedText(text, Qt::ElideMiddle, width);
}

void SheetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.parent().isValid()) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    QColor button(230, 230, 230);
    const QBrush brush = option.palette.button();
    // A gradient or texture brush has no single colour to shade from, so the light grey stays in
    // that case.
    if (!brush.gradient() && brush.texture().isNull())
        button = brush.color();
    const QColor outline = button.darker(150);
    const QColor highlight = button.lighter(130);
    const bool topLine = drawsTopLine(index);
    // Moves the highlight down one pixel to leave the first pixel row to the outline.
    const int offset = topLine ? 1 : 0;
    const QRect r = option.rect;

    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, button.lighter(102));
    gradient.setColorAt(1, button.darker(106));
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRect(r);
    painter->setPen(highlight);
    painter->drawLine(r.topLeft() + QPoint(0, offset), r.topRight() + QPoint(0, offset));
    painter->setPen(outline);
    if (topLine)
        painter->drawLine(r.topLeft(), r.topRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    // Restored before the text is drawn: drawItemText gets no text role and so uses the painter's
    // current pen, which would still be the outline colour.
    painter->restore();

    QRect textRect = r;
    textRect.setLeft(r.left() + 18);
    // setLeft keeps the right edge and so changes the width; the final width has to be set after
    // it.
    textRect.setWidth(r.width() - 22);
    const QString text = barText(option, index.data(Qt::DisplayRole).toString());
    QStyle *style = m_view ? m_view->style() : nullptr;
    if (style)
        style->drawItemText(painter, textRect, Qt::AlignCenter, option.palette, m_view->isEnabled(), text);
}

QSize SheetDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The extra size applies to rows of every level, not only to the bars.
    return QItemDelegate::sizeHint(option, index) + QSize(2, 4);
}
