/*
 * Keeps the state that the grid reads and writes per cell, such as the channel key and the sound
 * flag, and declares the virtual hooks through which the grid drives its kinds of cell without
 * knowing their class. Button checks, resets and messages do no work inline: each emits a signal,
 * and the effect depends on what is connected to it. Signals meant for the grid carry the handle
 * as a void pointer, so the receiver can look the cell up again in the grid's map.
 */
#pragma once
// The base of every video cell: title bar with its label, the cell surface carrying the video
// frame, and the frame that marks the active cell. It turns the surface's mouse signals into
// signals carrying the cell's handle and forwards the grid's commands to the surface.

#include <QFrame>
#include <QRect>

#include "live/LiveTypes.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QSubWidget;
class CVideoFrame;

class CVideoWidget : public QFrame
{
    Q_OBJECT

public:
    CVideoWidget(QWidget *parent, int index, int translucency, int surfaceKind);

    // The grid files the cell under this value right after construction, so it must be set by
    // then, differ from cell to cell and never change. Null serves there as "no cell".
    void *handle() const { return m_handle; }
    // CVideoWnd passes the number of cells made so far, so its first cell gets 0, and it reports
    // this value in activeWnd.
    int index() const { return m_index; }
    QSubWidget *surface() const { return m_surface; }
    CVideoFrame *videoFrame() const;
    QWidget *titleBar() const { return m_titleBar; }
    QHBoxLayout *titleLayout() const { return m_titleLayout; }
    QString titleText() const;

    // Key 0 means that no channel is assigned; isChannelShown skips such cells.
    WndChannelKey channelKey() const { return m_key; }
    void setChannelKey(WndChannelKey key) { m_key = key; }
    bool soundOn() const { return m_sound; }
    // Stores the flag and nothing more: no signal goes out, so starting or stopping the audio is
    // up to the caller.
    void setSoundOn(bool on) { m_sound = on; }
    bool isActive() const { return m_active; }
    bool isPlaying() const;
    bool isRegionMode() const;
    void setZoomRect(const QRect &rect);
    QRect zoomRect() const;

    void setWndStatus(int status);
    void setMouseMode(int mode);
    void setKeepProportion(bool keep);
    // The grid sends 0, 4/3 or 16/9, each time after turning setFollowSourceRatio off, so 0 has to
    // be accepted as a value.
    void setAspectRatio(double ratio);
    void setSourceRatio(double ratio);
    void setFollowSourceRatio(bool follow);
    void repaintSurface();
    void resetWnd() { emit sig_resetWnd(); }
    void setButtonChecked(Btn_Type_EX button, bool checked) { emit sig_setBtnCheck(button, checked); }
    void showWndMessage(WndMessage_type type, int value, const QString &text)
    {
        emit sig_wndMesInfo(type, value, text);
    }

    // On a change the grid calls the new cell with true first and the old one with false after it,
    // so for a moment two cells count as active.
    virtual void OnActive(bool active, bool raise);
    virtual void setSurfaceAcceptDrops(bool accept);
    virtual void installSurfaceEventFilter(QObject *filter);
    virtual void showFishEyeTools(bool enabled, int kind);
    virtual void setTitleText(const QString &text);
    // Hides the title text; the bar keeps the cell's buttons.
    void setTitleLabelHidden(bool hidden);

public slots:
    virtual void slot_setBtnCheck(Btn_Type_EX button, bool checked);
    virtual void slot_resetWnd();
    virtual void slot_wndMesInfo(WndMessage_type type, int value, QString text);
    void slot_onMousePress(QSubWidget *surface);
    void slot_OnMouseRightClick();
    void slot_dbVideoWidget();
    void slot_sendPtzCommand(int a, int b);
    void slot_RectanglePoint(QPoint a, QPoint b);
    void slot_OnFloatingChanged(bool floating);
    void slot_OnChangeProtortion(int type);
    void slot_OnChangeFishMode(int mode);

signals:
    void sig_activWnd(void *handle);
    void sig_OnBtnClick(void *handle, Btn_Type_EX button);
    void sig_dbWndclick(void *handle);
    void sig_sendPtzCommand(void *handle, int a, int b);
    void sig_OnMouseRightBtnClick(void *handle);
    void sig_RectanglePoint(void *handle, QPoint a, QPoint b);
    void sig_colorBtnClicked();
    void sig_ptzBtnClicked();
    void sig_ChangeProtortion(void *handle, int choice);
    void sig_ChangeFishMode(void *handle, int mode);
    void floatingChanged(void *handle, bool floating);
    void hideFunction(bool hide);
    void sig_setBtnCheck(Btn_Type_EX button, bool checked);
    void sig_resetWnd();
    void sig_wndMesInfo(WndMessage_type type, int value, QString text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLabel *m_label = nullptr;

private:
    int m_index;
    void *m_handle = nullptr;
    bool m_active = false;
    bool m_sound = false;
    WndChannelKey m_key = 0;
    QSubWidget *m_surface = nullptr;
    QWidget *m_titleBar = nullptr;
    QHBoxLayout *m_titleLayout = nullptr;
    QVBoxLayout *m_videoLayout = nullptr;
};
