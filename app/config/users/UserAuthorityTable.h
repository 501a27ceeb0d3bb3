#pragma once
// The authority list of the user and group dialogs: a two-column table ("No.", "Authority")
// whose number cell carries the tick that grants the right. It shows and reports ticks only;
// which identifiers the rows stand for is the dialog's business.

#include <QList>
#include <QStringList>

class QStandardItemModel;
class QTableView;
class QWidget;

class UserAuthorityTable
{
public:
    // Builds the view (object name "tableViewRight") and its model, with the given parent.
    explicit UserAuthorityTable(QWidget *parent, const char *context);

    QTableView *view() const { return m_view; }
    QStandardItemModel *model() const { return m_model; }

    // One unticked row per display text, numbered from 1.
    void setRows(const QStringList &texts);
    void clear();
    int rowCount() const;
    bool ticked(int row) const;
    void setTicked(int row, bool ticked);
    void setAllTicked(bool ticked);
    // The ticked rows, top to bottom.
    QList<int> tickedRows() const;

private:
    QTableView *m_view = nullptr;
    QStandardItemModel *m_model = nullptr;
};
