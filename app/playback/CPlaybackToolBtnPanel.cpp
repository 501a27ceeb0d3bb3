/*
 * Lays out the controls and wires them so that a click becomes a signal and the answer comes back
 * to set their look. Some signals run inward: setCurrentIndex, setCurWndMode,
 * emitChangedPausedStyle and emitChangedStopedStyle are emitted on the panel to drive its own
 * widgets. A combo box moved this way runs its change handler just as a choice by hand does.
 * m_buttons maps the Button ids to the buttons, so makeButton must run before button(id) is used.
 */
#include "playback/CPlaybackToolBtnPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

#include "playback/PlaySpeed.h"
#include "widgets/CComboWidthKeeper.h"
#include "widgets/CSkin.h"

namespace {

QString skinFile(const char *path)
{
    return CSkin::picture(QLatin1String(path));
}

// Normal picture, and a second one for the disabled (or, checkable, the checked) state.
QIcon icon(const char *normal, const char *other, QIcon::Mode mode, QIcon::State state)
{
    QIcon result(skinFile(normal));
    // Mode and state say when the second picture shows: Disabled and Off for Slow, Normal and On
    // for the checked play button.
    if (other != nullptr)
        result.addFile(skinFile(other), QSize(), mode, state);
    return result;
}

QFrame *spring(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return frame;
}

} // namespace

CPlaybackToolBtnPanel::CPlaybackToolBtnPanel(QWidget *parent)
    : QWidget(parent)
    , m_playMode(new QComboBox(this))
    , m_sync(new QCheckBox(tr("Sync Play"), this))
    , m_balance(new QLabel(this))
    , m_buttons(new QButtonGroup(this))
    , m_windowMode(new QComboBox(this))
{
    m_playMode->setMinimumWidth(80);
    m_sync->setFixedWidth(100);
    m_balance->setFixedWidth(100);
    // An exclusive group would not let its checked button be unchecked, and the play button has to
    // go both ways.
    m_buttons->setExclusive(false);
    m_windowMode->setMinimumWidth(80);

    // Connected before the items go in: adding "File" hides "Sync Play" at once.
    connect(m_playMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPlaybackToolBtnPanel::emitChangeRecordPanelType);
    connect(m_playMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPlaybackToolBtnPanel::onPlayModeChanged);
    // The first item added to an empty combo box becomes current, so index 0 is signalled here. A
    // receiver outside the panel is connected later and does not get it.
    m_playMode->addItem(tr("File"));
    m_playMode->addItem(tr("Time"));
    connect(this, &CPlaybackToolBtnPanel::setCurrentIndex, m_playMode, &QComboBox::setCurrentIndex);
    connect(m_sync, &QCheckBox::stateChanged, this, &CPlaybackToolBtnPanel::changeSynPlayState);

    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("VToolBtnPanelGroup"));
    group->setFixedSize(400, 52);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(0, 2, 0, 2);
    const QIcon::State on = QIcon::On;
    row->addWidget(makeButton(OpenFile, tr("Open File"), icon("/buttons/OpenFile.png", nullptr, QIcon::Normal, on)));
    row->addWidget(makeButton(Slow, tr("Slow"),
                              icon("/buttons/SlowNormal.png", "/buttons/SlowDisabled.png", QIcon::Disabled,
                                   QIcon::Off)));
    row->addWidget(makeButton(PlayPause, tr("Play"),
                              icon("/buttons/PlayNormal.png", "/buttons/PauseNormal.png", QIcon::Normal, on)));
    row->addWidget(makeButton(Fast, tr("Fast"),
                              icon("/buttons/FastNormal.png", "/buttons/FastDisabled.png", QIcon::Disabled,
                                   QIcon::Off)));
    row->addWidget(makeButton(Stop, tr("Stop"),
                              icon("/buttons/StopNormal.png", "/buttons/StopDisabled.png", QIcon::Disabled,
                                   QIcon::Off)));
    // Checkable comes first: setChecked has no effect on a button that is not checkable.
    button(PlayPause)->setCheckable(true);
    button(PlayPause)->setChecked(true);

    connect(button(OpenFile), &QToolButton::clicked, this, [this] {
        // The parent is looked up at the click, since a layout may have given the panel another
        // one. The method is found by name, so it must be a slot or invokable there; otherwise the
        // click does nothing.
        if (parentWidget() != nullptr)
            QMetaObject::invokeMethod(parentWidget(), "onOpenFile");
    });
    connect(button(Slow), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::slow);
    connect(button(PlayPause), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::playOrPause);
    connect(button(Fast), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::fast);
    connect(button(Stop), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::stop);
    connect(this, &CPlaybackToolBtnPanel::emitChangedPausedStyle, this, &CPlaybackToolBtnPanel::onPlayOrPauseState);
    connect(this, &CPlaybackToolBtnPanel::emitChangedStopedStyle, button(Stop), &QToolButton::setEnabled);

    // Items and index first, then the connection: building the panel emits nothing here.
    m_windowMode->addItems({tr("Split 1"), tr("Split 4"), tr("Split 9"), tr("Split 16"), tr("Full Screen")});
    // Must match the initial 1 of m_lastSplit, because the handler that records the split is not
    // connected yet.
    m_windowMode->setCurrentIndex(1);
    connect(m_windowMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPlaybackToolBtnPanel::onWndModeChanged);
    connect(this, &CPlaybackToolBtnPanel::setCurWndMode, m_windowMode, &QComboBox::setCurrentIndex);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_playMode, 0, Qt::AlignBottom);
    layout->addSpacing(10);
    layout->addWidget(m_sync, 0, Qt::AlignBottom);
    layout->addWidget(spring(this));
    layout->addWidget(group);
    layout->addWidget(spring(this));
    layout->addWidget(m_balance);
    layout->addWidget(m_windowMode, 0, Qt::AlignBottom);
    CComboWidthKeeper::keepAllUnder(this);
}

QToolButton *CPlaybackToolBtnPanel::makeButton(int id, const QString &tip, const QIcon &picture)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QStringLiteral("VToolBtn"));
    b->setFixedSize(48, 48);
    b->setIconSize(QSize(48, 48));
    b->setFocusPolicy(Qt::StrongFocus);
    b->setToolTip(tip);
    b->setIcon(picture);
    m_buttons->addButton(b, id);
    return b;
}

QToolButton *CPlaybackToolBtnPanel::button(int id) const
{
    return qobject_cast<QToolButton *>(m_buttons->button(id));
}

void CPlaybackToolBtnPanel::onWndModeChanged(int index)
{
    if (index < 0)
        return;
    // Indexes 0 to 3 give square grids, so index 2 gives 3 * 3 = 9 windows. Full Screen, index 4,
    // leaves m_lastSplit alone so that the grid can be restored from it.
    if (index <= 3) {
        m_lastSplit = index;
        emit changeWindowMode((index + 1) * (index + 1));
    } else {
        emit emitMaximizeWindow(true);
    }
}

void CPlaybackToolBtnPanel::onPlayModeChanged(int index)
{
    // Index 1 is "Time". m_balance is as wide as m_sync and appears with it on the other side,
    // which keeps the button group near the same place in both modes.
    m_sync->setVisible(index == 1);
    m_balance->setVisible(index == 1);
}

void CPlaybackToolBtnPanel::onSlowedSpeed(int speed)
{
    // The tip is built anew from the plain name, so suffixes of earlier speeds do not pile up.
    button(Slow)->setToolTip(tr("Slow") + PlaySpeeds::slowSuffix(speed));
}

void CPlaybackToolBtnPanel::onFastedSpeed(int speed)
{
    button(Fast)->setToolTip(tr("Fast") + PlaySpeeds::fastSuffix(speed));
}

void CPlaybackToolBtnPanel::onSetWndModeNum()
{
    // Selecting the index runs onWndModeChanged: after Split 9 and then Full Screen, index 2 comes
    // back and changeWindowMode(9) goes out. If the combo box already stands there, no change is
    // signalled.
    emit setCurWndMode(m_lastSplit);
}

void CPlaybackToolBtnPanel::onPlayOrPauseState(bool playing)
{
    // A click has already flipped the checkable button; this sets it to the reported state.
    // setChecked does not emit clicked, so playOrPause is not sent again.
    button(PlayPause)->setChecked(playing);
    button(PlayPause)->setToolTip(playing ? tr("Pause") : tr("Play"));
}
