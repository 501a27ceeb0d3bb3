#pragma once
// A stacked layout that asks its parent for the room of the page it shows, not for the largest
// of all its pages: a page the operator is not looking at never makes the window grow.

#include <QStackedLayout>

class CCurrentPageStack : public QStackedLayout
{
    Q_OBJECT

public:
    CCurrentPageStack();

    QSize sizeHint() const override;
    QSize minimumSize() const override;
};
