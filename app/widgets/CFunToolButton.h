#pragma once
// A picture tile of the home page with a caption; a left click released inside it reports its
// id (0 or more).

#include <QToolButton>

class QLabel;

class CFunToolButton : public QToolButton
{
    Q_OBJECT

public:
    CFunToolButton(QWidget *parent, int width, int height);

    void setImages(const QString &normal, const QString &pressed, const QString &disabled);
    void setIdAndText(int id, const QString &caption);
    int id() const { return m_id; }
    QString caption() const;
    QString normalImage() const { return m_normal; }
    QString pressedImage() const { return m_pressed; }
    QString disabledImage() const { return m_disabled; }

signals:
    void btnClicked(int id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    static constexpr int kCaptionHeight = 36; // two lines of the skin's font
    static constexpr int kCaptionFoot = 4;    // between the caption's box and the tile's foot

    QLabel *m_caption;
    QString m_normal;
    QString m_pressed;
    QString m_disabled;
    int m_id = -1;
};
