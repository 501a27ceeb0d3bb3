#pragma once
// The base of every function page: the page background takes a drag from anywhere but the page
// itself as a move that changes nothing, except item-view rows and drags that carry "id" data.
// A drag from another program is only ever a copy: the page never tells its source to delete
// what it dragged.

#include <QWidget>

class QDropEvent;
class QMimeData;

class CDropWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CDropWidget(QWidget *parent = nullptr);

    // Whether a drag from source (null for another program) carrying data is taken.
    bool acceptsDrag(QObject *source, const QMimeData *data) const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    bool take(QDropEvent *event);
};
