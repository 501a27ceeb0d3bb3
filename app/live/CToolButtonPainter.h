#pragma once
// The state flags the live cells' tool buttons paint with (CCellToolButton), which the skin's
// style sheet keys its idle, pressed and checked looks on.

class QStyleOptionToolButton;
class QToolButton;

class CToolButtonPainter
{
public:
    static void initStyleOption(const QToolButton *button, QStyleOptionToolButton *option);
};
