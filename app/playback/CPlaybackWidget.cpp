/*
 * Builds the recording playback page and turns its user actions into facade calls. Cells and
 * record rows count from 0, while m_current and the facade count windows from kWindowBase, so row
 * 3 is window 259. Requests run from a search form, a record view or the button panel through a
 * slot here to the facade or to m_view. Reports come back from the facade to the display, the
 * record views, the panel and the slider. The slots share two pieces of state: m_view, the record
 * view that gets the button commands, and m_current, the window they act on.
 */
#include "playback/CPlaybackWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMouseEvent>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "core/CGlobalLogic.h"
#include "live/CDisplayWidget.h"
#include "live/LiveTypes.h"
#include "playback/CPlaybackRecordList.h"
#include "playback/CPlaybackRecordTime.h"
#include "playback/CPlaybackSearchDevice.h"
#include "playback/CPlaybackSearchLocal.h"
#include "playback/CPlaybackToolBtnPanel.h"
#include "playback/PlaybackPageRules.h"
#include "widgets/CFileDialog.h"
#include "widgets/CSkin.h"
#include "widgets/CTabWidget.h"
#include "widgets/FancyMessageBox.h"

namespace {
CGlobalLogic *logic()
{
    return CGlobalLogic::Instance();
}

QToolButton *toggleButton(QWidget *parent, const QString &off, const QString &on, QSize iconSize)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("ToggleButton"));
    button->setToolTip(CPlaybackWidget::tr("Toggle"));
    button->setCheckable(true);
    QIcon icon;
    icon.addFile(CSkin::picture(off), {}, QIcon::Normal, QIcon::Off);
    icon.addFile(CSkin::picture(on), {}, QIcon::Normal, QIcon::On);
    button->setIcon(icon);
    button->setIconSize(iconSize);
    return button;
}
} // namespace

CPlaybackWidget::FilePicker CPlaybackWidget::s_picker = nullptr;

// buildLayout has to run first: connectLibrary connects facade signals to the display and to both
// record views, and those pointers are null until the layout has made them.
CPlaybackWidget::CPlaybackWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_CPlaybackWidget"));
    buildLayout();
    connectLibrary();
}

void CPlaybackWidget::buildLayout()
{
    m_tabs = new CTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabSearchRecord"));
    m_tabs->getTabBar()->setUsesScrollButtons(false);
    m_searchDevice = new CPlaybackSearchDevice(m_tabs);
    m_searchLocal = new CPlaybackSearchLocal(m_tabs);
    m_tabs->addTab(m_searchDevice, tr("Device"));
    m_tabs->addTab(m_searchLocal, tr("Local"));
    m_tabs->setFixedWidth(220);
    m_tabs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    // The display and both record views are given the same kWindowBase, so that cell 0, row 0 and
    // window 256 mean the same place. Changing the base for one of them alone would send commands
    // to the wrong window.
    m_display = new CDisplayWidget(this, 2, kWindowBase, 64);
    m_display->setWindowMode(4);
    m_display->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_display->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));

    m_slider = new QSlider(Qt::Horizontal, this);
    // This is the scale of playback positions: onPlayTimeChanged writes reported positions
    // straight into the slider and onSeek clamps to the same 0 to 1000, so the three have to
    // change together.
    m_slider->setRange(0, 1000);
    // Seeking hangs on the mouse release seen by eventFilter, not on valueChanged. The slider can
    // therefore follow the playback through setValue without each progress report causing a seek.
    m_slider->installEventFilter(this);

    m_controlPanel = new CPlaybackToolBtnPanel(this);
    m_controlPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_controlPanel->setFixedHeight(52);

    m_recordToggle = toggleButton(this, QStringLiteral("/icons/PanelFoldDown.png"),
                                  QStringLiteral("/icons/PanelFoldUp.png"), QSize(192, 9));
    m_recordToggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_recordToggle->setFixedHeight(9);
    m_searchToggle = toggleButton(this, QStringLiteral("/icons/PanelFoldLeft.png"),
                                  QStringLiteral("/icons/PanelFoldRight.png"), QSize(9, 192));
    m_searchToggle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_searchToggle->setFixedWidth(9);

    m_recordList = new CPlaybackRecordList(kWindowBase, this);
    m_recordTime = new CPlaybackRecordTime(kWindowBase, this);
    // The casts give the braced list one element type, which the loop needs. Both views start
    // hidden to match the unchecked m_recordToggle; otherwise button and panel would disagree
    // until the first click.
    for (QWidget *view : {static_cast<QWidget *>(m_recordList), static_cast<QWidget *>(m_recordTime)}) {
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        view->setFixedHeight(100);
        view->hide();
    }
    m_view = m_recordList;

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(0);
    layout->addWidget(m_display, 0, 0);
    layout->addWidget(m_slider, 1, 0);
    layout->addWidget(m_controlPanel, 2, 0);
    layout->addWidget(m_recordToggle, 3, 0);
    layout->addWidget(m_recordList, 4, 0);
    layout->addWidget(m_recordTime, 5, 0);
    layout->addWidget(m_searchToggle, 0, 1, 4, 1);
    layout->addWidget(m_tabs, 0, 2, 6, 1);

    // The two toggles read their checked state in opposite ways: a checked m_searchToggle hides
    // the search tabs, while a checked m_recordToggle shows the record view.
    connect(m_searchToggle, &QToolButton::toggled, m_tabs, &QWidget::setHidden);
    connect(m_recordToggle, &QToolButton::toggled, this, &CPlaybackWidget::onToggleRecordPannel);
    // Slots run in the order of their connection, so m_current is already the new window when
    // m_recordTime hears of the change.
    connect(m_display, &CDisplayWidget::activeWnd, this, &CPlaybackWidget::onActiveWnd);
    connect(m_display, &CDisplayWidget::activeWnd, m_recordTime, &CPlaybackRecordTime::onChangeCurrentItem);
    connect(m_display, &CDisplayWidget::stop, this, &CPlaybackWidget::onStopBtnClicked);
    connect(this, &CPlaybackWidget::preSearchRecord, m_recordTime, &CPlaybackRecordTime::onClearRecordList);
    connect(this, &CPlaybackWidget::preSearchRecord, m_recordList, &CPlaybackRecordList::onClearRecordList);
    connect(m_recordList, &CPlaybackRecordList::playAlarmRecord, this, &CPlaybackWidget::onPlaybackAlarmRecord);
    connect(m_recordList, &CPlaybackRecordList::playRecords, this, &CPlaybackWidget::onPlaybackRecordsByFile);
    connect(m_tabs, &QTabWidget::currentChanged, m_recordList, &CPlaybackRecordList::onGetRecordSource);
    connect(m_recordTime, &CPlaybackRecordTime::playRecords, this, &CPlaybackWidget::onPlaybackRecordsByTime);
    connect(m_recordTime, &CPlaybackRecordTime::currentItemChanged, this, &CPlaybackWidget::onActiveWnd);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CPlaybackWidget::onToggleSearchPannelSource);
    connect(this, &CPlaybackWidget::emitclosePlayWnd, m_display, &CDisplayWidget::onCloseVideo);
    connectSearchForms();
    connectControlPanel();
}

void CPlaybackWidget::connectSearchForms()
{
    for (CPlaybackSearchForm *form :
         {static_cast<CPlaybackSearchForm *>(m_searchDevice), static_cast<CPlaybackSearchForm *>(m_searchLocal)}) {
        // The form's signal does not clear the views itself. It goes through
        // onSearchRecord_CloseAllPlayBack, which first stops the windows and then emits the page's
        // own signal of the same name, to which both views are connected.
        connect(form, &CPlaybackSearchForm::preSearchRecord, this, &CPlaybackWidget::onSearchRecord_CloseAllPlayBack);
        connect(form, &CPlaybackSearchForm::noticeHasSelectedChannels, m_recordToggle, &QToolButton::setChecked);
        connect(m_controlPanel, &CPlaybackToolBtnPanel::emitChangeRecordPanelType, form,
                &CPlaybackSearchForm::onChangeRecordPannelType);
    }
    // Asked and answered on the GUI thread: the form learns at once whether a download runs.
    connect(m_searchDevice, &CPlaybackSearchDevice::isDownloading, m_recordList, &CPlaybackRecordList::onIsDownloading,
            Qt::DirectConnection);
    connect(m_searchDevice, &CPlaybackSearchDevice::recordTypeSearch, m_recordList,
            &CPlaybackRecordList::onRecordTypeSearch);
    connect(m_searchDevice, &CPlaybackSearchDevice::recordTypeSearch, m_recordTime,
            &CPlaybackRecordTime::onRecordTypeSearch);
    connect(m_searchLocal, &CPlaybackSearchLocal::queryRecord, this, &CPlaybackWidget::onQueryLocalRecord);
    connect(m_searchDevice, &CPlaybackSearchDevice::queryRecord, this, &CPlaybackWidget::onQueryDeviceRecord);
}

// The panel's look is driven from three sides: the page, the record list and the facade. In the
// other direction the playback buttons come to slots of the page, which add the current window or
// row, while window mode and full screen go straight to the display because they need no window
// number from here.
void CPlaybackWidget::connectControlPanel()
{
    CPlaybackToolBtnPanel *panel = m_controlPanel;
    connect(m_display, &CDisplayWidget::setWndModeNum, panel, &CPlaybackToolBtnPanel::onSetWndModeNum);
    connect(this, &CPlaybackWidget::playbackSlowedSpeed, panel, &CPlaybackToolBtnPanel::onSlowedSpeed);
    connect(this, &CPlaybackWidget::playbackFastedSpeed, panel, &CPlaybackToolBtnPanel::onFastedSpeed);
    connect(this, &CPlaybackWidget::emitChangedStopedStyle, panel, &CPlaybackToolBtnPanel::emitChangedStopedStyle);
    connect(this, &CPlaybackWidget::emitChangedPausedStyle, panel, &CPlaybackToolBtnPanel::emitChangedPausedStyle);
    connect(m_recordList, &CPlaybackRecordList::playbackStoped, panel, &CPlaybackToolBtnPanel::emitChangedStopedStyle);
    connect(m_recordList, &CPlaybackRecordList::playbackPaused, panel, &CPlaybackToolBtnPanel::emitChangedPausedStyle);
    CGlobalLogic *facade = logic();
    connect(facade, &CGlobalLogic::playbackSlowedSpeed, panel, &CPlaybackToolBtnPanel::onSlowedSpeed);
    connect(facade, &CGlobalLogic::playbackFastedSpeed, panel, &CPlaybackToolBtnPanel::onFastedSpeed);
    connect(facade, &CGlobalLogic::emitChangedStopedStyle, panel, &CPlaybackToolBtnPanel::emitChangedStopedStyle);
    connect(facade, &CGlobalLogic::emitChangedPausedStyle, panel, &CPlaybackToolBtnPanel::emitChangedPausedStyle);
    connect(panel, &CPlaybackToolBtnPanel::playOrPause, this, &CPlaybackWidget::onPlayOrPause);
    connect(panel, &CPlaybackToolBtnPanel::stop, this, &CPlaybackWidget::onStopBtnClicked);
    connect(panel, &CPlaybackToolBtnPanel::nextFrame, this, &CPlaybackWidget::onNextFrame);
    connect(panel, &CPlaybackToolBtnPanel::preFrame, this, &CPlaybackWidget::onPreFrame);
    connect(panel, &CPlaybackToolBtnPanel::slow, this, &CPlaybackWidget::onSlowBtnClicked);
    connect(panel, &CPlaybackToolBtnPanel::fast, this, &CPlaybackWidget::onFastBtnClicked);
    connect(panel, &CPlaybackToolBtnPanel::emitChangeRecordPanelType, this, &CPlaybackWidget::onToggleRecordPanelType);
    connect(panel, &CPlaybackToolBtnPanel::changeWindowMode, m_display, &CDisplayWidget::changeWindowMode);
    connect(panel, &CPlaybackToolBtnPanel::changeSynPlayState, m_recordTime,
            &CPlaybackRecordTime::onSynPlayStateChanged);
    connect(panel, &CPlaybackToolBtnPanel::emitMaximizeWindow, m_display, &CDisplayWidget::onShowFullScreen);
}

// Search results go to both record views, whichever is shown, so switching between list and time
// bars needs no new search. Open and close answers reach the display directly; progress and stop
// reports pass through the page, which turns window numbers into rows or chooses between opening
// and closing.
void CPlaybackWidget::connectLibrary()
{
    CGlobalLogic *facade = logic();
    connect(facade, &CGlobalLogic::recordSearched, m_recordList, &CPlaybackRecordList::onRecordSearched);
    connect(facade, &CGlobalLogic::recordSearched, m_recordTime, &CPlaybackRecordTime::onRecordSearched);
    connect(facade, &CGlobalLogic::playbackStoped, this, &CPlaybackWidget::onStoped);
    connect(facade, &CGlobalLogic::playbackTimePos, this, &CPlaybackWidget::onPlayTimeChanged);
    connect(facade, &CGlobalLogic::openPlaybackRsp, m_display, &CDisplayWidget::onOpenVideo);
    connect(facade, &CGlobalLogic::closePlayBackRsp, m_display, &CDisplayWidget::onCloseVideo);
    connect(facade, &CGlobalLogic::playbackStartFailed, this, &CPlaybackWidget::onPlaybackStartFailed);
}

// A toast needs all of mode 0, a window from 256 to 319 and an absolute path in text; window 320,
// for example, is ignored. The toast shows the file name without its folder.
void CPlaybackWidget::onPlaybackStartFailed(int window, int mode, int, const QString &text)
{
    // A local recording that the player cannot open comes back with its path.
    if (mode != 0 || window < kWindowBase || window >= kWindowBase + kWindowCount || !QDir::isAbsolutePath(text))
        return;
    FancyMessageBox::showToast(tr("The record file %1 cannot be played").arg(QFileInfo(text).fileName()));
}

// m_current is set first because the queries below ask about it. It cannot fall under kWindowBase:
// index 2 gives window 258, while index -1 would give 255 and is raised to 256.
void CPlaybackWidget::onActiveWnd(int index)
{
    setCurrentWindow(kWindowBase + index);
    // Starting at 0 leaves the slider and the speed display alone if the call does not fill kind
    // in.
    int kind = 0;
    const int state = logic()->getPlayStatus(m_current, &kind);
    if (kind == 3) {
        if (state == 0) {
            m_slider->setValue(0);
        } else if (state == 1) {
            const int speed = logic()->getPlaySpeed(m_current);
            if (speed > 0) {
                emit playbackSlowedSpeed(speed);
                emit playbackFastedSpeed(speed);
            }
        }
    }
    m_display->onActiveWnd(index);
}

void CPlaybackWidget::onStopBtnClicked()
{
    m_view->StopPlayback(m_current);
}

// Serves both directions: with stopped false the display is told to open the cell, under a key
// made from device and channel. window is the global number here, not a cell index.
void CPlaybackWidget::onStoped(bool stopped, long device, int channel, int window)
{
    if (stopped)
        m_display->onCloseVideo(window);
    else
        m_display->onOpenVideo(window, long(makeWndChannelKey(device, channel)));
}

// The status of the current window decides whether a click goes to the view's onPlayOrPause or
// starts a record with onPlayRecord. Both take the row, which is 2 for window 258, while
// StopPlayback and onNextFrame take the window number.
void CPlaybackWidget::onPlayOrPause()
{
    if (PlaybackPageRules::pausesInState(logic()->getPlaybackStatus(m_current))) {
        emit playbackSlowedSpeed(1024);
        emit playbackFastedSpeed(1024);
        m_view->onPlayOrPause(currentRow());
    } else {
        m_view->onPlayRecord(currentRow());
    }
}

void CPlaybackWidget::onNextFrame()
{
    m_view->onNextFrame(m_current);
}

// Stepping back goes straight to the facade, while onNextFrame passes through m_view, so work
// added to a view's frame step is not reached from here.
void CPlaybackWidget::onPreFrame()
{
    logic()->playbackPreFrame(m_current);
}

void CPlaybackWidget::onSlowBtnClicked()
{
    m_view->onPlaybackSlowed(currentRow());
}

void CPlaybackWidget::onFastBtnClicked()
{
    m_view->onPlaybackFasted(currentRow());
}

// A position of -1 marks the end of a playback, not a place in it, and the early return keeps it
// from the slider and the time bars. Any other report moves the time in its own row, row 4 for
// window 260, but the slider follows the current window alone.
void CPlaybackWidget::onPlayTimeChanged(long window, long position, long time)
{
    if (position == -1) {
        emit emitclosePlayWnd(int(window));
        emit emitChangedStopedStyle(true);
        emit emitChangedPausedStyle(true);
        m_slider->setValue(0);
        return;
    }
    m_recordTime->setItemCurrentTime(int(window - kWindowBase), QDateTime::fromSecsSinceEpoch(qint64(time)));
    if (m_slider->isVisible() && window == m_current)
        m_slider->setValue(int(position));
}

// Values outside the scale are clamped, so 1200 seeks to 1000 and -5 to 0.
void CPlaybackWidget::onSeek(int position)
{
    logic()->seekPlayback(m_current, qBound(0, position, 1000));
}

void CPlaybackWidget::onToggleRecordPannel(bool shown)
{
    m_view->setVisible(shown);
}

QString CPlaybackWidget::channelShownMessage(const QList<Zabrel_RecordInfo> &records) const
{
    for (const Zabrel_RecordInfo &record : records) {
        if (record.OnDevice == 0)
            break;
        if (!m_display->isChannelShown(long(record.DeviceID), int(record.Channel)))
            continue;
        // Records count channels from 0 and the screen from 1, so channel 0 is named as 1. The
        // first match is enough, since one channel already shown refuses the whole play.
        return tr("Device %1 channel %2 is playing, close this channel first please")
            .arg(CPlaybackRecordTime::deviceName(long(record.DeviceID)))
            .arg(record.Channel + 1);
    }
    return QString();
}

void CPlaybackWidget::onPlaybackRecordsByFile(QList<Zabrel_RecordInfo> records)
{
    const QString refused = channelShownMessage(records);
    if (!refused.isEmpty()) {
        FancyMessageBox::showToast(refused);
        return;
    }
    // Successive plays fill successive cells, but the cell that plays stays the current one
    // until the next play, so that Pause, Stop and the speed buttons act on the video the
    // operator has just started.
    if (m_display->isActiveWndPlaying())
        m_display->activeNext(true);
    // Read after activeNext, which can make another cell current by way of activeWnd and
    // onActiveWnd. The local copy keeps the playback and the time bar on the same window for the
    // rest of the method.
    const int window = m_current;
    if (logic()->playbackByFile(window, records, QDateTime()) <= 0)
        return;
    // A new playback starts at the beginning of the slider, not where the last one left it.
    m_slider->setValue(0);
    m_recordTime->onPlayRecordsDirect(window - kWindowBase, records);
}

// Unlike a play from the list, an alarm record stays in the current window without moving to the
// next cell, and it passes a start time made from StartTime in seconds since 1970.
void CPlaybackWidget::onPlaybackAlarmRecord(Zabrel_RecordInfo record)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(record.StartTime);
    if (logic()->playbackByFile(m_current, {record}, start) > 0)
        m_recordTime->onPlayRecordsDirect(currentRow(), {record});
}

// The row picks the window, so row 5 plays in window 261 whichever one is current. The request
// comes from m_recordTime itself, which is why onPlayRecordsDirect is not called here.
void CPlaybackWidget::onPlaybackRecordsByTime(int row, QList<Zabrel_RecordInfo> records, QDateTime start)
{
    logic()->playbackByFile(kWindowBase + row, records, start);
}

// localFileRecord fills the record and returns an empty text when it accepts the path; any other
// text is the translation key for the toast. A file that passes here but cannot be opened is
// reported later through onPlaybackStartFailed.
void CPlaybackWidget::onPlayLocalFile(QString path)
{
    Zabrel_RecordInfo record{};
    const QString refused = PlaybackPageRules::localFileRecord(path, &record);
    if (!refused.isEmpty()) {
        FancyMessageBox::showToast(tr(qPrintable(refused)));
        return;
    }
    logic()->playbackByFile(m_current, {record}, QDateTime());
}

// A busy window is refused before the dialog opens, so no file is picked in vain. An empty path,
// as from a cancelled dialog, changes nothing.
void CPlaybackWidget::onOpenFile()
{
    if (m_display->isActiveWndPlaying()) {
        FancyMessageBox::showToast(tr("this window is playing, please close video first"));
        return;
    }
    const QString title = tr("Open File");
    const QString filter = tr("Record File") + QLatin1Char(' ') + PlaybackPageRules::recordFilePattern();
    const QString path = s_picker ? s_picker(this, title, QDir::currentPath(), filter)
                                  : CFileDialog::getOpenFileName(this, title, QDir::currentPath(), filter);
    if (path.isEmpty())
        return;
    onPlayLocalFile(path);
}

// shown is read before m_view changes, so the new view takes over the state of the old one. If the
// old one was not visible, only m_view moves on, and the next toggle shows the right view. The
// slider goes with the file list; while it is hidden, onPlayTimeChanged does not move it.
void CPlaybackWidget::onToggleRecordPanelType(int mode)
{
    const bool shown = m_view->isVisible();
    if (mode != 0) {
        if (shown) {
            m_recordList->hide();
            m_recordTime->show();
        }
        m_slider->hide();
        m_view = m_recordTime;
    } else {
        if (shown) {
            m_recordTime->hide();
            m_recordList->show();
        }
        m_view = m_recordList;
        m_slider->show();
    }
}

void CPlaybackWidget::onQueryLocalRecord(long device, int channel, QDateTime begin, QDateTime end, int type)
{
    logic()->queryLocalRecordByChannel(device, channel, begin, end, type);
}

void CPlaybackWidget::onQueryDeviceRecord(long device, int channel, QDateTime begin, QDateTime end, int type,
                                          int search)
{
    logic()->queryDeviceRecord(device, channel, begin, end, type, search);
}

// Windows 256 to 271 are stopped through m_view while the views still hold their records;
// preSearchRecord empties both only afterwards.
void CPlaybackWidget::onSearchRecord_CloseAllPlayBack()
{
    for (int i = 0; i < kPlayWindows; ++i)
        m_view->StopPlayback(kWindowBase + i);
    emit preSearchRecord();
}

// The filter sees the release before the slider does, with x relative to the slider. A value that
// differs from the shown one is set and then sought. The event still goes to the base class,
// because returning true here would keep the release from the slider and leave its handle pressed.
bool CPlaybackWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slider && event->type() == QEvent::MouseButtonRelease) {
        const int x = int(static_cast<QMouseEvent *>(event)->position().x());
        const int value = PlaybackPageRules::sliderValueAt(x, m_slider->width(), m_slider->minimum(),
                                                           m_slider->maximum());
        if (value != m_slider->value()) {
            m_slider->setValue(value);
            onSeek(value);
        }
    }
    return CDropWidget::eventFilter(watched, event);
}
