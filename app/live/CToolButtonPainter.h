#pragma once
// Paints the live cells' tool buttons in place of their own paint routine, with state flags
// that the skin's style sheet keys its idle, pressed and checked looks on. One shared instance,
// installed as event filter on the buttons.

#include <QObject>

class QStyleOptionToolButton;
class QToolButton;

class CToolButtonPainter : public QObject
{
    Q_OBJECT

public:
    static CToolButtonPainter *instance();
    static void initStyleOption(const QToolButton *button, QStyleOptionToolButton *option);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CToolButtonPainter() = default;
};
