/*
 * Follows the windows of one display area and decides which of them offer the plate panel. An
 * opened video starts an asynchronous capability read, and onConfig matches the answer to its
 * window and shows or hides the button. m_plateWindows remembers the windows that passed, and
 * showPanel opens only for those. One panel at most exists; it is rebound when another window's
 * button is pressed.
 */
#include "CLprPanelHost.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "config/recognition/CLPRRealPlayConfigWidget.h"
#include "core/CGlobalLogic.h"
#include "live/CDisplayWidget.h"
#include "live/CMonitorWidget.h"
#include "live/CVideoWnd.h"
#include "live/LiveTypes.h"
#include "zabrel_configcommands.h"

namespace {
CGlobalLogic *logic()
{
    return CGlobalLogic::Instance();
}
} // namespace

CLprPanelHost::CLprPanelHost(CDisplayWidget *display, QWidget *page)
    : QObject(page)
    , m_display(display)
    , m_container(new QWidget(page))
{
    m_container->setObjectName(QStringLiteral("PlateCameraPanelColumn"));
    auto *column = new QVBoxLayout(m_container);
    column->setContentsMargins(3, 0, 0, 0);
    m_container->hide();
    connect(logic(), &CGlobalLogic::showVideoRsp, this, &CLprPanelHost::onOpenVideo);
    connect(logic(), &CGlobalLogic::closeVideoRsp, this, &CLprPanelHost::onCloseVideo);
    connect(logic(), &CGlobalLogic::deviceConfigUpdated, this, &CLprPanelHost::onConfig);
    connect(logic(), &CGlobalLogic::showPlatePicture, this,
            [this](long device, int channel, int window, const QString &path, intptr_t, const QString &text) {
                // Records for another device or channel, or arriving with no panel open, are not
                // kept.
                if (m_panel && device == m_panel->deviceId() && channel == m_panel->channel())
                    m_panel->addPlateRecord(device, channel, window, path, nullptr, text);
            });
}

CLprPanelHost::~CLprPanelHost()
{
    // A capability read the library still holds keeps its buffer until the program ends.
    static std::list<Read> orphans;
    // Splicing moves the list nodes without moving the buffers, so their addresses stay valid.
    orphans.splice(orphans.end(), m_reads);
}

void CLprPanelHost::onOpenVideo(int window, long)
{
    const int base = m_display->windowBase();
    if (window < base || window >= base + PageWindowBase::WindowsPerArea)
        return;
    long device = 0;
    int channel = 0;
    if (logic()->getWndChannelInfo(window, &device, &channel) < 0 || device <= 0)
        return;
    // A window that reopens the same plate device keeps its button during the new read; any other
    // loses it until the answer comes.
    if (m_plateWindows.value(window, 0) != device)
        setButton(window, false);
    // Each read owns its buffer on the heap, and the buffer's address later identifies the answer.
    Read &read = m_reads.emplace_back(Read{window, device, std::make_unique<char[]>(kCapabilitySize)});
    std::memset(read.buffer.get(), 0, kCapabilitySize);
    logic()->getDeviceConfig(device, -1, DeviceConfig_SystemFunction, read.buffer.get(), kCapabilitySize, -1);
}

void CLprPanelHost::onConfig(long device, int, int command, const char *buffer, int length, int result)
{
    if (command != DeviceConfig_SystemFunction)
        return;
    // Other code may request the same command, so only an answer written to one of this host's
    // buffers counts.
    for (auto it = m_reads.begin(); it != m_reads.end(); ++it) {
        if (it->buffer.get() != buffer)
            continue;
        const int window = it->window;
        // A failed, short or foreign answer counts as no plate detection.
        const bool plate = result > 0 && length >= kCapabilitySize && device == it->device
                           && buffer[kPlateDetectionByte] != 0;
        // Erasing frees the buffer, so window and plate are taken from it first.
        m_reads.erase(it);
        // The window may play another device by now.
        long playing = 0;
        int channel = 0;
        if (logic()->getWndChannelInfo(window, &playing, &channel) < 0 || playing != device)
            return;
        if (plate)
            m_plateWindows.insert(window, device);
        else
            m_plateWindows.remove(window);
        setButton(window, plate);
        return;
    }
}

void CLprPanelHost::onCloseVideo(int window)
{
    m_plateWindows.remove(window);
    setButton(window, false);
    if (m_panel && m_panel->playWindow() == window)
        closePanel();
}

void CLprPanelHost::setButton(int window, bool visible)
{
    const int base = m_display->windowBase();
    auto *cell = qobject_cast<CMonitorWidget *>(m_display->grid()->cellAt(window - base));
    if (!cell)
        return;
    QToolButton *button = cell->plateButton();
    button->setVisible(visible);
    // The property marks a button already connected. Without it, each reopened video would add a
    // connection, and two would open and close the panel in one click.
    if (visible && !button->property("plateHost").toBool()) {
        button->setProperty("plateHost", true);
        connect(button, &QToolButton::clicked, this, [this, window] {
            if (m_panel && m_panel->playWindow() == window)
                closePanel();
            else
                showPanel(window);
        });
    }
}

void CLprPanelHost::showPanel(int window)
{
    if (!m_plateWindows.contains(window))
        return;
    if (!m_panel) {
        m_panel = new CLPRRealPlayConfigWidget(m_container);
        m_container->layout()->addWidget(m_panel);
    }
    m_panel->setPlayWindow(window);
    m_container->show();
}

// Needs an existing panel, which both callers check. deleteLater lets events in progress finish,
// and clearing the pointer makes the next showPanel build a new panel.
void CLprPanelHost::closePanel()
{
    m_container->hide();
    m_panel->hide();
    m_panel->deleteLater();
    m_panel = nullptr;
}
