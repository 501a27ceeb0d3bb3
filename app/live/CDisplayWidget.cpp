/*
 * Ties one grid of video cells to the shared logic object and to the page. The grid names a cell
 * by its handle or page index, while the logic uses a global window number, so nearly every slot
 * first converts between them through windowOf or handleOf. User actions arrive as grid signals
 * and leave as logic calls or as signals for the page; reports on opened and closed videos go the
 * other way and set the cell's state. Cells must be registered with the logic before they can
 * play, which the constructor and setWindowMode do as the shown count grows.
 */
#include "CDisplayWidget.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QThread>

#include "core/CGlobalLogic.h"
#include "core/LunvikLog.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWindow.h"
#include "live/CVideoWnd.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

namespace {
CGlobalLogic *logic()
{
    return CGlobalLogic::Instance();
}
// The whole picture runs from (0, 0) to (8192, 8192) whatever its real resolution, so a region
// stays valid when the stream changes size.
constexpr int kZoomSpace = 8192;
} // namespace

CDisplayWidget::CDisplayWidget(QWidget *page, int kind, int windowBase, int initialCount)
    : QWidget(page)
    , m_kind(kind)
    , m_base(windowBase)
    , m_page(page)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_grid = new CVideoWnd(this);
    layout->addWidget(m_grid);
    m_grid->initWindows(kind, 64, 6);
    m_grid->installEventFilter(this);
    m_grid->SetShowWndNum(initialCount);
    m_grid->SetActiveWnd(0);
    m_grid->setKeepProportion(true);
    m_grid->setColors(64, 64, 64, 64);
    // Registration reads each cell's handle from the grid, so it has to follow the grid's setup
    // above.
    registerWindows(initialCount);

    // The area listens to its own signals here. A caller on another thread can emit them and the
    // work is queued to the GUI thread, where widgets may be touched.
    connect(this, &CDisplayWidget::changeWindowMode, this, &CDisplayWidget::setWindowMode);
    connect(this, &CDisplayWidget::changeRealResolution, this, [this](int window, int width, int height) {
        if (inArea(window))
            m_grid->onRealResolutionChanged(window - m_base, width, height);
    });
    // Slots run in the order they were connected, so direct listeners of the area's activeWnd hear
    // of the change before onActiveWnd loads that window's colours.
    connect(m_grid, &CVideoWnd::activeWnd, this, &CDisplayWidget::activeWnd);
    connect(m_grid, &CVideoWnd::activeWnd, this, &CDisplayWidget::onActiveWnd);
    connect(m_grid, &CVideoWnd::wndBtnClicked, this, &CDisplayWidget::onVideoOpration);
    connect(m_grid, &CVideoWnd::ptzContral, this, &CDisplayWidget::ptzControl);
    connect(m_grid, &CVideoWnd::cruiseControl, this, &CDisplayWidget::cruiseControl);
    connect(m_grid, &CVideoWnd::colorChanged, this, &CDisplayWidget::onColorChanged);
    connect(m_grid, &CVideoWnd::soundWndChanged, this, &CDisplayWidget::onSoundWndChanged);
    connect(m_grid, &CVideoWnd::sig_OnRightMouseClick, this, &CDisplayWidget::onMouseRightClicked);
    connect(m_grid, &CVideoWnd::sig_RectanglePoint, this, &CDisplayWidget::slot_RectanglePoint);
    connect(m_grid, &CVideoWnd::sig_SelectRegion, this, &CDisplayWidget::slot_SelectRegion);
    connect(m_grid, &CVideoWnd::sig_onPtzClicked, this, &CDisplayWidget::slot_PtzClicked);
    connect(m_grid, &CVideoWnd::sig_onSetRender, this, &CDisplayWidget::onSetRender);
    connect(m_grid, &CVideoWnd::sig_ChangeFishMode, this, &CDisplayWidget::OnChangeFishMode);
    connect(m_grid, &CVideoWnd::sig_DoubleClickChangedStreamType, this,
            &CDisplayWidget::onDoubleClickChangedStreamType);
    connect(this, &CDisplayWidget::showPtzWidget, m_grid, &CVideoWnd::showPtzWidget);
}

int CDisplayWidget::getWindowMode() const
{
    return m_grid->pageCellCount(0);
}

// Turns a cell handle into the global window number, or -1 when the grid doesn't know the handle.
// With a base of 64, the cell at index 3 is window 67.
int CDisplayWidget::windowOf(void *handle) const
{
    const int index = m_grid->getWndIndex(handle);
    return index < 0 ? -1 : m_base + index;
}

// The reverse of windowOf. A window of another area gives null, which onOpenVideo and onCloseVideo
// rely on to skip reports not meant for this grid.
void *CDisplayWidget::handleOf(int window) const
{
    return inArea(window) ? m_grid->getWndByIndex(window - m_base) : nullptr;
}

// Registers only the cells not registered yet, so it can be called again with a larger count. With
// 4 registered and upTo 9 it adds indexes 4 to 8; with upTo 4 or less it does nothing. Windows are
// never unregistered here.
void CDisplayWidget::registerWindows(int upTo)
{
    for (int w = m_base + m_registered; w < m_base + upTo; ++w) {
        // A play window registers as a playback window.
        logic()->createPlayWindow(w, reinterpret_cast<uintptr_t>(m_grid->getWndByIndex(w - m_base)), m_kind == 2);
        // The logic may already have a channel on this window number. The new cell then gets the
        // state it would have had from an open report, including its record button.
        long device = 0;
        int channel = 0;
        if (logic()->getWndChannelInfo(w, &device, &channel) > 0) {
            onOpenVideo(w, long(makeWndChannelKey(device, channel)));
            setWindowButtonChecked(w - m_base, logic()->isRecording(w));
        }
        ++m_registered;
    }
}

// Switches drawing on for the first n windows and off for the rest of the area, then changes the
// grid. The two ranges meet at m_base + n, and the call that switches off comes last. Going back
// to a smaller n keeps the registrations, so growing again later registers only what is new.
void CDisplayWidget::setWindowMode(int n)
{
    logic()->setPlayRenderStatus(m_base, m_base + n, true);
    logic()->setPlayRenderStatus(m_base + n, m_base + PageWindowBase::WindowsPerArea, false);
    m_grid->SetShowWndNum(n);
    if (m_registered < n)
        registerWindows(n);
}

// Moves the grid itself, not a copy, between the page and a top-level window, so the cells keep
// their handles and registrations.
void CDisplayWidget::onShowFullScreen(bool on)
{
    m_fullScreen = on;
    if (on) {
        QScreen *screen = m_page && m_page->screen() ? m_page->screen() : QGuiApplication::primaryScreen();
        m_grid->setParent(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
        const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
        // A widget's size is cut to its maximum, so the limit has to be set before the geometry
        // below.
        m_grid->setMaximumSize(geometry.size());
        // The geometry is set here, not left to a window manager: without one a maximised or
        // full-screen request changes nothing and the grid would keep its old size.
        m_grid->setGeometry(geometry);
        m_grid->showFullScreen();
        m_grid->raise();
        m_grid->activateWindow();
        FancyMessageBox::showToast(tr("Press the key 'ESC' to exit the full screen"));
    } else {
        // setParent hides the widget, and leaving the page took it out of the layout. It therefore
        // has to be added again and shown explicitly.
        m_grid->setParent(this, Qt::Widget);
        layout()->addWidget(m_grid);
        // Lifts the limit set for the screen, which would otherwise still cap the grid inside a
        // larger page.
        m_grid->setMaximumSize(4096, 4096);
        m_grid->show();
    }
}

bool CDisplayWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Escape is handled but not swallowed: the event goes on to the base class and then to the
    // grid. Without the m_fullScreen test, Escape in the normal page would also reset the mode.
    if (watched == m_grid && event->type() == QEvent::KeyPress && m_fullScreen
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        onShowFullScreen(false);
        emit setWndModeNum();
    }
    // A window manager's close of the full-screen grid leaves full screen: the grid goes back
    // into the page instead of closing (which would leave the video area empty).
    if (watched == m_grid && event->type() == QEvent::Close && m_fullScreen) {
        event->ignore();
        onShowFullScreen(false);
        emit setWndModeNum();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Marks a cell as playing and stores which device and channel it shows. registerWindows calls it
// too, for windows that already had a channel.
void CDisplayWidget::onOpenVideo(int window, long key)
{
    void *handle = handleOf(window);
    if (!handle)
        return;
    m_grid->setWndStatus(handle, 1);
    m_grid->resetWnd(handle);
    m_grid->setWndMessage(handle, QString());
    m_grid->setWndKey(handle, WndChannelKey(key));
}

void CDisplayWidget::onCloseVideo(int window)
{
    void *handle = handleOf(window);
    if (!handle)
        return;
    m_grid->setWndStatus(handle, 0);
    m_grid->repaintWnd(handle);
    m_grid->setWndText(handle, QString());
    m_grid->resetWnd(handle);
    m_grid->setWndKey(handle, 0);
    m_grid->setWndSound(handle, false);
    m_grid->setColors(64, 64, 64, 64);
}

// The button's check is set from the logic's answer on each path that may have left it wrong,
// because the click alone doesn't mean that recording started or stopped.
void CDisplayWidget::recordClicked(int window, void *handle)
{
    if (!logic()->getUserPower(UserRight_Record)) {
        m_grid->setWndBtnCheck(handle, BtnRecord, logic()->isRecording(window));
        FancyMessageBox::showToast(tr("No Power!"));
        return;
    }
    RecordSettings settings;
    logic()->getRecordSettings(&settings);
    if (settings.Disks.empty()) {
        const int answer = CMessageBox::question(this, tr("Prompt"), tr("No disk has been set yet, go to set?"),
                                                 tr("Yes"), tr("No"));
        // Answer 0 is the first button, Yes.
        if (answer == 0)
            emit gotoFunctionWidget(8);
        m_grid->setWndBtnCheck(handle, BtnRecord, false);
        return; // nothing to record on
    }
    logic()->switchRecord(window);
    // Reads the state back after the switch, so a recording that didn't start leaves the button
    // unchecked.
    m_grid->setWndBtnCheck(handle, BtnRecord, logic()->isRecording(window));
}

void CDisplayWidget::onVideoOpration(void *handle, Btn_Type_EX button)
{
    const int window = windowOf(handle);
    if (window < 0)
        return;
    switch (button) {
    case BtnStop:
        emit stopVideo(window);
        break;
    case BtnRecord:
        recordClicked(window, handle);
        break;
    case BtnCapture:
        logic()->captureByWnd(window, 0, nullptr);
        break;
    case BtnAudio:
        logic()->switchSound(window);
        m_grid->setWndBtnCheck(handle, BtnAudio, m_grid->wndSound(handle));
        break;
    }
}

// The colour controls belong to the whole grid, so their values apply to the active window; with
// no active window nothing is sent.
void CDisplayWidget::onColorChanged(int brightness, int contrast, int saturation, int hue)
{
    const int window = windowOf(m_grid->getActiveWnd());
    if (window < 0)
        return;
    ColorInfo colour{uint32_t(brightness), uint32_t(contrast), uint32_t(saturation), uint32_t(hue)};
    logic()->setColorInfo(window, &colour);
}

void CDisplayWidget::onActiveWnd(int index)
{
    // 64 is the middle setting used throughout this class. It stays in place for a window whose
    // colours the logic doesn't fill in.
    ColorInfo colour{64, 64, 64, 64};
    logic()->getColorInfo(m_base + index, &colour);
    m_grid->setColors(int(colour.Brightness), int(colour.Contrast), int(colour.Saturation), int(colour.Hue));
    setWindowButtonChecked(index, logic()->isRecording(m_base + index));
    m_grid->SetActiveWnd(index);
}

// The previous window's sound is closed before the current one's is opened. Each call is made only
// if that cell's sound flag is on.
void CDisplayWidget::onSoundWndChanged(void *previous, void *current)
{
    if (m_grid->wndSound(previous))
        logic()->closeSound(windowOf(previous));
    if (m_grid->wndSound(current))
        logic()->openSound(windowOf(current));
}

// Builds the menu for the cell under the cursor. Each action carries a number that onMenuTriggered
// switches on: 0 close, 1 close all, 2 digital zoom, 3 audio. A new action needs a new number in
// both places.
void CDisplayWidget::onMouseRightClicked(void *handle)
{
    CVideoWidget *cell = m_grid->cellOf(handle);
    if (!cell)
        return;
    QMenu menu(this);
    if (m_kind == 0)
        menu.addAction(tr("Close All Video"))->setData(1);
    if (cell->isPlaying()) {
        menu.addAction(tr("Close Video"))->setData(0);
        QAction *zoom = menu.addAction(tr("Digital Zoom"));
        zoom->setData(2);
        zoom->setCheckable(true);
        zoom->setChecked(cell->isRegionMode());
        if (m_base == PageWindowBase::Playback) {
            QAction *audio = menu.addAction(tr("Audio"));
            audio->setData(3);
            audio->setCheckable(true);
            audio->setChecked(cell->soundOn());
        }
    }
    connect(&menu, &QMenu::triggered, this, &CDisplayWidget::onMenuTriggered);
    // exec blocks until the menu closes, so the menu can live on the stack and onMenuTriggered
    // runs before this returns.
    menu.exec(QCursor::pos());
}

void CDisplayWidget::onMenuTriggered(QAction *action)
{
    void *active = m_grid->getActiveWnd();
    CVideoWidget *cell = m_grid->cellOf(active);
    const int window = windowOf(active);
    switch (action->data().toInt()) {
    case 1:
        // Goes by the cells made, not the cells shown, so videos in cells hidden by a smaller mode
        // stop too.
        for (int i = 0; i < m_grid->cellsMade(); ++i)
            logic()->stopPreviewByWnd(m_base + i);
        m_grid->hidePanels();
        break;
    case 0:
        emit stop();
        break;
    case 2:
        if (!cell)
            break;
        // Qt toggles a checkable action before it reports it, so isChecked is already the state
        // the user asked for.
        if (action->isChecked()) {
            m_grid->setWndMouseMode(active, 2);
        } else {
            m_grid->setWndMouseMode(active, 0);
            logic()->displayRegion(window, 0, 0, 0, 0, 0, 0, false);
            // Forgetting the stored region makes the next zoom start from the whole picture again.
            cell->setZoomRect(QRect());
        }
        break;
    case 3:
        if (!cell)
            break;
        cell->setSoundOn(action->isChecked());
        if (action->isChecked())
            logic()->openSound(window);
        else
            logic()->closeSound(window);
        break;
    default:
        break;
    }
}

void CDisplayWidget::slot_RectanglePoint(void *handle, QPoint a, QPoint b)
{
    // The frame draws the band over its own picture; the cell owns all its overlays.
    CVideoWidget *cell = m_grid->cellOf(handle);
    if (!cell)
        return;
    // Equal points mean there is no rectangle, and the null rectangle removes the band.
    cell->videoFrame()->setBand(a == b ? QRect() : QRect(a, b));
}

// Scales a dragged rectangle from frame pixels to picture space. On an 800 x 600 frame with no
// zoom, (200, 150) to (400, 300) gives (2048, 2048) to (4096, 4096). Dragging (0, 0) to (400, 300)
// inside that region gives (2048, 2048) to (3075, 3075), since 2049 * 401 / 800 is 1027.
QRect CDisplayWidget::zoomRegion(const QRect &current, QPoint a, QPoint b, int sw, int sh)
{
    if (sw <= 0 || sh <= 0)
        return QRect(QPoint(0, 0), QPoint(kZoomSpace, kZoomSpace));
    // A drag may run in any direction, so the corners are sorted first.
    const QRect r(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
    int left, top, right, bottom;
    if (current.width() > 0 && current.height() > 0) {
        // Widths and heights as right - left + 1, so a zoom inside a zoom narrows it.
        left = current.left() + r.left() * current.width() / sw;
        right = left + current.width() * r.width() / sw;
        top = current.top() + r.top() * current.height() / sh;
        bottom = top + current.height() * r.height() / sh;
    } else {
        left = r.left() * kZoomSpace / sw;
        right = r.right() * kZoomSpace / sw;
        top = r.top() * kZoomSpace / sh;
        bottom = r.bottom() * kZoomSpace / sh;
    }
    // A region with no extent falls back to the whole picture. With no zoom in force, a click
    // without a drag ends here because left equals right.
    if (left >= right || top >= bottom)
        return QRect(QPoint(0, 0), QPoint(kZoomSpace, kZoomSpace));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void CDisplayWidget::slot_SelectRegion(void *handle, QPoint a, QPoint b, int width, int height)
{
    CVideoWidget *cell = m_grid->cellOf(handle);
    if (!cell)
        return;
    const int window = windowOf(handle);
    CVideoFrame *frame = cell->videoFrame();
    // The region is measured against the frame's present size and nested in the cell's stored
    // region, so zooming again refines what is on screen.
    const QRect region = zoomRegion(cell->zoomRect(), a, b, frame->width(), frame->height());
    if (logic()->displayRegion(window, region.left(), region.top(), region.right(), region.bottom(), width, height,
                               true)
        < 0)
        return;
    // Stored only after the logic accepted the region; a refused zoom leaves the next one based on
    // the region still in force.
    cell->setZoomRect(region);
}

void CDisplayWidget::slot_PtzClicked()
{
    if (logic()->getUserPower(UserRight_PTZ))
        emit showPtzWidget(true);
    else
        FancyMessageBox::showToast(tr("No Power!"));
}

void CDisplayWidget::OnChangeFishMode(void *handle, int mode)
{
    emit changeFishMode(windowOf(handle), mode);
}

void CDisplayWidget::onSetRender(int window, bool on)
{
    logic()->setPlayRenderStatus(window, -1, on);
}

void CDisplayWidget::onDoubleClickChangedStreamType(void *handle, int mode)
{
    const int window = windowOf(handle);
    if (window < 0)
        return;
    // A maximised cell asks for stream 0, and a cell back in the grid asks for stream 1.
    const int stream = mode == CVideoWindow::Maximised ? 0 : 1;
    long device = 0;
    int channel = 0;
    if (logic()->getWndChannelInfo(window, &device, &channel) > 0) {
        qCDebug(lcLvLive) << "nWndNo" << window << "lDeviceID" << device << "nChannel" << channel;
        emit changeStream(device, channel, stream, 1);
    }
}

void CDisplayWidget::activeNext(bool)
{
    m_grid->ActiveNext();
}
bool CDisplayWidget::isActiveWndPlaying() const
{
    return m_grid->isActiveWndPlaying();
}
bool CDisplayWidget::isChannelShown(long device, int channel) const
{
    return m_grid->isChannelShown(device, channel);
}
WndChannelKey CDisplayWidget::windowKey(int index) const
{
    return m_grid->wndKey(m_grid->getWndByIndex(index));
}

// Takes the index within the page, not the global window number; callers subtract m_base first.
void CDisplayWidget::setWindowButtonChecked(int index, bool checked)
{
    m_grid->setWndBtnCheck(m_grid->getWndByIndex(index), BtnRecord, checked);
}

void CDisplayWidget::showFishEyeTools(int window, bool enabled, int kind)
{
    if (inArea(window))
        m_grid->showFishEyeTools(m_grid->getWndByIndex(window - m_base), enabled, kind);
}
