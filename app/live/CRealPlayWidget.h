#pragma once
// A live page: the video area over the page's 64 window numbers, its tool panel, the process
// status and the device tree. It turns the tree's and the video area's requests into library
// calls through the facade and never waits for a reply; what comes back reaches the video
// area as the facade's signals.

#include <QMap>

#include "widgets/CDropWidget.h"

class CDeviceTreeWidget;
class CDisplayWidget;
class CLprPanelHost;
class CVToolBtnPanel;
class QToolButton;

class CRealPlayWidget : public CDropWidget
{
    Q_OBJECT

public:
    // The mime type of a channel dragged from this program's device tree onto a cell.
    static const char *const ChannelMimeType;

    CRealPlayWidget(QWidget *parent, int windowBase);

    int windowMode() const;
    void setWindowMode(int count);
    void setCurrentWindow(int window);
    int currentWindow() const { return m_current; }
    int windowBase() const { return m_base; }
    void setPtzSpeed(int speed) { m_ptzSpeed = speed; }
    int ptzSpeed() const { return m_ptzSpeed; }
    CDisplayWidget *displayWidget() const { return m_display; }
    CDeviceTreeWidget *deviceTree() const { return m_tree; }
    CVToolBtnPanel *toolPanel() const { return m_panel; }
    CLprPanelHost *plateHost() const { return m_plateHost; }

    // The stream a channel opens in the current window: the one asked for when source is 1 or
    // the user's automatic stream choice is off, else the layout's
    // (ZabrelStreamPolicy::streamForWindow).
    int streamForWindow(int stream, int source) const;
    // The library's PTZ command and value for a panel code; false when the code sends nothing.
    static bool ptzCommandFor(int code, int value, int *command, int *sent);
    // Opens a channel dropped on the cell at a point of the video area.
    bool openDropped(long device, int channel, QPoint at);

signals:
    void emitChangeWindowMode(int count);
    void emitMaximizeWindow(bool on);
    void emitUpdateTourStatus(bool touring);
    void emitSelectDeviceChannel(long device, int channel);
    void emitGotoFunctionWidget(int pageId);

public slots:
    void onToggleDeviceTree();
    void onTriggerFunction(int function);
    void onRealPlay(long device, int channel, int stream, int source);
    void onStopRealPlay(long device, int channel);
    void onStopVideo(int window);
    void onPlayDevice(long device, int stream);
    void onStopDevice(long device);
    void onActiveWnd(int index);
    void onPTZControl(int code, int value);
    void onCruiseControl(int code, int cruise, int preset, int stay);
    void onViewSaved(QString name);
    void onPlayView(int viewId);
    void onRebootDevice(long device);
    void onSynDeviceTime(long device);
    void onSyncDeviceTimeByGroup(long group);
    void onTalk(long device);
    void onRemoveGroup(long group);
    void onUpdateRecordStatus(long device, int channel, int window, bool recording);
    void onChangeFishMode(int window, int mode);
    void onShowFishEyeEnable(int window, long device, int channel);
    void onVideoLost(long device, int channel, int window, int stream);
    void onDeviceConnected(long device);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void startChannelDrag(long device, int channel, int usage);
    void toggleTour();
    // The save-view dialog, modal; a name it accepts reaches onViewSaved.
    void saveView();

    struct LostVideo
    {
        long device;
        int channel;
        int stream;
    };

    int m_base;
    QMap<int, LostVideo> m_lost; // windows closed by a lost link, by window number
    int m_current = 0;
    int m_ptzSpeed = 5;
    CDisplayWidget *m_display = nullptr;
    CVToolBtnPanel *m_panel = nullptr;
    CDeviceTreeWidget *m_tree = nullptr;
    QToolButton *m_toggle = nullptr;
    CLprPanelHost *m_plateHost = nullptr;
};
