#pragma once
// The picture of a tour's window split on its tile: a grey area with white lines. The alarm
// centre's project tiles use it too.

#include <QToolButton>

class CTourNodeWnd : public QToolButton
{
    Q_OBJECT

public:
    explicit CTourNodeWnd(QWidget *parent = nullptr);

    // Takes effect with the next paint.
    void setWndCount(int count) { m_count = count; }
    int wndCount() const { return m_count; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_count = 4;
};
