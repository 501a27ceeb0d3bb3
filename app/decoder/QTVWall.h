#pragma once
// A graphics view for the TV wall; the decoder page shows its scene in a plain view of its form.

#include <QGraphicsView>

class QTVWall : public QGraphicsView
{
    Q_OBJECT

public:
    explicit QTVWall(QWidget *parent = nullptr)
        : QGraphicsView(parent)
    {
    }
    ~QTVWall() override = default;

protected:
    void dropEvent(QDropEvent *event) override { QGraphicsView::dropEvent(event); }
};
