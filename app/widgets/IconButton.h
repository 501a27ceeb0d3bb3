#pragma once
// The filter box's clear button: its icon is painted with the opacity "fader", which the box
// animates to fade the button in and out.

#include <QToolButton>

class IconButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    explicit IconButton(QWidget *parent = nullptr);

    float fader() const { return m_fader; }
    void setFader(float value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    float m_fader = 0.0f;
};
