#pragma once
// Draws the top-level rows of a tree view as shaded category bars with the text centred; rows
// below them are painted the standard way.

#include <QItemDelegate>

class QTreeView;

class SheetDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    SheetDelegate(QTreeView *view, QObject *parent);
    ~SheetDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Whether a top-level row gets the outline line at its top (the row above it is expanded).
    bool drawsTopLine(const QModelIndex &index) const;
    // The category text as drawn: elided in the middle to the bar's text width.
    static QString barText(const QStyleOptionViewItem &option, const QString &text);

private:
    QTreeView *m_view;
};
