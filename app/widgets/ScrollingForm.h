#pragma once
// A form that gives way on a small screen: a scroll area without a frame or a background of its
// own around it, which shows the form whole where there is room and scroll bars where there is
// not, so that the form's least size never makes its window grow past the screen.

class QWidget;

namespace ScrollingForm {
// Puts form into a new scroll area, child of parent; the form fills the area's width and height
// where they are larger than its least size.
QWidget *wrap(QWidget *form, QWidget *parent);
} // namespace ScrollingForm
