#pragma once
// A half-transparent veil laid over a window as a child widget, so that it needs no compositor:
// it fills the window with a colour at the given opacity, swallows the mouse, and follows the
// window's size while it exists.

#include <QColor>
#include <QWidget>

class CVeilWidget : public QWidget
{
    Q_OBJECT

public:
    CVeilWidget(QWidget *window, const QColor &color, qreal opacity);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};
