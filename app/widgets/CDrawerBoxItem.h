#pragma once
// A header of the drawer box: a checkable button whose buddy is its page. A press does not
// toggle it; the drawer box decides which page opens.

#include "CMyToolButton.h"

class CDrawerBoxItem : public CMyToolButton
{
    Q_OBJECT

public:
    CDrawerBoxItem(const QString &title, QWidget *page);

    void setTextAlignment(Qt::Alignment alignment)
    {
        m_alignment = alignment;
        update();
    }
    Qt::Alignment textAlignment() const { return m_alignment; }

signals:
    void pressed(CDrawerBoxItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Alignment m_alignment = Qt::AlignCenter;
};
