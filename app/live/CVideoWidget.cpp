/*
 * Wraps one video surface in a cell with a title bar and a border, and relays between the surface
 * and the grid. Settings are handed down to the surface; its events come back through slots that
 * add the cell's handle, so the grid can tell which cell spoke. Requests that concern a particular
 * cell announce it as active before the request itself goes out. The grid is connected by signal
 * and slot names, so it needs no common base class beyond QWidget.
 */
#include "CVideoWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "live/CVideoFrame.h"
#include "live/QSubWidget.h"
#include "widgets/CSkin.h"
#include "widgets/SkinColorIndex.h"

CVideoWidget::CVideoWidget(QWidget *parent, int index, int translucency, int surfaceKind)
    : QFrame(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("CVideoWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The surface comes first because the title bar and the handle are both taken from it.
    m_surface = new QSubWidget(this, index);
    m_surface->setKind(surfaceKind);
    m_titleBar = m_surface->titleBar();
    m_titleBar->installEventFilter(this);
    // CTourViewWidget passes 5, which is not above the limit, so its bar gets neither setting.
    if (translucency > 5) {
        m_titleBar->setAttribute(Qt::WA_TranslucentBackground);
        m_titleBar->setWindowOpacity(0.5);
    }

    auto *main = new QVBoxLayout(this);
    main->setSpacing(1);
    main->setContentsMargins(0, 0, 0, 0);
    m_titleLayout = new QHBoxLayout(m_titleBar);
    m_titleLayout->setSpacing(1);
    m_titleLayout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(m_titleBar);
    m_label->setStyleSheet(QStringLiteral("QLabel{color:white;background:rgba(0,0,0,0)}"));
    m_titleLayout->addWidget(m_label, 0);
    m_videoLayout = new QVBoxLayout;
    // The margin of one pixel leaves the border drawn in paintEvent uncovered by the surface.
    m_videoLayout->setContentsMargins(1, 1, 1, 1);
    m_videoLayout->addWidget(m_surface);
    main->addLayout(m_videoLayout);
    m_handle = m_surface->handle();

    connect(m_surface, &QSubWidget::action, this, &CVideoWidget::slot_onMousePress);
    connect(m_surface, &QSubWidget::sig_sendPtzCommand, this, &CVideoWidget::slot_sendPtzCommand);
    connect(m_surface, &QSubWidget::sig_rightBtnClick, this, &CVideoWidget::slot_OnMouseRightClick);
    connect(m_surface, &QSubWidget::floatingChanged, this, &CVideoWidget::slot_OnFloatingChanged);
    // The cell handles these three of its own signals, so code that emits one of them on the cell
    // reaches the matching slot.
    connect(this, &CVideoWidget::sig_setBtnCheck, this, &CVideoWidget::slot_setBtnCheck);
    connect(this, &CVideoWidget::sig_resetWnd, this, &CVideoWidget::slot_resetWnd);
    connect(this, &CVideoWidget::sig_wndMesInfo, this, &CVideoWidget::slot_wndMesInfo);
    if (parent) {
        // Connections by name are resolved at run time. A parent that lacks one of these members
        // still compiles, and the connect then fails with a warning, so a renamed member or a
        // changed parameter type must be followed here.
        connect(m_surface, SIGNAL(sig_RectanglePoint(void *, QPoint, QPoint)), parent,
                SIGNAL(sig_RectanglePoint(void *, QPoint, QPoint)));
        connect(m_surface, SIGNAL(sig_selectRegion(void *, QPoint, QPoint, int, int)), parent,
                SIGNAL(sig_SelectRegion(void *, QPoint, QPoint, int, int)));
        connect(this, SIGNAL(sig_activWnd(void *)), parent, SLOT(slot_setActiveWnd(void *)));
        connect(this, SIGNAL(sig_OnBtnClick(void *, Btn_Type_EX)), parent,
                SLOT(slot_OnWndBtnClicked(void *, Btn_Type_EX)));
        connect(this, SIGNAL(sig_dbWndclick(void *)), parent, SLOT(slot_dbWndClick(void *)));
        connect(this, SIGNAL(sig_sendPtzCommand(void *, int, int)), parent,
                SIGNAL(sig_SendPtzCommand(void *, int, int)));
        connect(this, SIGNAL(sig_OnMouseRightBtnClick(void *)), parent, SLOT(slot_OnRightMouseClick(void *)));
        connect(this, SIGNAL(sig_colorBtnClicked()), parent, SLOT(slot_ColorBtnClicked()));
        connect(this, SIGNAL(sig_ptzBtnClicked()), parent, SLOT(slot_PtzBtnClicked()));
        // This one runs the other way: the grid's signal is passed on by the cell.
        connect(parent, SIGNAL(hideFunction(bool)), this, SIGNAL(hideFunction(bool)));
    }
}

CVideoFrame *CVideoWidget::videoFrame() const
{
    return m_surface->videoFrame();
}
QString CVideoWidget::titleText() const
{
    return m_label->text();
}
bool CVideoWidget::isPlaying() const
{
    return m_surface->isPlaying();
}
bool CVideoWidget::isRegionMode() const
{
    return m_surface->isRegionMode();
}
void CVideoWidget::setZoomRect(const QRect &rect)
{
    m_surface->setZoomRect(rect);
}
QRect CVideoWidget::zoomRect() const
{
    return m_surface->zoomRect();
}
void CVideoWidget::setWndStatus(int status)
{
    m_surface->SetWndStatus(status);
}
void CVideoWidget::setMouseMode(int mode)
{
    m_surface->setMouseMode(mode);
}
void CVideoWidget::setKeepProportion(bool keep)
{
    m_surface->setKeepProportion(keep);
}
void CVideoWidget::setAspectRatio(double ratio)
{
    m_surface->setAspectRatio(ratio);
}
void CVideoWidget::setSourceRatio(double ratio)
{
    m_surface->setSourceRatio(ratio);
}
void CVideoWidget::setFollowSourceRatio(bool follow)
{
    m_surface->setFollowSourceRatio(follow);
}

void CVideoWidget::repaintSurface()
{
    m_surface->update();
    videoFrame()->update();
}

void CVideoWidget::OnActive(bool active, bool raise)
{
    // An unchanged state ends here, so neither the surface nor the border is touched again.
    if (m_active == active)
        return;
    m_active = active;
    m_surface->setActive(active, raise);
    // Just the outer two pixels are marked for repainting, since the border is all that changes in
    // the cell itself. In a cell of 100 x 80 the inner 96 x 76 are left out.
    const QRegion band = QRegion(rect()).subtracted(QRegion(rect().adjusted(2, 2, -2, -2)));
    update(band);
}

void CVideoWidget::setSurfaceAcceptDrops(bool accept)
{
    videoFrame()->setAcceptDrops(accept);
}
void CVideoWidget::installSurfaceEventFilter(QObject *filter)
{
    // The filter sits on the frame itself, so it sees the frame's events before the frame handles
    // them.
    videoFrame()->installEventFilter(filter);
}
void CVideoWidget::showFishEyeTools(bool, int)
{
}
void CVideoWidget::setTitleText(const QString &text)
{
    m_label->setText(text);
}
void CVideoWidget::slot_setBtnCheck(Btn_Type_EX, bool)
{
}

// Resets the mouse mode and the title; the handle and the active state stay as they are.
void CVideoWidget::slot_resetWnd()
{
    m_surface->resetMouseMode();
    m_label->clear();
}

// Title texts go to the label and centre texts to the surface; other message types are ignored, as
// is the number.
void CVideoWidget::slot_wndMesInfo(WndMessage_type type, int, QString text)
{
    if (type == WndMesTitle)
        m_label->setText(text);
    else if (type == WndMesCenter)
        m_surface->setMessageText(text);
}

void CVideoWidget::slot_onMousePress(QSubWidget *)
{
    emit sig_activWnd(m_handle);
}

void CVideoWidget::slot_OnMouseRightClick()
{
    // The cell becomes active first, so that a menu opened by the second signal can work on the
    // active window.
    emit sig_activWnd(m_handle);
    emit sig_OnMouseRightBtnClick(m_handle);
}

void CVideoWidget::slot_dbVideoWidget()
{
    emit sig_dbWndclick(m_handle);
}
void CVideoWidget::slot_sendPtzCommand(int a, int b)
{
    emit sig_sendPtzCommand(m_handle, a, b);
}
void CVideoWidget::slot_RectanglePoint(QPoint a, QPoint b)
{
    emit sig_RectanglePoint(m_handle, a, b);
}
void CVideoWidget::slot_OnFloatingChanged(bool floating)
{
    emit floatingChanged(m_handle, floating);
}

void CVideoWidget::slot_OnChangeProtortion(int type)
{
    emit sig_activWnd(m_handle);
    emit sig_ChangeProtortion(m_handle, type);
    // Takes the keyboard focus back from the control that made the choice, after the grid has been
    // told.
    setFocus();
}

void CVideoWidget::slot_OnChangeFishMode(int mode)
{
    emit sig_activWnd(m_handle);
    emit sig_ChangeFishMode(m_handle, mode);
    setFocus();
}

void CVideoWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(CSkin::color(m_active ? VideoWidgetSelected : VideoWidgetUnSelected));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height. For a cell of 100 x
    // 80 the rectangle is 99 x 79, which puts the right line on column 99, still inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CVideoWidget::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // Puts the surface back into the cell's layout on each show. A surface already there is moved,
    // not added twice. CTourViewWidget's showEvent goes directly to QFrame and skips this step.
    m_videoLayout->addWidget(m_surface, 0);
}

void CVideoWidget::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    // An explicit hide outlasts the next show of the cell, so the bar stays away until something
    // shows it again, as CTourViewWidget::OnActive does.
    m_titleBar->hide();
}

void CVideoWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
}

bool CVideoWidget::eventFilter(QObject *watched, QEvent *event)
{
    return QFrame::eventFilter(watched, event);
}

void CVideoWidget::setTitleLabelHidden(bool hidden)
{
    // Hiding keeps the text, and titles set meanwhile are there when the label returns.
    m_label->setVisible(!hidden);
}
