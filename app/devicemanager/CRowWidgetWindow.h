#pragma once
// Keeps a table's per-row index widgets on the rows in view (and a few rows beyond each edge)
// only: rows that scroll, sort or are inserted into view get theirs made at once, rows that
// leave it lose theirs. A table of a thousand rows thus holds a few dozen rows of widgets, and
// showing, scrolling or laying it out costs the rows in view, not the rows of the model.
// Buttons of a row that leaves the view leave their button groups with it.

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QTimer>

#include <functional>

class QTableView;

class CRowWidgetWindow : public QObject
{
    Q_OBJECT

public:
    // make(rows) sets the index widgets of the given rows (each row without any yet).
    using MakeRows = std::function<void(const QList<int> &rows)>;
    // Follows the table's model (set before); columns are the cells that hold widgets.
    CRowWidgetWindow(QTableView *table, const QList<int> &columns, MakeRows make, QObject *parent = nullptr);

    static constexpr int kSpareRows = 8;

    // Brings the widgets to the rows now in view; nothing while the table is hidden.
    void update();
    // The same at the next turn of the event loop (many changes, one update).
    void schedule() { m_timer.start(); }
    // The rows that hold widgets now, first and last (-1, -1 for none).
    QPair<int, int> window() const { return m_window; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPair<int, int> rowsInView() const;
    void drop(int row);

    QTableView *m_table;
    // Kept from the start: the filter still sees events while the table is being destroyed,
    // when it can no longer be asked for its viewport.
    QObject *m_viewport;
    QList<int> m_columns;
    MakeRows m_make;
    QList<QPersistentModelIndex> m_rows; // column 0 of each row that holds widgets
    QPair<int, int> m_window{-1, -1};
    QTimer m_timer;
};
