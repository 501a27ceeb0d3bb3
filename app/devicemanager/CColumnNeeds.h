#pragma once
// What each column of a table needs to show its longest text, kept up to date as the model
// changes: a changed cell is only marked, and the marked cells are measured when the needs
// are next read. Filling a table of a thousand rows cell by cell thus measures each cell once
// per reading rather than every row at every change, and a reading after a batch costs the
// cells the batch changed plus a pass over the kept widths.

#include <QList>
#include <QObject>
#include <QVector>

class QAbstractItemModel;
class QModelIndex;
class QTableView;

class CColumnNeeds : public QObject
{
    Q_OBJECT

public:
    // Follows the table's model (set before) for the columns from first to last.
    CColumnNeeds(QTableView *table, int first, int last, QObject *parent = nullptr);

    // The width the column needs: its header's text, its widest cell, at least its floor.
    int need(int column);
    // The least the column takes when it gives way: its header's text, at least its floor.
    int headerNeed(int column) const;
    // The least the column takes when its header gives way too: the header's first letters and
    // an ellipsis (the header's tool tip holds its whole text), at least its floor.
    int leastNeed(int column) const;
    // A column whose cells are widgets of this width (the row buttons) needs at least it.
    void setFloor(int column, int width);

signals:
    // A cell, a row or the order changed: the needs may have changed.
    void changed();

private:
    struct Row
    {
        QVector<int> widths;
        quint64 dirty = ~quint64(0); // columns to measure, bit c - first
    };
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void onReset();
    void measure();

    QTableView *m_table;
    int m_first, m_last;
    QList<Row> m_rows;
    QVector<int> m_floors;
    bool m_anyDirty = true;
};
