#pragma once
// One overlay label over the channel's picture: the channel title (kind 0) or the date and
// time (kind 1), drawn black on white and dragged within the picture by the mouse.

#include <QPoint>
#include <QRect>
#include <QWidget>

class QLabel;

class COverplayOSDWidget : public QWidget
{
    Q_OBJECT
public:
    COverplayOSDWidget(QWidget *parent, int kind);

    int kind() const { return m_kind; }
    QString text() const { return m_text; }
    // Keeps the picture as the drag limits for the label's present size, and the text.
    void setBoundsAndText(const QRect &picture, const QString &text);
    // The label's size for its text: the width rounded down to 8 pixels and 8 more, by 24.
    QSize sizeForText(const QString &text) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_kind;
    QString m_text;
    QLabel *m_inner = nullptr;
    bool m_pressed = false;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
    int m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
    int m_fontSize = 10;
};
