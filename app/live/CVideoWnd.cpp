/*
 * Makes cells on demand, hands them to a single CVideoWindow page and keeps track of the active
 * one. initWindows has to run first: it fixes the cell kind and the limit, puts the page on the
 * stack and makes the first cell. From then on SetShowWndNum adds cells as needed and lays the
 * page out again. Each cell is filed in m_cells by handle, so calls taking a handle look it up
 * there, while m_placed keeps the page order behind the indices. Cells stay in both when the shown
 * count drops, ready for reuse.
 */
#include "CVideoWnd.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "live/CColorControlWidget.h"
#include "live/CMonitorWidget.h"
#include "live/CPlayViewWidget.h"
#include "live/CPtzCtrlPanel.h"
#include "live/CTourViewWidget.h"
#include "live/CVideoWindow.h"
#include "widgets/CSkin.h"

CVideoWnd::CVideoWnd(QWidget *parent)
    : QFrame(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setObjectName(QStringLiteral("CVideoWnd"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack);
    m_page = new CVideoWindow(m_stack);
    CSkin::load();
}

void CVideoWnd::initWindows(int kind, int maximum, int translucency)
{
    m_kind = kind;
    m_maximum = maximum;
    m_translucency = translucency;
    m_stack->addWidget(m_page);
    // This makes the first cell, whose class and translucency come from the members set above, so
    // those must be stored before it.
    SetShowWndNum(1);
    createPanels();
}

void CVideoWnd::setTitleHidden(bool hidden)
{
    // Remembered as well as applied, because createCell passes it on to cells made later.
    m_titleHidden = hidden;
    for (CVideoWidget *cell : std::as_const(m_cells))
        cell->setTitleLabelHidden(hidden);
}

void CVideoWnd::setKeepProportion(bool keep)
{
    if (m_keep == keep)
        return;
    m_keep = keep;
    for (CVideoWidget *cell : std::as_const(m_cells))
        cell->setKeepProportion(keep);
}

bool CVideoWnd::isActiveWndPlaying() const
{
    CVideoWidget *cell = cellOf(m_active);
    return cell && cell->isPlaying();
}

void *CVideoWnd::getWndByIndex(int index) const
{
    // The index counts placed cells, including those now hidden: after going from 9 cells to 4,
    // index 7 still yields a handle.
    if (index < 0 || index >= m_made || index >= m_placed.size())
        return nullptr;
    return m_placed[index]->handle();
}

int CVideoWnd::getWndIndex(void *handle) const
{
    CVideoWidget *cell = cellOf(handle);
    // An unknown handle, null included, gives -1.
    return cell ? int(m_placed.indexOf(cell)) : -1;
}

WndChannelKey CVideoWnd::wndKey(void *handle) const
{
    CVideoWidget *cell = cellOf(handle);
    // An unknown handle gives the same 0 as a cell without a channel, so callers can't tell the
    // two apart.
    return cell ? cell->channelKey() : 0;
}

bool CVideoWnd::wndSound(void *handle) const
{
    CVideoWidget *cell = cellOf(handle);
    return cell && cell->soundOn();
}

bool CVideoWnd::isChannelShown(long device, int channel) const
{
    // Only cells of the current layout count. While one cell is maximised the others still count,
    // because m_shown keeps its value.
    const int shown = qMin(m_shown, int(m_placed.size()));
    for (int i = 0; i < shown; ++i) {
        const CVideoWidget *cell = m_placed[i];
        const WndChannelKey key = cell->channelKey();
        // Key 0 is ruled out before the key is split into device and channel, so an unassigned
        // cell can't match.
        if (cell->isPlaying() && key != 0 && wndKeyDevice(key) == device && wndKeyChannel(key) == channel)
            return true;
    }
    return false;
}

int CVideoWnd::pageCellCount(int page) const
{
    return page == 0 ? m_page->shownCount() : 0;
}

// Declares cell in the calling function and returns silently for an unknown handle, so it fits
// only void functions and can be used once in each.
#define WITH_CELL(handle)                                                                                              \
    CVideoWidget *cell = cellOf(handle);                                                                               \
    if (!cell)                                                                                                         \
        return;

void CVideoWnd::setWndStatus(void *handle, int status)
{
    WITH_CELL(handle) cell->setWndStatus(status);
}
void CVideoWnd::resetWnd(void *handle)
{
    WITH_CELL(handle) cell->resetWnd();
}
void CVideoWnd::repaintWnd(void *handle)
{
    WITH_CELL(handle) cell->repaintSurface();
}
void CVideoWnd::setWndKey(void *handle, WndChannelKey key)
{
    WITH_CELL(handle) cell->setChannelKey(key);
}
void CVideoWnd::setWndText(void *handle, const QString &text)
{
    WITH_CELL(handle) cell->setTitleText(text);
}
void CVideoWnd::setWndMessage(void *handle, const QString &text)
{
    WITH_CELL(handle) cell->showWndMessage(WndMesCenter, 0, text);
}
void CVideoWnd::setWndSound(void *handle, bool on)
{
    // Changes the flag alone; soundWndChanged is emitted by activate, not here.
    WITH_CELL(handle) cell->setSoundOn(on);
}
void CVideoWnd::setWndMouseMode(void *handle, int mode)
{
    WITH_CELL(handle) cell->setMouseMode(mode);
}
void CVideoWnd::showFishEyeTools(void *handle, bool enabled, int kind)
{
    WITH_CELL(handle) cell->showFishEyeTools(enabled, kind);
}

// Only the record and audio buttons can be set from outside; any other button is ignored.
void CVideoWnd::setWndBtnCheck(void *handle, Btn_Type_EX button, bool checked)
{
    WITH_CELL(handle)
    if (button == BtnRecord || button == BtnAudio)
        cell->setButtonChecked(button, checked);
}

#undef WITH_CELL

// Picks the cell class by m_kind and gives the new cell the settings made so far. The cell ends up
// in m_cells and m_free but not yet on the page; SetShowWndNum moves it there.
CVideoWidget *CVideoWnd::createCell()
{
    CVideoWidget *cell = nullptr;
    switch (m_kind) {
    case 2:
    case 3:
        cell = new CPlayViewWidget(this, m_made, m_translucency, m_kind);
        break;
    case 5:
        cell = new CTourViewWidget(this, m_made);
        break;
    default: {
        // Kept as a CMonitorWidget pointer until its own signals are connected, since the base
        // class doesn't declare them.
        auto *monitor = new CMonitorWidget(this, m_made, m_translucency);
        connect(monitor, &CMonitorWidget::sig_onPtzClicked, this, &CVideoWnd::sig_onPtzClicked);
        // Every monitor cell listens, so one emission of showPtzWidget reaches them all.
        connect(this, &CVideoWnd::showPtzWidget, monitor, &CMonitorWidget::onShowPtzWidget);
        connect(monitor, &CMonitorWidget::sig_onSetRender, this, &CVideoWnd::sig_onSetRender);
        cell = monitor;
        break;
    }
    }
    connect(cell, &CVideoWidget::sig_ChangeProtortion, this, &CVideoWnd::slot_OnChangeProtortion);
    connect(cell, &CVideoWidget::sig_ChangeFishMode, this, &CVideoWnd::slot_OnChangeFishMode);
    cell->setKeepProportion(m_keep);
    cell->setTitleLabelHidden(m_titleHidden);
    // Surfaces accept drops only if a filter was set before the cell was made.
    if (m_cellFilter) {
        cell->setSurfaceAcceptDrops(true);
        cell->installSurfaceEventFilter(m_cellFilter);
    }
    m_cells.insert(cell->handle(), cell);
    m_free.append(cell);
    // m_made was the index of the cell just built, so it moves on only after construction.
    ++m_made;
    return cell;
}

void CVideoWnd::SetShowWndNum(int n)
{
    if (n < 0 || n > 64)
        return;
    // Measured against the cells already on the page, not those shown. With 4 placed and n = 9,
    // need is 5 and total 9, so five cells are made and placed. Going back to 4 gives -5: nothing
    // is made, and the surplus cells are merely hidden.
    int need = n - m_page->cellCount();
    if (need > 0) {
        const int total = int(m_placed.size()) + need;
        // Leaves before anything has changed, so a request over the limit keeps the current
        // layout.
        if (total > m_maximum)
            return;
        while (m_made < total)
            createCell();
        while (need > 0 && !m_free.isEmpty()) {
            // Taking the oldest first keeps the page order equal to the order of creation.
            CVideoWidget *cell = m_free.takeFirst();
            m_placed.append(cell);
            m_page->addCell(cell);
            --need;
        }
    }
    m_shown = n;
    // The count must reach the page before updateLayout, which places cells according to it.
    m_page->SetShowWndNum(n);
    m_page->updateLayout();
}

// Callers must have checked the handle, because the cell is used here without a null test.
// SetActiveWnd and slot_setActiveWnd do so, and also drop a handle that is already active.
void CVideoWnd::activate(void *handle, bool raise, bool report)
{
    CVideoWidget *cell = cellOf(handle);
    void *previous = m_active;
    // Set before the cells are told, so code reached from OnActive already sees the new active
    // handle.
    m_active = handle;
    cell->OnActive(true, raise);
    if (CVideoWidget *old = cellOf(previous))
        old->OnActive(false, false);
    if (report) {
        emit sig_activeWnd(handle);
        emit activeWnd(cell->index());
    }
    // Emitted even when report is false, so the owner can move the sound on silent changes too. On
    // the first activation previous is null.
    emit soundWndChanged(previous, handle);
}

void CVideoWnd::slot_setActiveWnd(void *handle)
{
    if (handle == m_active || !cellOf(handle))
        return;
    activate(handle, true, true);
}

void CVideoWnd::SetActiveWnd(void *handle, bool report)
{
    if (handle == m_active || !cellOf(handle))
        return;
    // Unlike slot_setActiveWnd, this passes raise as false and lets the caller decide whether the
    // change is reported.
    activate(handle, false, report);
}

void CVideoWnd::SetActiveWnd(int index)
{
    if (void *handle = getWndByIndex(index))
        SetActiveWnd(handle, false);
}

void CVideoWnd::ActiveNext()
{
    if (m_page->mode() == CVideoWindow::Maximised || m_cells.isEmpty())
        return;
    CVideoWidget *cell = cellOf(m_active);
    if (!cell)
        cell = m_cells.first();
    const int index = int(m_placed.indexOf(cell));
    // With 4 cells shown, index 3 wraps to 0, and so does an active cell that is now hidden, such
    // as index 7.
    const int next = index + 1 < m_shown ? index + 1 : 0;
    if (void *handle = getWndByIndex(next))
        SetActiveWnd(handle, true);
}

void CVideoWnd::slot_OnWndBtnClicked(void *handle, Btn_Type_EX button)
{
    if (button == BtnAudio)
        if (CVideoWidget *cell = cellOf(handle))
            cell->setSoundOn(!cell->soundOn());
    emit wndBtnClicked(handle, button);
}

void CVideoWnd::slot_OnWndBtnClicked(Btn_Type_EX button)
{
    // No handle comes with this press, so it counts for the active cell; the handle is null when
    // there is none.
    emit wndBtnClicked(m_active, button);
}

void CVideoWnd::slot_OnRightMouseClick(void *handle)
{
    emit sig_OnRightMouseClick(handle);
}

bool CVideoWnd::autoStreamOn() const
{
    // exists() is asked first so that Instance() is called only when the object is there. An empty
    // folder reads as automatic streams off.
    const QString folder = CGlobalLogic::exists() ? CGlobalLogic::Instance()->loginedUserFolder() : QString();
    if (folder.isEmpty())
        return false;
    return CMainIni::getAutoStream(folder + QStringLiteral("/config.ini"));
}

void CVideoWnd::slot_dbWndClick(void *handle)
{
    if (!cellOf(handle))
        return;
    // The page switches first, so the signal below carries the new mode: 2 after maximising, 0
    // after restoring. A page with one cell stays at 1.
    m_page->changeShowMode(handle);
    if (autoStreamOn())
        emit sig_DoubleClickChangedStreamType(handle, m_page->mode());
}

void CVideoWnd::slot_SliderMoved(int value)
{
    emit sig_SliderMoved(m_active, value);
}

void CVideoWnd::slot_OnChangeProtortion(void *handle, int choice)
{
    CVideoWidget *cell = cellOf(handle);
    if (!cell)
        return;
    // Choice 1 takes the ratio from the stream; 0, 2 and 3 first stop following it and then set a
    // fixed value. Other choices change nothing.
    switch (choice) {
    case 0:
        cell->setFollowSourceRatio(false);
        cell->setAspectRatio(0);
        break;
    case 1:
        cell->setFollowSourceRatio(true);
        break;
    case 2:
        cell->setFollowSourceRatio(false);
        cell->setAspectRatio(4.0 / 3.0);
        break;
    case 3:
        cell->setFollowSourceRatio(false);
        cell->setAspectRatio(16.0 / 9.0);
        break;
    default:
        break;
    }
}

void CVideoWnd::slot_OnChangeFishMode(void *handle, int mode)
{
    emit sig_ChangeFishMode(handle, mode);
}

void CVideoWnd::onRealResolutionChanged(int index, int width, int height)
{
    // Guards the division below. The casts there matter as well: 1920 by 1080 gives about 1.78,
    // where integers would give 1.
    if (height == 0)
        return;
    if (CVideoWidget *cell = cellAt(index))
        cell->setSourceRatio(double(width) / double(height));
}

void CVideoWnd::createPanels()
{
    // Both panels are children of the grid and are deleted with it; their signals are passed
    // straight on as the grid's own.
    m_ptz = new CPtzCtrlPanel(this);
    m_color = new CColorControlWidget(this);
    connect(m_color, &CColorControlWidget::colorChanged, this, &CVideoWnd::colorChanged);
    connect(m_color, &CColorControlWidget::defaultColor, this, &CVideoWnd::defaultColor);
    connect(m_ptz, &CPtzCtrlPanel::ptzContral, this, &CVideoWnd::ptzContral);
    connect(m_ptz, &CPtzCtrlPanel::cruiseControl, this, &CVideoWnd::cruiseControl);
}

void CVideoWnd::setColors(int brightness, int contrast, int saturation, int hue)
{
    if (m_color)
        m_color->setColors(brightness, contrast, saturation, hue);
}

// The panels' buttons show their panel and bring it to the front; only the operator closes it.
void CVideoWnd::slot_ColorBtnClicked()
{
    showPanel(m_color);
}

void CVideoWnd::slot_PtzBtnClicked()
{
    // showPtzWidget reaches every live cell and each of them answers with this request: one
    // press shows the panel once, through the answer of the active cell (the one pressed).
    if (auto *cell = qobject_cast<CVideoWidget *>(sender()); cell && cell->handle() != m_active)
        return;
    // Also reached when the sender is not a cell or the slot is called directly: the cast then
    // gives null and the test above lets it through.
    showPanel(m_ptz);
}

void CVideoWnd::showPanel(QWidget *panel)
{
    // The panels don't exist until initWindows has run.
    if (!panel)
        return;
    panel->show();
    panel->raise();
}

void CVideoWnd::hidePanels()
{
    // The casts give both pointers one type, which the braced list needs.
    for (QWidget *panel : {static_cast<QWidget *>(m_ptz), static_cast<QWidget *>(m_color)})
        if (panel)
            panel->hide();
}

void CVideoWnd::hideEvent(QHideEvent *event)
{
    // The panels are windows of their own: they go with the grid they control, not over
    // every other page.
    hidePanels();
    QWidget::hideEvent(event);
}
