/*
 * Lays a video frame out inside a cell, keeps the cell's play and title status, and turns mouse
 * input into signals. Status, aspect and resize changes all end in layoutSurface, which takes its
 * geometry from surfaceRect and then moves the fish-eye tools along. Digital zoom runs over three
 * handlers: the press starts a 10 ms timer, moves only record the drag point, the timer emits the
 * band and the release emits the region. Fish-eye gestures leave through sig_vrMouseEventType in
 * frame coordinates: 0 press, 1 release, 2 move, 3 drag offset with elapsed milliseconds, 4 wheel.
 */
#include "QSubWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QWheelEvent>

#include "CVRToolWidget.h"
#include "CVideoFrame.h"
#include "widgets/CSkin.h"

QSubWidget::QSubWidget(QWidget *cell, int index)
    : QWidget(cell)
    , m_index(index)
{
    setObjectName(QStringLiteral("QSubWidget"));
    setCursor(Qt::PointingHandCursor);

    // The surface takes the skin sheet's ground: the strip over the video shows it.
    setAttribute(Qt::WA_StyledBackground);
    m_titleBar = new QWidget(this);
    m_titleBar->setFixedHeight(TitleHeight);
    m_titleBar->setStyleSheet(QStringLiteral("QToolButton{background:transparent;}"));
    m_titleBar->setCursor(Qt::ArrowCursor);
    m_titleBar->hide();

    m_frame = new CVideoFrame(this, CVideoFrame::VideoFrame);
    m_frame->setMouseTracking(true);
    m_frame->setSizePolicy(QSizePolicy::Expanding, m_frame->sizePolicy().verticalPolicy());
    m_frame->installEventFilter(this);
    // The handle is read once here; the band and region signals carry it so that a receiver can
    // tell which surface they come from.
    m_handle = reinterpret_cast<void *>(m_frame->nativeHandle());

    m_pictureFrame = new CVideoFrame(this, CVideoFrame::PictureFrame);
    m_pictureFrame->resize(20, 20);
    m_pictureFrame->setWindowOpacity(0.7);
    m_pictureFrame->hide();

    // Connected by name, so the cell's class need not be known here; it must have a slot
    // slot_dbVideoWidget().
    if (cell)
        connect(this, SIGNAL(DoubleClickVideoWidget(int)), cell, SLOT(slot_dbVideoWidget()));
    connect(m_frame, &CVideoFrame::sig_setVRFishType, this, &QSubWidget::onSetVRFishType);
    connect(this, &QSubWidget::sig_setVRMountAndShapeType, m_frame, &CVideoFrame::sig_setVRMountAndShapeType);
    connect(this, &QSubWidget::sig_vrMouseEventType, m_frame, &CVideoFrame::sig_vrMouseEventType);
    // Both frames were created after the title bar and so stack above it; without this they would
    // cover it.
    m_titleBar->raise();
}

// Status 0 is idle, 2 plays with the title bar hidden, and other values play with it shown. The
// layout is redone each time because the title's 20 pixels go to the video while the title is off.
void QSubWidget::SetWndStatus(int status)
{
    m_playing = status != 0;
    m_titleBar->setVisible(status != 0);
    m_titleOff = status == 2;
    if (m_titleOff)
        m_titleBar->hide();
    m_frame->setPlaying(m_playing);
    layoutSurface();
    // Only the idle state needs a repaint here, since paintEvent then draws the idle picture.
    if (!m_playing)
        update();
}

void QSubWidget::setActive(bool active, bool)
{
    setActive(active);
}

// While the title is off the activation is only remembered, so that selecting a cell cannot bring
// back a bar that status 2 has hidden.
void QSubWidget::setActive(bool active)
{
    m_active = active;
    if (m_titleOff)
        return;
    m_titleBar->setVisible(m_playing);
    if (active)
        m_titleBar->raise();
}

// Mode 2 switches the rubber band on and mode 0 switches it off; other modes leave it as it was.
void QSubWidget::setMouseMode(int mode)
{
    if (mode == 2)
        m_regionMode = true;
    else if (mode == 0)
        m_regionMode = false;
}

void QSubWidget::resetMouseMode()
{
    setMouseMode(0);
    m_frame->setBand(QRect());
    update();
}

void QSubWidget::setKeepProportion(bool keep)
{
    if (m_keep == keep)
        return;
    m_keep = keep;
    layoutSurface();
}

// The ratio is width over height, and 0 lets the video fill the cell. While the source is
// followed, the next setSourceRatio replaces the value set here.
void QSubWidget::setAspectRatio(double ratio)
{
    m_ratio = ratio;
    layoutSurface();
}

// Switching on applies the last reported source ratio, 4:3 until there is one. Switching off keeps
// the ratio in use.
void QSubWidget::setFollowSourceRatio(bool follow)
{
    m_follow = follow;
    if (follow) {
        m_ratio = m_sourceRatio;
        layoutSurface();
    }
}

void QSubWidget::setSourceRatio(double ratio)
{
    if (m_follow) {
        m_ratio = ratio;
        layoutSurface();
    }
    // Remembered even when not followed, so that setFollowSourceRatio can apply it later.
    m_sourceRatio = ratio;
}

void QSubWidget::setMessageText(const QString &text)
{
    m_message = text;
    m_frame->setOverlayText(text);
    update();
}

QRect QSubWidget::surfaceRect(int w, int h, bool titleOff, bool keep, double ratio)
{
    const int t = titleOff ? 0 : TitleHeight;
    if (!keep || ratio == 0)
        return QRect(0, t, w, h - t);
    // Try the full height first. A cell of 800 x 320 with the title shown and ratio 1.5 gives a =
    // 300 * 1.5 = 450, which fits, so the result is x 175, y 20, 450 x 300.
    const int a = int((h - t) * ratio);
    if (a > w) {
        // Too wide, so fit the width instead. A cell of 400 x 320 with ratio 1.5 gives a = 450 and
        // b = 266; the surface starts at y 27 + 20 = 47 and is 246 high, leaving 27 pixels below.
        const int b = int(w / ratio);
        // Title shown: the title's height comes off the fitted height and the surface sits
        // below the title, as the cell has always done.
        return QRect(0, (h - b) / 2 + t, w, b - t);
    }
    return QRect((w - a) / 2, t, a, h - t);
}

void QSubWidget::layoutSurface()
{
    const QRect r = surfaceRect(width(), height(), m_titleOff, m_keep, m_ratio);
    // A cell lower than the title bar gives a negative height, hence the clamp to 0.
    m_frame->setFixedSize(qMax(0, r.width()), qMax(0, r.height()));
    m_frame->move(r.topLeft());
    placeVrTools(true, true);
}

// Type 0 removes the tools. Another type builds the button and the bar when they are missing; a
// bar that already exists is kept and only told the new mount and shape.
void QSubWidget::onSetVRFishType(int type, int mount, int shape)
{
    if (type == 0) {
        removeVrTools();
        m_fishType = 0;
        return;
    }
    if (!m_vrButton && type != m_fishType) {
        m_vrButton = new QToolButton(this);
        m_vrButton->setFixedSize(20, 20);
        m_vrButton->setFocusPolicy(Qt::TabFocus);
        m_vrButton->setToolTip(tr("VR Tools"));
        m_vrButton->setAutoFillBackground(true);
        m_vrButton->setObjectName(QStringLiteral("VRTool"));
        m_vrButton->setCheckable(true);
        m_vrButton->setChecked(false);
        m_vrButton->setCursor(Qt::ArrowCursor);
        m_vrButton->setAttribute(Qt::WA_NoMousePropagation);
        // Only cells that show a fish-eye picture carry this sheet.
        m_vrButton->setStyleSheet(
            QStringLiteral(
                "QToolButton#VRTool{border:0px;background: "
                "transparent;background-color:rgba(0,0,0,200);border-image:url(%1/Fennow/VR_Tool_Normal.png)}"
                "QToolButton#VRTool:hover{border:0px;background: "
                "transparent;background-color:rgba(0,0,0,200);border-image:url(%1/Fennow/VR_Tool_Select.png)}"
                "QToolButton#VRTool:press{border:0px;background: "
                "transparent;background-color:rgba(0,0,0,200);border-image:url(%1/Fennow/VR_Tool_Select.png)}"
                "QToolButton#VRTool:checked{border:0px;background: "
                "transparent;background-color:rgba(0,0,0,200);border-image:url(%1/Fennow/VR_Tool_Select.png);}")
                .arg(CSkin::skinPath() + QStringLiteral("/icons")));
        placeVrTools(true, false);
        m_vrButton->show();
        connect(m_vrButton, &QToolButton::clicked, this, &QSubWidget::onBtnVRTool);
    }
    if (!m_vrTools && type != m_fishType) {
        m_vrTools = new CVRToolWidget(type, mount, shape, this);
        m_vrTools->setCursor(Qt::ArrowCursor);
        connect(m_vrTools, &CVRToolWidget::sig_setVRMountAndShapeType, m_frame,
                &CVideoFrame::sig_setVRMountAndShapeType);
        // Needs both the button and the bar, so it can run only after both have been created.
        sizeVrTools();
        placeVrTools(true, true);
        // Hidden explicitly, since a child that is not would appear whenever the cell itself is
        // shown, before the button has been checked.
        m_vrTools->hide();
    } else if (m_vrTools) {
        m_vrTools->setMountAndShape(mount, shape);
    }
    m_fishType = type;
}

// The pointers are cleared because the sizing, placing and creating code takes null to mean that
// there are no tools.
void QSubWidget::removeVrTools()
{
    delete m_vrButton;
    m_vrButton = nullptr;
    delete m_vrTools;
    m_vrTools = nullptr;
}

void QSubWidget::onBtnVRTool(bool checked)
{
    if (!m_vrTools)
        return;
    if (checked) {
        placeVrTools(false, true);
        m_vrTools->show();
        m_vrTools->raise();
    } else {
        m_vrTools->hide();
    }
}

// Frames narrower than 240 pixels get 10-pixel buttons, others 20. For layout kind 1 a 200-pixel
// frame gives a bar of 110 x 20 in two rows, a 240-pixel frame one of 220 x 40; kind 2 is a single
// row of five.
void QSubWidget::sizeVrTools()
{
    if (!m_vrButton || !m_vrTools)
        return;
    const bool small = m_frame->width() < 240;
    const int side = small ? 10 : 20;
    m_vrButton->setFixedSize(side, side);
    m_vrTools->setButtonScale(small ? 1 : 0);
    const int kind = m_vrTools->layoutKind();
    const int columns = kind == 1 ? 11 : kind == 2 ? 5 : 0;
    const int height = kind == 1 ? 2 * side : side;
    m_vrTools->setFixedSize(columns * side, height);
    if (m_vrTools->isVisible()) {
        m_vrTools->hide();
        m_vrTools->show();
    }
}

void QSubWidget::placeVrTools(bool button, bool bar)
{
    // The button's bottom-left corner on the frame's, the bar to the right of the button with
    // their bottom edges in line.
    const QRect frame = m_frame->geometry();
    // The button moves before the bar because the bar is placed from its geometry. QRect::bottom()
    // is top + height - 1: a frame at y 20 and 300 high has bottom 319, so a 20-pixel button goes
    // to y 300.
    if (button && m_vrButton) {
        m_vrButton->hide();
        m_vrButton->move(frame.left(), frame.bottom() + 1 - m_vrButton->height());
        m_vrButton->show();
        m_vrButton->raise();
    }
    if (bar && m_vrTools) {
        // Without a button the empty rectangle has right() = left - 1 and bottom() =
        // frame.bottom(), so the same formula puts the bar into the frame's own corner.
        const QRect b = m_vrButton ? m_vrButton->geometry() : QRect(frame.left(), frame.bottom() + 1, 0, 0);
        m_vrTools->move(b.right() + 1, b.bottom() + 1 - m_vrTools->height());
        m_vrTools->update();
    }
}

QPoint QSubWidget::framePoint(const QPoint &surfacePoint) const
{
    return surfacePoint - m_frame->pos();
}

bool QSubWidget::insideFrame(const QPoint &p) const
{
    return p.x() > 0 && p.x() < m_frame->width() && p.y() > 0 && p.y() < m_frame->height();
}

void QSubWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Kinds 3 and 5 never get the idle picture.
    if (!m_playing && m_kind != 3 && m_kind != 5) {
        const QPixmap idle(CSkin::picture(QStringLiteral("/icons/wnd_backgroud.png")));
        if (!idle.isNull())
            painter.drawPixmap(rect().adjusted(2, 2, -2, -2), idle);
    }
    if (!m_message.isEmpty()) {
        QFont font = painter.font();
        // The text grows with the cell, 20 points at a width of 500. The lower bound is there
        // because Qt refuses a point size of 0, which cells under 25 pixels would give.
        font.setPointSize(qMax(1, width() / 25));
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, m_message);
    }
}

void QSubWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleBar->setFixedWidth(width());
    m_titleBar->move(0, 0);
    layoutSurface();
    m_pictureFrame->setGeometry(0, TitleHeight, width() / 3, height() / 3);
    // Comes after layoutSurface because the tools' size depends on the frame's new width; they are
    // then placed again since a changed size shifts their corners.
    if (m_fishType != 0) {
        sizeVrTools();
        placeVrTools(true, true);
    }
}

void QSubWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_active && m_playing && !m_titleOff)
        m_titleBar->show();
}

bool QSubWidget::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

void QSubWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit action(this);
        const QPoint p = framePoint(event->position().toPoint());
        if (m_fishType != 0 && insideFrame(p)) {
            // Time and point of the press are the base from which later drag offsets and durations
            // are measured.
            m_pressTime = QDateTime::currentDateTime();
            m_vrPress = p;
            emit sig_vrMouseEventType(0, p.x(), p.y(), 0);
        }
        if (m_regionMode) {
            m_leftPressed = true;
            m_press = event->position().toPoint();
            // A zero drag means that the mouse has not moved yet; the timer and the release both
            // test for it.
            m_drag = QPoint(0, 0);
            if (!m_regionTimer)
                m_regionTimer = startTimer(10);
        }
    } else if (event->button() == Qt::RightButton) {
        emit sig_rightBtnClick();
    }
}

void QSubWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_regionMode) {
        if (!m_leftPressed)
            return;
        const QPoint p = event->position().toPoint();
        // Keeps the drag inside the cell when the mouse leaves it. The upper limit is the size
        // rounded down to an even number, 400 for a width of 401.
        m_drag = QPoint(qBound(0, p.x(), 2 * (width() / 2)), qBound(0, p.y(), 2 * (height() / 2)));
        return;
    }
    if (m_fishType == 0 || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = framePoint(event->position().toPoint());
    if (insideFrame(p)) {
        emit sig_vrMouseEventType(2, p.x(), p.y(), 0);
    } else {
        // Leaving the frame flings the drag on, timed from the press.
        const QPoint d = p - m_vrPress;
        emit sig_vrMouseEventType(3, d.x(), d.y(), int(m_pressTime.msecsTo(QDateTime::currentDateTime())));
    }
}

// Sends the offset from the press with its duration first and the release point second. A release
// outside the frame sends neither.
void QSubWidget::emitVrRelease(const QPoint &surfacePoint)
{
    const QPoint p = framePoint(surfacePoint);
    if (m_fishType == 0 || !insideFrame(p))
        return;
    const QPoint d = p - m_vrPress;
    emit sig_vrMouseEventType(3, d.x(), d.y(), int(m_pressTime.msecsTo(QDateTime::currentDateTime())));
    emit sig_vrMouseEventType(1, p.x(), p.y(), 0);
}

void QSubWidget::wheelEvent(QWheelEvent *event)
{
    const QPoint p = framePoint(event->position().toPoint());
    if (m_fishType != 0 && insideFrame(p)) {
        emit sig_vrMouseEventType(4, p.x(), p.y(), event->angleDelta().y());
        event->accept();
        return;
    }
    // Outside a fish-eye frame the base class gets the event, so it can travel on to the parent.
    QWidget::wheelEvent(event);
}

// The press and drag points are kept in cell coordinates, while the band and its receivers use
// those of the frame.
void QSubWidget::emitBand()
{
    const QPoint a = m_frame->mapFrom(this, m_press);
    const QPoint b = m_frame->mapFrom(this, m_drag);
    m_frame->setBand(QRect(a, b));
    emit sig_RectanglePoint(m_handle, a, b);
}

void QSubWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_regionTimer)
        return QWidget::timerEvent(event);
    // The band is sent again at every tick, even with the mouse at rest, but not while the drag
    // lies on the cell's left or top edge.
    if (m_leftPressed && m_drag.x() > 0 && m_drag.y() > 0)
        emitBand();
}

void QSubWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!m_regionMode) {
        emitVrRelease(event->position().toPoint());
        return;
    }
    if (!m_leftPressed)
        return;
    // The drag is ended and the timer stopped before the checks below, so no further band goes out
    // whichever of them returns.
    m_leftPressed = false;
    if (m_regionTimer) {
        killTimer(m_regionTimer);
        m_regionTimer = 0;
    }
    if (m_drag == QPoint(0, 0))
        return;
    const QPoint a = m_frame->mapFrom(this, m_press);
    const QPoint b = m_frame->mapFrom(this, m_drag);
    // One pixel larger than the frame, so points exactly on its right and bottom edges count: a
    // 640-pixel frame accepts x from 0 to 640. A drag is dropped as a click only if both sides are
    // under 5 pixels; 3 x 40 still passes.
    const QRect area(0, 0, m_frame->width() + 1, m_frame->height() + 1);
    if ((qAbs(b.x() - a.x()) < 5 && qAbs(b.y() - a.y()) < 5) || !area.contains(a) || !area.contains(b))
        return;
    emit sig_selectRegion(m_handle, a, b, m_frame->width(), m_frame->height());
    emitVrRelease(event->position().toPoint());
    m_press = m_drag = QPoint(0, 0);
    m_frame->setBand(QRect());
    // Two equal points make an empty rectangle, which ends the band for the receivers of
    // sig_RectanglePoint.
    const QPoint origin = m_frame->mapFrom(this, QPoint(0, 0));
    emit sig_RectanglePoint(m_handle, origin, origin);
}

void QSubWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClickVideoWidget(m_index);
}
