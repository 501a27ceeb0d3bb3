#pragma once
// A small frameless popup for one face: its picture and age, a close button, dragged by the
// mouse. In mode 0 it fades: unhovered it keeps 0.7 for 0.5 s, then loses 0.005 of opacity every
// 10 ms until it is invisible (it stays open); hovering holds it, a new face restarts the wait.
// The fade runs on a timer of the GUI thread, the only thread that may set a window's opacity.

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>

class QLabel;
class QToolButton;

class CAIFaceTipWidget : public QWidget
{
    Q_OBJECT

public:
    CAIFaceTipWidget(int mode, int unused, QWidget *parent = nullptr);

    // A picture (null: the stock avatar of the attributes) and the age of one face.
    void showFaceInfo(int glasses, int male, int smiling, int hat, int age, int, int, const QImage *picture);

    double opacity() const { return m_opacity; }
    bool fading() const { return m_fade.isActive(); }
    QLabel *ageLabel() const { return m_age; }
    QLabel *ageCaption() const { return m_ageCaption; }
    QLabel *pictureLabel() const { return m_picture; }
    // One 10-ms step of the fade (the timer's; tests call it to pass time).
    void fadeStep();

public slots:
    void changeSkin();
    void onBtnClose();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setBackground(const QString &file);
    void showPicture(const QImage &picture, int age);

    QTimer m_fade;
    int m_mode;
    double m_opacity;
    bool m_hovered = false;
    int m_ticks = 0;
    QPoint m_dragOffset;
    QPixmap m_background;
    QImage m_face;
    QLabel *m_age;
    QLabel *m_ageCaption;
    QLabel *m_picture;
};
