/*
 * Fills the title bar of a video cell with lists and buttons and turns their clicks into signals.
 * Most buttons go through report(), which makes the cell active before it names the button; PTZ
 * and colour activate the cell and then emit signals of their own. The checked state of record and
 * audio is not decided by the click: it comes back through slot_setBtnCheck. The aspect list is
 * shown or hidden by the width of the bar, and the fish-eye list is rebuilt for each kind of
 * picture.
 */
#include "CMonitorWidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "live/CCellComboBox.h"
#include "live/CCellToolButton.h"
#include "live/LiveIcons.h"
#include "live/QSubWidget.h"
#include "widgets/CComboWidthKeeper.h"

namespace {
// As low as the bar that holds it: the skin gives combo boxes a taller least height.
const char kListStyle[] = "QComboBox{background-color:transparent;color:rgb(0,255,0);min-height:16px;}";

// The bar's maximum height is read once, so it has to be set before a list is made; a later change
// doesn't reach the list.
QComboBox *makeList(QWidget *parent, const QString &tip)
{
    auto *list = new CCellComboBox(parent);
    list->setToolTip(tip);
    list->setStyleSheet(QLatin1String(kListStyle));
    list->setMinimumWidth(20);
    list->setMaximumWidth(80);
    // The opened list keeps at least 80 pixels even when the box itself has shrunk towards 20.
    list->view()->setMinimumWidth(80);
    // Wider than 80 pixels where the language's item needs it.
    CComboWidthKeeper::keep(list);
    list->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // No taller than the bar that holds it.
    list->setMaximumHeight(parent->maximumHeight());
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}
} // namespace

CMonitorWidget::CMonitorWidget(QWidget *grid, int index, int translucency)
    : CVideoWidget(grid, index, translucency, 0)
{
    QWidget *bar = titleBar();
    auto *spacer = new QLabel(bar);
    spacer->setStyleSheet(QLatin1String(kListStyle));
    spacer->setMinimumWidth(20);
    spacer->setMaximumWidth(150);
    spacer->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    spacer->setFocusPolicy(Qt::NoFocus);
    m_fishMode = makeList(bar, tr("Fish Mode"));
    m_fishMode->hide();
    m_aspect = makeList(bar, tr("Video Proportion"));
    // The signal carries the position, so the order matters: 0 is Auto and 3 is 16:9. Filling the
    // list before the connections are made keeps this from calling slot_OnChangeProtortion.
    m_aspect->addItems({tr("Auto"), tr("Original"), tr("4:3"), tr("16:9")});
    m_aspect->setCurrentIndex(0);
    m_record = makeButton(tr("Record"), LiveIcons::toggleIcon(QStringLiteral("unrecord"), QStringLiteral("record")),
                          true, true);
    m_snapshot = makeButton(tr("Snapshot"), LiveIcons::icon(QStringLiteral("snapshot")), false, true);
    m_audio = makeButton(tr("Audio"), LiveIcons::toggleIcon(QStringLiteral("unaudio"), QStringLiteral("audio")), true,
                         true);
    m_ptz = makeButton(tr("PTZ"), LiveIcons::icon(QStringLiteral("ptz")), false, true);
    m_color = makeButton(tr("Video Color"), LiveIcons::icon(QStringLiteral("color")), false, true);
    m_close = makeButton(tr("Close"), LiveIcons::icon(QStringLiteral("close")), false, false);
    m_plate = makeButton(tr("Plate Camera"), LiveIcons::icon(QStringLiteral("plate")), false, true);
    m_plate->setObjectName(QStringLiteral("PlateCameraButton"));
    m_plate->hide();
    QHBoxLayout *layout = titleLayout();
    layout->addWidget(spacer);
    layout->addStretch(1);
    // This is the order on the bar from left to right after the stretch. The plate button sits
    // before close although it is made last.
    for (QWidget *w :
         {static_cast<QWidget *>(m_fishMode), static_cast<QWidget *>(m_aspect), static_cast<QWidget *>(m_record),
          static_cast<QWidget *>(m_snapshot), static_cast<QWidget *>(m_audio), static_cast<QWidget *>(m_ptz),
          static_cast<QWidget *>(m_color), static_cast<QWidget *>(m_plate), static_cast<QWidget *>(m_close)})
        layout->addWidget(w);
    surface()->setSizePolicy(QSizePolicy::Expanding, surface()->sizePolicy().verticalPolicy());
    bar->raise();

    connect(m_fishMode, &QComboBox::currentIndexChanged, this, &CVideoWidget::slot_OnChangeFishMode);
    connect(m_aspect, &QComboBox::currentIndexChanged, this, &CVideoWidget::slot_OnChangeProtortion);
    connect(m_record, &QToolButton::clicked, this, &CMonitorWidget::slot_onRecordClick);
    connect(m_close, &QToolButton::clicked, this, &CMonitorWidget::slot_onStopClick);
    connect(m_audio, &QToolButton::clicked, this, &CMonitorWidget::slot_onAudioClick);
    connect(m_snapshot, &QToolButton::clicked, this, &CMonitorWidget::slot_onCaptureClick);
    connect(m_ptz, &QToolButton::clicked, this, &CMonitorWidget::onPtzClick);
    connect(m_color, &QToolButton::clicked, this, &CMonitorWidget::onColorClick);
    // A click here activates the cell and reports no button code.
    connect(m_plate, &QToolButton::clicked, this, [this] { emit sig_activWnd(handle()); });
}

// The event is still passed to the base class. Hiding or showing the aspect list causes another
// LayoutRequest and so a second run, which settles because fitTitleBar computes the same need
// whether the list is shown or not.
bool CMonitorWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A resize, or a button shown or hidden in the bar.
    if (watched == titleBar() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fitTitleBar();
    return CVideoWidget::eventFilter(watched, event);
}

void CMonitorWidget::fitTitleBar()
{
    // What the bar holds at its narrowest besides the aspect list: its margins, the items it
    // shows and the gaps between them.
    QHBoxLayout *layout = titleLayout();
    const QMargins margins = layout->contentsMargins();
    int need = margins.left() + margins.right();
    int shown = 0;
    // The stretch has no widget and is skipped. isHidden() is true for widgets hidden on purpose,
    // whereas isVisible() would also be false for every button while the cell itself is not on
    // screen yet.
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *w = layout->itemAt(i)->widget();
        if (!w || w == m_aspect || w->isHidden())
            continue;
        // The hint counts up to the maximum width, and the minimum width is the floor. A button
        // limited to 18 with a hint of 24 counts 18; the label with a minimum of 20 counts at
        // least 20.
        need += qMax(w->minimumSize().width(), qMin(w->minimumSizeHint().width(), w->maximumWidth()));
        ++shown;
    }
    // Seven shown items reserve eight gaps. A negative spacing, which a layout can return when the
    // style has no single value, counts as 0.
    need += (shown + 1) * qMax(0, layout->spacing())
            + qMax(m_aspect->minimumWidth(), m_aspect->minimumSizeHint().width());
    m_aspect->setVisible(titleBar()->width() >= need);
}

QToolButton *CMonitorWidget::makeButton(const QString &tip, const QIcon &icon, bool checkable, bool painted)
{
    auto *button = new CCellToolButton(titleBar(), painted);
    button->setToolTip(tip);
    button->setIcon(icon);
    button->setCheckable(checkable);
    button->setMaximumSize(18, 18);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoRaise(true);
    return button;
}

// The activation comes first, so a receiver of the second signal can already treat this cell as
// the active one.
void CMonitorWidget::report(Btn_Type_EX button)
{
    emit sig_activWnd(handle());
    emit sig_OnBtnClick(handle(), button);
}

// A click on a checkable button toggled it; the state is put back, since the page sets the
// state the window really reached.
void CMonitorWidget::slot_onAudioClick()
{
    // setChecked() doesn't emit clicked, so putting the state back can't call this slot again.
    m_audio->setChecked(!m_audio->isChecked());
    report(BtnAudio);
}

void CMonitorWidget::slot_onRecordClick()
{
    m_record->setChecked(!m_record->isChecked());
    report(BtnRecord);
}
void CMonitorWidget::slot_onStopClick()
{
    report(BtnStop);
}
void CMonitorWidget::slot_onCaptureClick()
{
    report(BtnCapture);
}

// sig_onPtzClicked carries no window handle, so the cell has to be made active before it is
// emitted.
void CMonitorWidget::onPtzClick()
{
    emit sig_activWnd(handle());
    emit sig_onPtzClicked();
}

void CMonitorWidget::onColorClick()
{
    emit sig_activWnd(handle());
    emit sig_colorBtnClicked();
}

// Only a request to show is passed on; false does nothing.
void CMonitorWidget::onShowPtzWidget(bool show)
{
    if (show)
        emit sig_ptzBtnClicked();
}

void CMonitorWidget::slot_setBtnCheck(Btn_Type_EX button, bool checked)
{
    // The buttons show state only; a click reports and the page sets the state it reached.
    if (button == BtnAudio)
        m_audio->setChecked(checked);
    else if (button == BtnRecord)
        m_record->setChecked(checked);
}

void CMonitorWidget::slot_resetWnd()
{
    m_audio->setChecked(false);
    CVideoWidget::slot_resetWnd();
}

// The second argument is ignored: the base class is told false whatever the caller asked for.
void CMonitorWidget::OnActive(bool active, bool)
{
    CVideoWidget::OnActive(active, false);
}

void CMonitorWidget::showEvent(QShowEvent *event)
{
    // The base class runs first, so the bar is shown last. This shows the bar for a playing window
    // whose title is not off and never hides it.
    CVideoWidget::showEvent(event);
    if (surface()->isPlaying() && !surface()->isTitleOff())
        titleBar()->show();
}

void CMonitorWidget::showFishEyeTools(bool visible, int kind)
{
    m_fishMode->setVisible(visible);
    // Clearing and refilling change the current index, first to -1 and then to 0. Without the
    // disconnect each of these would reach slot_OnChangeFishMode as if the operator had picked a
    // mode. The connection is made again at the end, so no path may return before that.
    disconnect(m_fishMode, &QComboBox::currentIndexChanged, this, &CVideoWidget::slot_OnChangeFishMode);
    m_fishMode->clear();
    // Kind -1 hides the list even when visible is true.
    if (kind == -1) {
        m_fishMode->hide();
    } else if (kind >= 0 && kind <= 3) {
        for (const char *suffix : {"1O+3R", "4R", "2P", "1O"})
            m_fishMode->addItem(tr("Ceil") + QLatin1Char('_') + QLatin1String(suffix));
        // The kind doubles as the position, so the order of the suffixes must stay: kind 2 selects
        // Ceil_2P.
        m_fishMode->setCurrentIndex(kind);
    } else if (kind == 4) {
        // The wall kind has a single entry at position 0, the same index that Ceil_1O+3R has in
        // the other list.
        m_fishMode->addItem(tr("Wall") + QLatin1Char('_') + QStringLiteral("P180"));
        m_fishMode->setCurrentIndex(0);
    }
    connect(m_fishMode, &QComboBox::currentIndexChanged, this, &CVideoWidget::slot_OnChangeFishMode);
}
