#pragma once
// Pictures of small controls, one per look: a control paints a picture it finds for its look
// instead of drawing itself through the style. The live grid shows up to 64 cells whose title
// bars show the same few looks, and the style sheet's drawing of a single tool button or list
// costs tens of microseconds, so a full grid's first paint spent most of its time there.
//
// A look is what the drawing depends on: the control's class, name, size, pixel ratio, state,
// palette's colours, font and style sheets (its own and its parent's) and what the caller adds (icon,
// text, sub-controls). The pictures live in QPixmapCache, so they are bounded with it; a change
// of style anywhere starts a new generation of looks.

#include <QString>
#include <functional>

class QPainter;
class QWidget;

class CControlPictures
{
public:
    // Paints control from the picture of its look, drawing the picture first (with draw, on a
    // transparent picture of the control's size) when none is kept.
    static void paint(QWidget *control, int state, const QString &look, const std::function<void(QPainter &)> &draw);
    // The style or style sheet changed: every look is drawn again.
    static void restyled();
};
