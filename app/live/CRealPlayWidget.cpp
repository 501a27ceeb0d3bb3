/*
 * Joins the video grid, the tool panel and the device tree of one live page and passes their
 * requests to the shared CGlobalLogic object. Requests from the tree, a drop or a saved view end
 * in preview calls, and the answers return to the grid as signals. The logic uses window numbers,
 * the grid counts its cells from 0, and m_base is the difference between them. Most play actions
 * go to m_current, so it has to be set before they run. Channels lost with their device are
 * remembered per window and reopened when it connects again.
 */
#include "CRealPlayWidget.h"

#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QToolButton>
#include <QVBoxLayout>

#include "ZabrelClientError.h"
#include "core/CGlobalData.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CAddViewProjectDlg.h"
#include "live/CDisplayWidget.h"
#include "live/CLprPanelHost.h"
#include "live/CVToolBtnPanel.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "widgets/CMessageBox.h"
#include "widgets/CSkin.h"
#include "widgets/CSystemState.h"
#include "widgets/FancyMessageBox.h"
#include "zabrel_streampolicy.h"

// The drag format shared by startChannelDrag, which writes it, and dropEvent, which accepts
// nothing else.
const char *const CRealPlayWidget::ChannelMimeType = "application/x-lunvik-channel";

namespace {
CGlobalLogic *logic()
{
    return CGlobalLogic::Instance();
}
} // namespace

CRealPlayWidget::CRealPlayWidget(QWidget *parent, int windowBase)
    : CDropWidget(parent)
    , m_base(windowBase)
{
    setObjectName(QStringLiteral("MainWidget_CRealPlayWidget"));
    m_display = new CDisplayWidget(this, 0, windowBase, 4);
    logic()->isSupportOpenGL();
    m_display->setWindowMode(4);
    m_display->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_display->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    m_panel = new CVToolBtnPanel({1, 4, 6, 8, 9, 16, 25, 36, 64}, false, this);
    m_panel->setObjectName(QStringLiteral("VToolBtnPanel"));
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_panel->setMaximumHeight(50);
    auto *state = new CSystemState(this);
    m_toggle = new QToolButton(this);
    m_toggle->setObjectName(QStringLiteral("ToggleButton"));
    m_toggle->setToolTip(tr("Toggle"));
    m_toggle->setCheckable(true);
    m_toggle->setFixedWidth(9);
    m_toggle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_toggle->setIconSize(QSize(9, 192));
    QIcon toggleIcon;
    // Off and On follow the checked state of the button, so the arrow changes with each click
    // without further code.
    toggleIcon.addFile(CSkin::picture(QStringLiteral("/icons/PanelFoldRight.png")), {}, QIcon::Normal, QIcon::Off);
    toggleIcon.addFile(CSkin::picture(QStringLiteral("/icons/PanelFoldLeft.png")), {}, QIcon::Normal, QIcon::On);
    m_toggle->setIcon(toggleIcon);
    m_tree = new CDeviceTreeWidget(this, 0);
    m_tree->setMinimumSize(200, 200);
    m_tree->setMaximumWidth(200);
    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    auto *page = new QHBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(3, 3, 3, 3);
    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(m_display);
    // The state lines and the tool panel side by side under the grid; the panel gives way
    // where a plate camera panel beside the grid leaves it less room.
    auto *under = new QHBoxLayout;
    under->addWidget(state);
    under->addWidget(m_panel);
    left->addLayout(under);
    auto *right = new QHBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_toggle);
    right->addWidget(m_tree);
    page->addLayout(left);
    // The host takes the grid, so it is created after it; its container goes between the grid and
    // the tree.
    m_plateHost = new CLprPanelHost(m_display, this);
    page->addWidget(m_plateHost->container());
    page->addLayout(right);

    connect(m_toggle, &QToolButton::clicked, this, &CRealPlayWidget::onToggleDeviceTree);
    connect(m_panel, &CVToolBtnPanel::changeWindowMode, this, &CRealPlayWidget::emitChangeWindowMode);
    connect(m_panel, &CVToolBtnPanel::triggerFunction, this, &CRealPlayWidget::onTriggerFunction);
    // The grid listens to the page's own signal rather than to the tool panel, so the panel, a
    // saved view and a tour all change the layout by one path.
    connect(this, &CRealPlayWidget::emitChangeWindowMode, m_display, &CDisplayWidget::changeWindowMode);
    connect(this, &CRealPlayWidget::emitMaximizeWindow, m_display, &CDisplayWidget::onShowFullScreen);
    connect(this, &CRealPlayWidget::emitUpdateTourStatus, m_panel, &CVToolBtnPanel::updateTourStatus);
    connect(this, &CRealPlayWidget::emitSelectDeviceChannel, m_tree, &CDeviceTreeWidget::onSelectDeviceChannel);
    connect(m_display, &CDisplayWidget::activeWnd, this, &CRealPlayWidget::onActiveWnd);
    connect(m_display, &CDisplayWidget::stopVideo, this, &CRealPlayWidget::onStopVideo);
    connect(m_display, &CDisplayWidget::ptzControl, this, &CRealPlayWidget::onPTZControl);
    connect(m_display, &CDisplayWidget::cruiseControl, this, &CRealPlayWidget::onCruiseControl);
    connect(m_display, &CDisplayWidget::gotoFunctionWidget, this, &CRealPlayWidget::emitGotoFunctionWidget);
    connect(m_display, &CDisplayWidget::changeFishMode, this, &CRealPlayWidget::onChangeFishMode);
    connect(m_display, &CDisplayWidget::changeStream, this, &CRealPlayWidget::onRealPlay);
    connect(m_tree, &CDeviceTreeWidget::realPlay, this, &CRealPlayWidget::onRealPlay);
    connect(m_tree, &CDeviceTreeWidget::stopRealPlay, this, &CRealPlayWidget::onStopRealPlay);
    connect(m_tree, &CDeviceTreeWidget::playDevice, this, &CRealPlayWidget::onPlayDevice);
    connect(m_tree, &CDeviceTreeWidget::stopDevice, this, &CRealPlayWidget::onStopDevice);
    connect(m_tree, &CDeviceTreeWidget::rebootDevice, this, &CRealPlayWidget::onRebootDevice);
    connect(m_tree, &CDeviceTreeWidget::synDeviceTime, this, &CRealPlayWidget::onSynDeviceTime);
    connect(m_tree, &CDeviceTreeWidget::syncDeviceTimeByGroup, this, &CRealPlayWidget::onSyncDeviceTimeByGroup);
    connect(m_tree, &CDeviceTreeWidget::talk, this, &CRealPlayWidget::onTalk);
    connect(m_tree, &CDeviceTreeWidget::removeGroup, this, &CRealPlayWidget::onRemoveGroup);
    connect(m_tree, &CDeviceTreeWidget::doubleClickedView, this, &CRealPlayWidget::onPlayView);
    connect(m_tree, &CDeviceTreeWidget::dragStart, this, &CRealPlayWidget::startChannelDrag);
    CGlobalLogic *l = logic();
    connect(l, &CGlobalLogic::showFullScreenSig, m_display, &CDisplayWidget::onShowFullScreen);
    connect(l, &CGlobalLogic::showVideoRsp, m_display, &CDisplayWidget::onOpenVideo);
    connect(l, &CGlobalLogic::closeVideoRsp, m_display, &CDisplayWidget::onCloseVideo);
    connect(l, &CGlobalLogic::resolutionChanged, m_display, &CDisplayWidget::changeRealResolution);
    connect(l, &CGlobalLogic::updateRecordStatus, this, &CRealPlayWidget::onUpdateRecordStatus);
    connect(l, &CGlobalLogic::showFishEyeEnable, this, &CRealPlayWidget::onShowFishEyeEnable);
    connect(l, &CGlobalLogic::closeVideoByDeviceDisConnect, this, &CRealPlayWidget::onVideoLost);
    connect(l, &CGlobalLogic::deviceConnected, this, &CRealPlayWidget::onDeviceConnected);
}

void CRealPlayWidget::onVideoLost(long device, int channel, int window, int stream)
{
    // The window closes with the link; the cell says why it is empty, and the channel comes
    // back into it when the device is connected again.
    void *handle = m_display->handleOf(window);
    if (!handle)
        return;
    // The map is keyed by window, so a later loss in the same window replaces the earlier record.
    m_display->grid()->setWndMessage(handle, tr("Device offline"));
    m_lost.insert(window, LostVideo{device, channel, stream});
}

void CRealPlayWidget::onDeviceConnected(long device)
{
    // The iterator advances only in the branch that keeps the entry; erase() already returns the
    // next one, and a second step would skip it.
    for (auto it = m_lost.begin(); it != m_lost.end();) {
        if (it->device != device) {
            ++it;
            continue;
        }
        // Only when the operator has not put something else there in the meantime.
        long shown = 0;
        int channel = 0;
        // A result of 0 or less is taken as an empty window. The record is dropped in either case,
        // so one reconnection makes one attempt.
        if (logic()->getWndChannelInfo(it.key(), &shown, &channel) <= 0)
            logic()->startPreview(it->device, it->channel, it.key(), it->stream);
        it = m_lost.erase(it);
    }
}

int CRealPlayWidget::windowMode() const
{
    return m_display->getWindowMode();
}
void CRealPlayWidget::setWindowMode(int count)
{
    m_display->setWindowMode(count);
}

void CRealPlayWidget::setCurrentWindow(int window)
{
    // A page covers 64 numbers. With a base of 64 these are 64 to 127, and 130 falls back to 64.
    // Callers also pass m_current itself to bring it into range before use.
    m_current = (window < m_base || window > m_base + 63) ? m_base : window;
}

void CRealPlayWidget::onToggleDeviceTree()
{
    m_tree->setVisible(!m_tree->isVisible());
}

// Source 1 means the stream was chosen on purpose and is kept. Otherwise the policy decides from
// the layout and from whether the first window is the target, but only with a logged-in user's
// folder and automatic streams turned on in its config.ini.
int CRealPlayWidget::streamForWindow(int stream, int source) const
{
    if (source == 1)
        return stream;
    const QString folder = logic()->loginedUserFolder();
    if (folder.isEmpty())
        return stream;
    if (!CMainIni::getAutoStream(folder + QStringLiteral("/config.ini")))
        return stream;
    return ZabrelStreamPolicy::streamForWindow(m_display->getWindowMode(), m_current == m_base);
}

void CRealPlayWidget::onRealPlay(long device, int channel, int stream, int source)
{
    setCurrentWindow(m_current);
    const int chosen = streamForWindow(stream, source);
    logic()->stopPreview(device, channel); // a channel is shown in one window at a time
    const int result = logic()->startPreview(device, channel, m_current, chosen);
    // The selection moves on only after a successful start, so repeated picks fill one cell after
    // another. Source 1, used by a drop, stays on its cell.
    if (source != 1 && result > 0)
        m_display->activeNext(true);
}

void CRealPlayWidget::onStopRealPlay(long device, int channel)
{
    logic()->stopPreview(device, channel);
}

void CRealPlayWidget::onStopVideo(int window)
{
    // Forgetting the lost channel first keeps onDeviceConnected from reopening a window the
    // operator has closed.
    m_lost.remove(window);
    setCurrentWindow(window);
    logic()->stopPreviewByWnd(m_current);
}

void CRealPlayWidget::onPlayDevice(long device, int stream)
{
    setCurrentWindow(m_current);
    const int n = m_display->getWindowMode();
    // The device's running previews end first, then its channels are started again from the
    // current window.
    logic()->stopDevicePreview(device);
    logic()->startDevicePreview(device, m_current, n, stream, m_base);
}

void CRealPlayWidget::onStopDevice(long device)
{
    logic()->stopDevicePreview(device);
}

void CRealPlayWidget::onActiveWnd(int index)
{
    // The grid reports a cell index, so the base is added. A positive key packs device and
    // channel, and the tree then selects that channel; an empty cell leaves the tree alone.
    setCurrentWindow(m_base + index);
    const WndChannelKey key = m_display->windowKey(index);
    if (key > 0)
        emit emitSelectDeviceChannel(wndKeyDevice(key), wndKeyChannel(key));
}

// Translates a panel code into the library's command and the number sent with it. It returns false
// for codes it does not know, such as 22, and leaves both outputs untouched then.
bool CRealPlayWidget::ptzCommandFor(int code, int value, int *command, int *sent)
{
    // Movement codes keep their number but the value is inverted: a press arrives as 1 and is sent
    // as 0, a release arrives as 0 and is sent as 1.
    if (code >= 0 && code <= 13) {
        *command = code;
        *sent = value == 0 ? 1 : 0; // released stops, pressed starts
        return true;
    }
    // Pairs of panel code and library command, with the value passed through. Going to preset 12
    // arrives as (14, 12) and leaves as command 19 with 12.
    static const int table[][2] = {{14, 19}, {15, 17}, {16, 18}, {17, 28}, {18, 29}, {19, 26}, {20, 27}, {21, 30}};
    for (const auto &row : table) {
        if (row[0] == code) {
            *command = row[1];
            *sent = value;
            return true;
        }
    }
    // One switch code becomes two library commands. The 24 here is a library number and has
    // nothing to do with panel code 24, the speed.
    if (code == 23) {
        *command = value != 0 ? 24 : 25;
        *sent = value;
        return true;
    }
    return false;
}

void CRealPlayWidget::onPTZControl(int code, int value)
{
    // Speed is only stored. It accompanies every later command, and a movement already under way
    // is not sent again.
    if (code == 24) {
        m_ptzSpeed = value;
        return;
    }
    int command = 0, sent = 0;
    if (ptzCommandFor(code, value, &command, &sent))
        logic()->sendPTZCommand(m_current, command, m_ptzSpeed, sent);
}

void CRealPlayWidget::onCruiseControl(int code, int cruise, int preset, int stay)
{
    // Packs three numbers into one value: cruise in the low 8 bits, preset in the next 8, stay
    // from bit 16 up. Cruise 3, preset 12 and stay 10 give 3 + 3072 + 655360 = 658435. The panel's
    // largest preset, 255, just fits its 8 bits.
    onPTZControl(code, cruise | (preset << 8) | (stay << 16));
}

void CRealPlayWidget::onViewSaved(QString name)
{
    // The temporary byte array lives until the end of this statement, so the pointer is valid only
    // during the call.
    const int result = logic()->createViewProject(name.toLocal8Bit().constData(), m_base, m_display->getWindowMode());
    if (result >= 1)
        FancyMessageBox::showToast(tr("View is added success"));
    else if (result == ZabrelClient_WindowNotPlaying)
        FancyMessageBox::showToast(tr("Edd view error,no video"));
    else if (result == ZabrelClient_ViewNameExist)
        FancyMessageBox::showToast(tr("Edd view error,name is exist"));
}

void CRealPlayWidget::onPlayView(int viewId)
{
    Zabrel_ProjectInfo view{};
    // The view is read before anything is stopped, so a failed read leaves the running videos as
    // they are.
    if (logic()->getViewProject(viewId, &view) < 1) {
        FancyMessageBox::showToast(tr("Read view info error"));
        return;
    }
    for (int i = 0; i < PageWindowBase::WindowsPerArea; ++i)
        logic()->stopPreviewByWnd(m_base + i);
    // The grid changes its layout here, before the loop starts channels in windows the old layout
    // may not have shown.
    emit emitChangeWindowMode(int(view.View.WndMode));
    for (int j = 0; j < 64; ++j) {
        const ProjectWindow &entry = view.View.Wnd[j];
        if (!entry.Valid)
            continue;
        // Stopping by channel also clears it from a window outside this page. Entries are stored
        // by position, so m_base + j lets a view open on a page with another base.
        logic()->stopPreview(long(entry.DeviceID), int(entry.Channel));
        logic()->startPreview(long(entry.DeviceID), int(entry.Channel), m_base + j, int(entry.Stream));
    }
}

void CRealPlayWidget::onRebootDevice(long device)
{
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    if (logic()->getDeviceInfo(device, &info) < 1)
        return;
    const QString text = tr("Are you sure to restart device:") + QString::fromUtf8(info.Name) + QStringLiteral(" ?");
    // The answer 0 is the first button, Yes; anything else cancels.
    if (CMessageBox::question(window(), tr("Prompt"), text, tr("Yes"), tr("No")) != 0)
        return;
    const int result = logic()->rebootDevice(device);
    if (result < 0)
        FancyMessageBox::showToast(CGlobalLogic::errorText(result));
}

void CRealPlayWidget::onSynDeviceTime(long device)
{
    const int result = logic()->syncDeviceTime(device);
    if (result < 0)
        FancyMessageBox::showToast(CGlobalLogic::errorText(result));
}

void CRealPlayWidget::onSyncDeviceTimeByGroup(long group)
{
    // The library's walk returns every device of the user; only the group's own are synced.
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    // The same record is handed back for each step of the walk, which ends at the first result of
    // 0 or less. One device failing to sync does not stop the rest.
    for (int r = logic()->getFirstDevice(&info, int(group)); r > 0; r = logic()->getNextDevice(&info, int(group))) {
        if (long(info.GroupID) == group)
            logic()->syncDeviceTime(long(info.ID));
    }
}

// Keeps talk to one device at a time and works as a switch. With device 5 talking, a call for 7
// stops 5 and starts 7, while a call for 5 only stops it. The value -1 stands for nobody.
void CRealPlayWidget::onTalk(long device)
{
    CGlobalData *data = CGlobalData::Instance();
    const long current = data->talkDevice();
    if (DeviceEntry *entry = data->findDeviceEntry(current)) {
        logic()->stopTalk(current);
        entry->talk = 0;
        if (current == device) {
            data->setTalkDevice(-1);
            return;
        }
    }
    if (DeviceEntry *entry = data->findDeviceEntry(device)) {
        logic()->startTalk(device);
        entry->talk = 1;
        data->setTalkDevice(device);
    }
}

void CRealPlayWidget::onRemoveGroup(long group)
{
    logic()->removeGroup(group);
}

void CRealPlayWidget::onUpdateRecordStatus(long, int, int window, bool recording)
{
    // Window 70 on a page with base 64 is cell 6 of the grid.
    m_display->setWindowButtonChecked(window - m_base, recording);
}

void CRealPlayWidget::onChangeFishMode(int window, int mode)
{
    logic()->setFishEyeMode(window, mode);
}

void CRealPlayWidget::onShowFishEyeEnable(int window, long device, int channel)
{
    // These values hide the fish-eye tools, and they stand when the window has no channel or the
    // device is not in the model.
    bool enabled = false;
    int kind = -1;
    if (device > 0 && channel >= 0) {
        if (QStandardItem *item = CModelManager::Instance()->findDeviceItem(0, device)) {
            // The device model keeps the fish-eye state the library reported for the device.
            enabled = item->data(FishEyeRole).toInt() != 0;
            kind = item->data(FishEyeModeRole).toInt();
        }
    }
    m_display->showFishEyeTools(window, enabled, kind);
}

void CRealPlayWidget::onTriggerFunction(int function)
{
    switch (function) {
    case 0:
        emit emitMaximizeWindow(true);
        break;
    case 1:
        saveView();
        break;
    case 2:
        toggleTour();
        break;
    default:
        break;
    }
}

// exec() blocks while the dialog lives on the stack, and the connection ends with it.
void CRealPlayWidget::saveView()
{
    CAddViewProjectDlg dialog;
    connect(&dialog, &CAddViewProjectDlg::viewSaved, this, &CRealPlayWidget::onViewSaved);
    dialog.exec();
}

void CRealPlayWidget::toggleTour()
{
    CGlobalLogic *l = logic();
    // The logic runs one tour and remembers its page. The tour may have been started from another
    // page, so the old connection is removed from the recorded page and not from this one. With no
    // page recorded, the cast gives null and nothing happens.
    auto detach = [l] {
        if (auto *old = qobject_cast<CRealPlayWidget *>(l->tourPage()))
            disconnect(l, &CGlobalLogic::tourChangeWindowMode, old, &CRealPlayWidget::emitChangeWindowMode);
    };
    if (l->isTouring()) {
        const int r = l->stopTour();
        detach();
        l->setTourPage(nullptr);
        // The flag says whether a tour is still running, so a failed stop reports true.
        emit emitUpdateTourStatus(r <= 0);
        return;
    }
    if (l->getTourProjectsCount() == 0) {
        FancyMessageBox::showToast(tr("No tour projects"));
        emit emitUpdateTourStatus(false);
        return;
    }
    const int r = l->startTour(m_base);
    // The previous page has to be cut off before this one is connected, or a tour step would
    // change the layout of both.
    detach();
    l->setTourPage(this);
    connect(l, &CGlobalLogic::tourChangeWindowMode, this, &CRealPlayWidget::emitChangeWindowMode, Qt::UniqueConnection);
    emit emitUpdateTourStatus(r > 0);
}

void CRealPlayWidget::showEvent(QShowEvent *event)
{
    CDropWidget::showEvent(event);
    setCurrentWindow(m_current);
    // Rendering follows the visibility of the page. Hiding it switches drawing off for its
    // windows, but no preview is stopped, so showing it again needs no restart.
    logic()->setPlayRenderStatus(m_base, m_base + 64, true);
}

void CRealPlayWidget::hideEvent(QHideEvent *event)
{
    CDropWidget::hideEvent(event);
    logic()->setPlayRenderStatus(m_base, m_base + 64, false);
}

void CRealPlayWidget::startChannelDrag(long device, int channel, int usage)
{
    auto *mime = new QMimeData;
    // Device 5, channel 2 travels as the text "5,2". A negative channel stands for the whole
    // device and is read that way in openDropped.
    mime->setData(QLatin1String(ChannelMimeType), QStringLiteral("%1,%2").arg(device).arg(channel).toLatin1());
    auto *drag = new QDrag(m_tree);
    drag->setMimeData(mime);
    // Blocks until the drop or its cancellation, so dropEvent runs inside this call.
    drag->exec(Qt::CopyAction);
    Q_UNUSED(usage);
}

bool CRealPlayWidget::openDropped(long device, int channel, QPoint at)
{
    CVideoWnd *grid = m_display->grid();
    // The point is in page coordinates and childAt() returns the innermost widget, perhaps a
    // button on a cell. The loop climbs to the cell itself, or to null when the drop missed the
    // cells.
    QWidget *child = grid->childAt(grid->mapFrom(this, at));
    while (child && !qobject_cast<CVideoWidget *>(child))
        child = child->parentWidget();
    auto *cell = qobject_cast<CVideoWidget *>(child);
    const int window = cell ? m_display->windowOf(cell->handle()) : -1;
    if (window < 0)
        return false;
    if (channel < 0) {
        // A whole device: its channels from the cell on, or nothing when it has none to show.
        Zabrel_DeviceInfo record;
        Zabrel_DeviceInfo::init(&record);
        if (logic()->getDeviceInfo(device, &record) < 1 || record.LoginID <= 0
            || record.AnalogChan + record.DigitalChan == 0)
            return false;
        grid->slot_setActiveWnd(cell->handle());
        // onPlayDevice starts at m_current, so the target cell must be current before the call;
        // the same holds for onRealPlay below.
        setCurrentWindow(window);
        onPlayDevice(device, 1);
        return true;
    }
    grid->slot_setActiveWnd(cell->handle());
    setCurrentWindow(window);
    // The last 1 is the source: stream 1 is kept as given and the selection does not move on.
    onRealPlay(device, channel, 1, 1);
    return true;
}

void CRealPlayWidget::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Only a drag that this program started carries a channel; outside drags are ignored.
    if (!event->source() || !data || !data->hasFormat(QLatin1String(ChannelMimeType))) {
        CDropWidget::dropEvent(event);
        return;
    }
    // value() gives an empty array for a missing part, which fails the conversion, so malformed
    // data opens nothing. The drop is accepted only when openDropped reports success.
    const QList<QByteArray> parts = data->data(QLatin1String(ChannelMimeType)).split(',');
    bool okDevice = false, okChannel = false;
    const long device = parts.value(0).toLong(&okDevice);
    const int channel = parts.value(1).toInt(&okChannel);
    if (okDevice && okChannel && openDropped(device, channel, event->position().toPoint())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}
