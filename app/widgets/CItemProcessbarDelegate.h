#pragma once
// Draws a progress bar in a table cell from the cell's Qt::UserRole value in thousandths (-1000
// marks a failure): a solid green bar from the left (red and full for a failure) under the
// cell's text, centred in black, with "(n%)" appended once the value passes 10. A selected
// cell is first filled with the highlight. Values above 1000 show 100 %, and the bar keeps to
// its own cell: it is never drawn wider than the cell (nor leftwards for a negative value),
// where it would paint over the next columns.

#include <QStyledItemDelegate>

class CItemProcessbarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The room of the cell's text with "(100%)" appended, so that a column fitted to it keeps
    // the percentage of a running transfer in sight.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The text of a cell: its own text, and the percentage while a value above 10 runs.
    static QString cellText(int permille, const QString &text);
    // The bar's width in a cell of the given width: (width - 5) × value / 1000, cut to a
    // whole number and kept within 0 and width - 5; the full width for a failure.
    static int barWidth(int permille, int cellWidth);
};
