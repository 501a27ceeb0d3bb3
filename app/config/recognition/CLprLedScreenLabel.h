#pragma once
// A preview of a two-line LED screen: red text on black in a 25-point font. A line wider
// than the screen scrolls left 2 pixels every 50 ms and starts again once its end is more
// than 10 pixels inside the right edge; a line that fits stands still, centred. The timer runs
// only between startScroll and stopScroll (the page stops it when it is hidden).

#include <QBasicTimer>
#include <QLabel>

class CLprLedScreenLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLprLedScreenLabel(QWidget *parent = nullptr);
    ~CLprLedScreenLabel() override;

    void setLines(const QString &first, const QString &second);
    void startScroll();
    void stopScroll();
    bool isScrolling() const { return m_timer.isActive(); }
    QRect nextScrollRect(QRect rect, int textWidth) const;
    QString firstLine() const { return m_lines[0]; }
    QString secondLine() const { return m_lines[1]; }
    QRect lineRect(int line) const { return m_rects[line]; }

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_lines[2];
    int m_widths[2] = {0, 0};
    QRect m_rects[2];
    QBasicTimer m_timer;
};
