#pragma once
// A list view whose scroll bars carry names for the style sheet and which reports a right-click
// on its current item.

#include <QListView>

class CMyListView : public QListView
{
    Q_OBJECT

public:
    explicit CMyListView(QWidget *parent = nullptr);

signals:
    void rightClicked(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
