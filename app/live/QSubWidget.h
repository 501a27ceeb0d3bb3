#pragma once
// The inner surface of every video cell: the title bar, the video frame the player paints
// into, the idle picture and the centred message. It turns mouse input into activation,
// right and double clicks and the rubber band of digital zoom, and lays the video frame out
// by the cell's status and aspect settings. While the library renders a fish-eye picture in the
// cell it shows the fish-eye tool button and tool bar at the frame's bottom-left corner and
// hands the cell's mouse gestures on to the renderer.

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QWidget>

class CVRToolWidget;
class CVideoFrame;
class QToolButton;

class QSubWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int TitleHeight = 20;

    QSubWidget(QWidget *cell, int index);

    int index() const { return m_index; }
    void *handle() const { return m_handle; }
    CVideoFrame *videoFrame() const { return m_frame; }
    QWidget *titleBar() const { return m_titleBar; }

    void setKind(int kind) { m_kind = kind; }
    int kind() const { return m_kind; }

    void setMouseMode(int mode);
    void resetMouseMode();
    void setKeepProportion(bool keep);
    void setAspectRatio(double ratio);
    void setFollowSourceRatio(bool follow);
    void setSourceRatio(double ratio);
    double currentRatio() const { return m_ratio; }
    void setZoomRect(const QRect &rect) { m_zoom = rect; }
    QRect zoomRect() const { return m_zoom; }
    void setMessageText(const QString &text);
    QString messageText() const { return m_message; }
    bool isPlaying() const { return m_playing; }
    bool isTitleOff() const { return m_titleOff; }
    bool isRegionMode() const { return m_regionMode; }
    int fishEyeType() const { return m_fishType; }
    QToolButton *vrToolButton() const { return m_vrButton; }
    CVRToolWidget *vrToolBar() const { return m_vrTools; }

    // Places the video frame by the cell's size, status and aspect settings.
    void layoutSurface();
    // The rectangle the video frame gets for a cell of size w x h (exposed for tests).
    static QRect surfaceRect(int w, int h, bool titleOff, bool keep, double ratio);
    // Sizes the fish-eye button and tool bar by the frame's width, and places them.
    void sizeVrTools();
    void placeVrTools(bool button, bool bar);

    int heightForWidth(int w) const override { return w * 3 / 4; }
    bool hasHeightForWidth() const override { return true; }

public slots:
    void SetWndStatus(int status);
    void setActive(bool active, bool);
    void setActive(bool active);
    void onSetVRFishType(int type, int mount, int shape);
    void onBtnVRTool(bool checked);

signals:
    void action(QSubWidget *surface);
    void sig_rightBtnClick();
    void DoubleClickVideoWidget(int index);
    void sig_RectanglePoint(void *handle, QPoint a, QPoint b);
    void sig_selectRegion(void *handle, QPoint a, QPoint b, int width, int height);
    void sig_vrMouseEventType(int type, int x, int y, int value);
    void floatingChanged(bool floating);
    void sig_sendPtzCommand(int command, int value);
    void sig_mouseMovePoint();
    void sig_setText(QString text);
    void sig_setVRMountAndShapeType(int mount, int shape);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void emitBand();
    // The point relative to the video frame, and whether it lies strictly inside it.
    QPoint framePoint(const QPoint &surfacePoint) const;
    bool insideFrame(const QPoint &framePoint) const;
    void removeVrTools();
    void emitVrRelease(const QPoint &surfacePoint);

    int m_index;
    void *m_handle = nullptr;
    int m_kind = 0;
    bool m_playing = false;
    bool m_titleOff = false;
    bool m_active = false;
    bool m_keep = false;
    double m_ratio = 0;
    double m_sourceRatio = 4.0 / 3.0;
    bool m_follow = false;
    bool m_regionMode = false;
    bool m_leftPressed = false;
    QPoint m_press;
    QPoint m_drag;
    int m_regionTimer = 0;
    QRect m_zoom;
    QString m_message;
    int m_fishType = 0;
    QDateTime m_pressTime;
    QPoint m_vrPress;
    QToolButton *m_vrButton = nullptr;
    CVRToolWidget *m_vrTools = nullptr;
    QWidget *m_titleBar = nullptr;
    CVideoFrame *m_frame = nullptr;
    CVideoFrame *m_pictureFrame = nullptr;
};
