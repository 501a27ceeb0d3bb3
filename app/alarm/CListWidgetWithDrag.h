#pragma once
// A list whose items are dragged out with the move action, carrying the item in the map's drag
// payload (MyMimeData), and which reports a right-button press on its current item.

#include <QListWidget>
#include <QPoint>
#include <functional>

class QDrag;

class CListWidgetWithDrag : public QListWidget
{
    Q_OBJECT

public:
    explicit CListWidgetWithDrag(QWidget *parent = nullptr);

    // Runs a drag that is ready (null: the drag's own exec with the move action, which waits
    // until it ends). Tests look at the drag instead.
    static void setDragRunner(std::function<void(QDrag *)> runner);

signals:
    void itemRclicked(QListWidgetItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void performDrag();

    QPoint m_dragStart;
};
