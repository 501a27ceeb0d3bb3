#pragma once
// A tool button of a live cell's title bar. It paints from CControlPictures; with skin states,
// its state flags are those CToolButtonPainter gives, which the skin's style sheet keys its
// idle, pressed and checked looks on, else the button's own.

#include <QToolButton>

class CCellToolButton : public QToolButton
{
    Q_OBJECT

public:
    CCellToolButton(QWidget *parent, bool skinStates);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_skinStates = false;
};
