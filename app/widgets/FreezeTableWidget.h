#pragma once
// A table view whose first column stays in place while the table scrolls sideways: a second
// view showing only column 0 lies over the table's left edge and follows its rows, row
// heights, column-0 width, vertical scrolling, selection and sorting. Inserting rows lays out
// only the inserted rows of the frozen view, so filling a large table stays linear.

#include <QTableView>

class FreezeTableWidget : public QTableView
{
    Q_OBJECT

public:
    explicit FreezeTableWidget(QWidget *parent = nullptr, int unused = 0, bool unusedFlag = false);
    ~FreezeTableWidget() override;

    // Sets the model on the table and lays the frozen view over column 0. With synchronise the
    // frozen view follows section sizes, scrolling, sorting and inserted rows.
    virtual void setTableModel(QAbstractItemModel *model, bool synchronise);
    QTableView *frozenView() const { return m_frozen; }

public slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize);
    void updateRowHeight(const QModelIndex &parent, int first, int last);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void updateFrozenTableGeometry();

    QTableView *m_frozen = nullptr;
};
