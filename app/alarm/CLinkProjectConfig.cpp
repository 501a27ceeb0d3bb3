/*
 * Edits one alarm-link project as a list of video numbers, one string per window, with an empty
 * string for an unbound window. Selecting a window sends its number to the side panel; a number
 * coming back is stored, shown as that window's message, and the grid moves on to the next window.
 * The stop button empties an entry so that it can be bound again. Split buttons change the grid
 * and the window count kept for saving. Saving joins the numbers into the project record, stores
 * it, reports it and closes the dialog.
 */
#include "CLinkProjectConfig.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "CAlarmLinkChannelSetWidget.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devices/DeviceInputRules.h"
#include "live/CVToolBtnPanel.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "live/QSubWidget.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

using namespace AlarmLinkProject;

namespace {
QToolButton *commonButton(QWidget *parent, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("CommonToolButton"));
    b->setText(text);
    // 75 wide, or what the text needs in the button's style.
    b->ensurePolished();
    // The size hint is read after ensurePolished, so that the style's font and padding count: a
    // hint of 60 gives 75 and a hint of 90 gives 90.
    b->setFixedSize(qMax(75, b->sizeHint().width()), 35);
    return b;
}

// An empty frame that takes up spare width. One on each side of Save and Cancel keeps the pair
// centred in its row.
QFrame *gap(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return f;
}
} // namespace

CLinkProjectConfig::CLinkProjectConfig(QWidget *parent)
    : CBoxDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Alarm Link Config"));
    setWindowIcon(QIcon(CSkin::picture(QStringLiteral("/icons/lunvik.png"))));
    setFixedSize(800, 480);
    // The list has an entry for every possible window from the start, so setWndNum and setVideoNum
    // can index it before loadProject has run.
    for (int i = 0; i < kMaxWindows; ++i)
        m_videoNums << QString();
    m_info.wndNum = 4;

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 40, 20, 20);
    // The name and stay time are kept but not offered.
    auto *nameLabel = new QLabel(tr("Name:"), this);
    m_name = new QLineEdit(this);
    m_name->setMaxLength(32);
    m_name->setContextMenuPolicy(Qt::NoContextMenu);
    auto *stayLabel = new QLabel(tr("StayTime:"), this);
    const int perWindow = CMainIni::getOneWndTourTime();
    m_stayTime = new QLineEdit(QStringLiteral("20"), this);
    // Replaces the text given above with the time for the four windows shown at first: with 10
    // seconds per window it becomes 40. onSetShowWndNum works it out again for each new split.
    m_stayTime->setText(QStringLiteral("%1").arg(4 * perWindow));
    m_stayTime->setValidator(new QIntValidator(0, kMaxWindows * perWindow * 10, m_stayTime));
    m_stayTime->setContextMenuPolicy(Qt::NoContextMenu);
    auto *secondsLabel = new QLabel(tr("(Seconds)"), this);
    for (QWidget *w :
         {static_cast<QWidget *>(nameLabel), static_cast<QWidget *>(m_name), static_cast<QWidget *>(stayLabel),
          static_cast<QWidget *>(m_stayTime), static_cast<QWidget *>(secondsLabel)})
        w->hide();
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(stayLabel, 0, 2);
    grid->addWidget(m_stayTime, 0, 3);
    grid->addWidget(secondsLabel, 0, 4);

    m_side = new CAlarmLinkChannelSetWidget(this);
    m_side->setMinimumSize(250, 200);
    m_side->setMaximumWidth(250);
    m_side->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    grid->addWidget(m_side, 0, 5, 2, 2);

    m_grid = new CVideoWnd(this);
    m_grid->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    m_grid->initWindows(5, kMaxWindows, 6);
    m_grid->SetShowWndNum(kMaxWindows);
    m_grid->SetShowWndNum(4);
    m_grid->SetActiveWnd(0);
    m_grid->setTitleHidden(true);
    grid->addWidget(m_grid, 1, 0, 1, 5);

    m_split = new CVToolBtnPanel({1, 4, 6, 8, 9, 16, 36, 64}, true, this);
    m_split->setObjectName(QStringLiteral("VToolBtnPanel"));
    m_split->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_split->setMaximumHeight(50);
    grid->addWidget(m_split, 3, 0, 1, 4);

    auto *buttons = new QHBoxLayout;
    m_save = commonButton(this, tr("Save"));
    m_cancel = commonButton(this, tr("Cancel"));
    buttons->addWidget(gap(this));
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    buttons->addWidget(gap(this));
    grid->addLayout(buttons, 3, 4, 1, 3);

    // The binding loop runs through these connections: an activated window goes to setWndNum,
    // updateWndNum carries its number to the side panel, and updateVideoNum brings the typed
    // number back to onUpdateVideoNum.
    connect(m_grid, &CVideoWnd::activeWnd, this, &CLinkProjectConfig::setWndNum);
    connect(this, &CLinkProjectConfig::updateWndNum, m_side, &CAlarmLinkChannelSetWidget::setWndNum);
    connect(m_side, &CAlarmLinkChannelSetWidget::updateVideoNum, this, &CLinkProjectConfig::onUpdateVideoNum);
    connect(m_split, &CVToolBtnPanel::changeWindowMode, m_grid, &CVideoWnd::SetShowWndNum);
    connect(m_cancel, &QToolButton::clicked, this, &CLinkProjectConfig::close);
    connect(m_save, &QToolButton::clicked, this, &CLinkProjectConfig::onSave);
    connect(m_grid, &CVideoWnd::wndBtnClicked, this, &CLinkProjectConfig::onVideoOpration);
    // The split panel's signal has two receivers: the grid, which changes its layout, and this
    // slot, which records the count for saving. Code that calls SetShowWndNum on the grid directly
    // does not pass through this slot.
    connect(m_split, &CVToolBtnPanel::changeWindowMode, this, &CLinkProjectConfig::onSetShowWndNum);
    finishForm(QStringLiteral("CLinkProjectConfig"));
}

void CLinkProjectConfig::loadProject(int index)
{
    // A new project starts with four windows, no bindings and the translated word for "Project"
    // followed by 1 as its name. Nothing is stored until onSave.
    if (index < 0) {
        m_projectIndex = -1;
        m_info.projectName = QStringLiteral("%1 %2").arg(tr("Project")).arg(1);
        m_info.alarmSet.clear();
        m_info.wndNum = 4;
        m_info.infoValid = 1;
        m_videoNums = splitBindings(QString());
    } else {
        // The load takes no index, so every index of 0 or more reads the same stored project.
        m_info = AlarmLinkProject::load();
        m_projectIndex = index;
        m_videoNums = splitBindings(m_info.alarmSet);
    }
    // Every window gets its message again, including those outside the current split, so no text
    // of an earlier project is left. The loop needs splitBindings to return at least kMaxWindows
    // entries, also for an empty string.
    for (int l = 0; l < kMaxWindows; ++l)
        setMessage(l, AlarmLinkProject::windowMessage(l, m_videoNums[l]));
    // Set here by hand because the direct call to the grid does not run onSetShowWndNum, and
    // onSave takes the count from this member.
    m_shownCount = m_info.wndNum;
    m_grid->SetShowWndNum(m_shownCount);
    m_name->setText(m_info.projectName);
}

QString CLinkProjectConfig::windowMessage(int index) const
{
    CVideoWidget *cell = m_grid->cellAt(index);
    return cell ? cell->surface()->messageText() : QString();
}

void CLinkProjectConfig::setMessage(int index, const QString &text)
{
    // An unknown cell does nothing.
    m_grid->setWndMessage(m_grid->getWndAt(index), text);
}

void CLinkProjectConfig::setWndNum(int nwNum)
{
    // The number indexes m_videoNums, so a value outside 0 to kMaxWindows - 1 is dropped and the
    // side panel keeps what it shows.
    if (nwNum >= 0 && nwNum < kMaxWindows)
        emit updateWndNum(m_videoNums[nwNum], nwNum);
}

void CLinkProjectConfig::onUpdateVideoNum(const QString &strvNum, int nvNum)
{
    // The grid moves on only when the number was accepted; after a refusal the same window stays
    // active for another try.
    if (setVideoNum(nvNum, strvNum))
        m_grid->ActiveNext();
}

// Binds a number to a window that is still free. A window that holds "12" and is given "15" keeps
// "12", shows a toast and returns false. The same number in two different windows is not checked
// here.
bool CLinkProjectConfig::setVideoNum(int index, const QString &number)
{
    if (number.isEmpty() || index < 0 || index >= kMaxWindows)
        return false;
    if (!m_videoNums[index].isEmpty()) {
        FancyMessageBox::showToast(tr("Channel has been binded!"));
        return false;
    }
    m_videoNums[index] = number;
    setMessage(index, AlarmLinkProject::windowMessage(index, number));
    return true;
}

void CLinkProjectConfig::onVideoOpration(void *cell, Btn_Type_EX button)
{
    if (button != BtnStop)
        return;
    // The button reports the cell as a bare pointer, so it is turned into an index first; a cell
    // the grid cannot place within range is ignored.
    const int index = m_grid->getWndIndex(cell);
    if (index < 0 || index >= kMaxWindows)
        return;
    setMessage(index, tr("Unbinding Channel"));
    // Emptying the entry is what frees the window: setVideoNum refuses it for as long as the entry
    // holds text.
    m_videoNums[index].clear();
}

void CLinkProjectConfig::onUnBindWindow(int index)
{
    setMessage(index, tr("Unbinding Channel"));
}

// Labels a window with the device's name, channel and stream. When the device lookup gives less
// than 1, the old message stays and false is returned, which keeps onBindChannel from moving to
// the next window.
bool CLinkProjectConfig::bindChannelToWnd(int index, long device, int channel, int stream)
{
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    if (CGlobalLogic::Instance()->getDeviceInfo(device, &info) < 1)
        return false;
    setMessage(index, AlarmLinkProject::channelLabel(DeviceInputRules::fieldText(info.Name), info.DeviceType == 2,
                                                     channel, stream));
    return true;
}

void CLinkProjectConfig::onBindChannel(long device, int channel, int stream, int)
{
    if (bindChannelToWnd(m_grid->getWndIndex(m_grid->getActiveWnd()), device, channel, stream))
        m_grid->ActiveNext();
}

void CLinkProjectConfig::onBindView(int viewId)
{
    Zabrel_ProjectInfo view{};
    if (CGlobalLogic::Instance()->getViewProject(viewId, &view) <= 0)
        return;
    const int count = int(view.View.WndMode);
    // Checked before anything changes, so a view that is too large leaves the grid and its
    // messages as they were.
    if (count > kMaxWindows) {
        FancyMessageBox::showToast(QStringLiteral("%1 %2").arg(tr("Max Window Num is")).arg(kMaxWindows));
        return;
    }
    // All kMaxWindows messages are reset, not just the first count, so a smaller view leaves no
    // old label in a window that a later split shows again. Windows that are not valid in the view
    // keep this text.
    for (int l = 0; l < kMaxWindows; ++l)
        setMessage(l, tr("Unbinding Channel"));
    m_grid->SetShowWndNum(count);
    for (int j = 0; j < count; ++j) {
        const ProjectWindow &w = view.View.Wnd[j];
        if (w.Valid)
            bindChannelToWnd(j, long(w.DeviceID), int(w.Channel), int(w.Stream));
    }
}

void CLinkProjectConfig::onSetShowWndNum(int count)
{
    // Only the count and the stay time change. Numbers of windows that a smaller split hides stay
    // in m_videoNums, so going from 9 windows to 4 and back finds them again.
    m_shownCount = count;
    m_stayTime->setText(QStringLiteral("%1").arg(count * CMainIni::getOneWndTourTime()));
}

void CLinkProjectConfig::onSave()
{
    bool anyBound = false;
    // joinBindings also reports through anyBound whether there is something to save. If not, the
    // toast is shown, m_info and the stored project stay unchanged, and the dialog remains open.
    const QString joined = joinBindings(m_videoNums, m_shownCount, &anyBound);
    if (!anyBound) {
        FancyMessageBox::showToast(tr("Bind at least one camera !"));
        return;
    }
    m_info.wndNum = m_shownCount;
    m_info.projectName = m_name->text();
    m_info.alarmSet = joined;
    m_info.infoValid = 1;
    // Stored before the signal goes out, so a receiver that loads the project again reads the new
    // values.
    AlarmLinkProject::save(m_info);
    emit projectEdited(m_info);
    close();
}
