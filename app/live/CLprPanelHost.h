#pragma once
// Where the plate camera panel lives: beside the grid of a live page. When a window of the
// page opens a video, the host reads the capability record of the window's device; a device
// that marks plate detection gets the window's plate camera button. The button shows the panel
// bound to that window (a second press hides it); the panel goes when its window closes, and
// the plates the library reports for its device and channel are added to its list.

#include <QHash>
#include <QObject>
#include <list>
#include <memory>

class CDisplayWidget;
class CLPRRealPlayConfigWidget;
class QWidget;

class CLprPanelHost : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPlateDetectionByte = 168;
    static constexpr int kCapabilitySize = 185;

    CLprPanelHost(CDisplayWidget *display, QWidget *page);
    ~CLprPanelHost() override;

    // The column beside the grid that holds the panel; hidden while no panel is shown.
    QWidget *container() const { return m_container; }
    CLPRRealPlayConfigWidget *panel() const { return m_panel; }
    bool isPlateWindow(int window) const { return m_plateWindows.contains(window); }
    void showPanel(int window);

private:
    struct Read
    {
        int window;
        long device;
        std::unique_ptr<char[]> buffer;
    };
    void onOpenVideo(int window, long key);
    void onCloseVideo(int window);
    void onConfig(long device, int channel, int command, const char *buffer, int length, int result);
    void setButton(int window, bool visible);
    void closePanel();

    CDisplayWidget *m_display;
    QWidget *m_container;
    CLPRRealPlayConfigWidget *m_panel = nullptr;
    QHash<int, long> m_plateWindows; // window → device
    std::list<Read> m_reads;
};
