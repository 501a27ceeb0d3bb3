#pragma once
// The video area of a live page or of the playback page: a video grid bound to the client
// library. Each cell's video frame is registered as the play window of one global window
// number (the area's base + the cell's page index); the library's reports mark cells playing
// or idle, and the cells' buttons, context menu, digital zoom and colour choices become
// library calls or signals for the page.

#include <QPoint>
#include <QRect>
#include <QWidget>

#include "live/LiveTypes.h"

class CVideoWnd;
class QAction;

class CDisplayWidget : public QWidget
{
    Q_OBJECT

public:
    CDisplayWidget(QWidget *page, int kind, int windowBase, int initialCount);

    CVideoWnd *grid() const { return m_grid; }
    int windowBase() const { return m_base; }
    int registeredCount() const { return m_registered; }
    int getWindowMode() const;
    int windowOf(void *handle) const;
    void *handleOf(int window) const;

    void activeNext(bool);
    bool isActiveWndPlaying() const;
    bool isChannelShown(long device, int channel) const;
    WndChannelKey windowKey(int index) const;
    void setWindowButtonChecked(int index, bool checked);
    void showFishEyeTools(int window, bool enabled, int kind);

    // The digital-zoom region for a rectangle from a to b on a frame of size sw x sh, inside
    // the current region (null rectangle: none), in the 0..8192 space of the picture.
    static QRect zoomRegion(const QRect &current, QPoint a, QPoint b, int sw, int sh);

public slots:
    void setWindowMode(int n);
    void onShowFullScreen(bool on);
    void onOpenVideo(int window, long key);
    void onCloseVideo(int window);
    void onVideoOpration(void *handle, Btn_Type_EX button);
    void onColorChanged(int brightness, int contrast, int saturation, int hue);
    void onActiveWnd(int index);
    void onSoundWndChanged(void *previous, void *current);
    void onMouseRightClicked(void *handle);
    void onMenuTriggered(QAction *action);
    void slot_RectanglePoint(void *handle, QPoint a, QPoint b);
    void slot_SelectRegion(void *handle, QPoint a, QPoint b, int width, int height);
    void slot_PtzClicked();
    void OnChangeFishMode(void *handle, int mode);
    void onSetRender(int window, bool on);
    void onDoubleClickChangedStreamType(void *handle, int mode);
    void hideFunctionTool(bool) {}

signals:
    void activeWnd(int index);
    void stopVideo(int window);
    void stop();
    void gotoFunctionWidget(int pageId);
    void showPtzWidget(bool show);
    void setWndModeNum();
    void changeFishMode(int window, int mode);
    void changeStream(long device, int channel, int stream, int source);
    void ptzControl(int code, int value);
    void cruiseControl(int code, int cruise, int preset, int stay);
    void changeWindowMode(int n);
    void changeRealResolution(int window, int width, int height);
    void maximizeWindow(bool);
    void capture(int);
    void startRecord(int);
    void stopRecord(int);
    void openSound(int);
    void closeSound(int);
    void stopAlarmLink(int);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void registerWindows(int upTo);
    bool inArea(int window) const { return window >= m_base && window < m_base + PageWindowBase::WindowsPerArea; }
    void recordClicked(int window, void *handle);

    int m_kind;
    int m_base;
    QWidget *m_page;
    CVideoWnd *m_grid = nullptr;
    int m_registered = 0;
    bool m_fullScreen = false;
};
