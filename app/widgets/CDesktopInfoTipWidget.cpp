/*
 * Shows the number of unhandled alarms in a small frameless window that floats above the others.
 * onUpdateUnprocessedInfoNum sets the number, its colour and the animation, and
 * onSetAlarmTipWidget switches the tip between shown and hidden. After keepClearOf, a timer calls
 * moveAside to move the tip off the watched window's controls, while the event filter brings it
 * back to the front. A drag by the left button suspends the moving aside until the button is
 * released.
 */
#include "CDesktopInfoTipWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QScreen>

#include "widgets/COwnedWindow.h"
#include "widgets/CSkin.h"
#include "widgets/TipPlacement.h"
#include "widgets/WindowShape.h"

namespace {
// Distance from the tip's top-left corner to the point where the mouse took hold of it, set on the
// press and used by each move.
QPoint g_dragOffset; // one tip exists in the program
} // namespace

CDesktopInfoTipWidget::CDesktopInfoTipWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("DesktopInfoTipWidget"));
    setWindowModality(Qt::NonModal);
    resize(141, 45);
    setWindowOpacity(0.85);
    // Shown and raised above the main window, never taking the keyboard from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setToolTip(tr("Double click to see the messages"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    m_movieLabel = new QLabel(this);
    m_movieLabel->setObjectName(QStringLiteral("DesktopInfoForwordMovie"));
    m_movieLabel->setAlignment(Qt::AlignCenter);
    m_movieLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(m_movieLabel, 0, 2);
    m_count = new QLabel(QStringLiteral("0"), this);
    m_count->setObjectName(QStringLiteral("DesktopInfoLabel"));
    m_count->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"), 28);
    font.setWeight(QFont::Bold);
    m_count->setFont(font);
    grid->addWidget(m_count, 0, 3);
    m_movie = new QMovie(CSkin::picture(QStringLiteral("/image/alarmtip.gif")), QByteArray(), this);
    // The movie has to be started for its first frame to be decoded; only then is there an image
    // to measure. A picture that fails to load gives height 0 and leaves the tip at its initial
    // height.
    m_movie->start();
    const QSize frame = m_movie->currentImage().size();
    m_movie->stop();
    if (frame.height() > 0)
        setFixedHeight(frame.height());
    m_movieLabel->setMovie(m_movie);
    // Puts the label and the movie into the state for no alarms: a black 0 and a still picture.
    onUpdateUnprocessedInfoNum(0, 0);
}

// Only the second number counts here. Zero and negative values both show as 0.
void CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum(int, int unprocessed)
{
    QPalette palette = m_count->palette();
    palette.setColor(QPalette::WindowText, unprocessed > 0 ? Qt::red : Qt::black);
    m_count->setPalette(palette);
    // The application's style sheet sets every widget's colour and font; the label's own
    // sheet wins over it, so the count shows large, in red while alarms wait.
    m_count->setStyleSheet(QStringLiteral("QLabel#DesktopInfoLabel { color: %1; font-family: Arial; font-size: 28pt;"
                                          " font-weight: bold; }")
                               .arg(unprocessed > 0 ? QStringLiteral("rgb(255, 0, 0)")
                                                    : QStringLiteral("rgb(0, 0, 0)")));
    if (unprocessed > 0) {
        m_count->setText(QString::number(unprocessed));
        m_movie->start();
    } else {
        m_count->setText(QStringLiteral("0"));
        m_movie->stop();
    }
}

void CDesktopInfoTipWidget::onSetAlarmTipWidget()
{
    // The flag, not isVisible, decides. It starts as true, so the first call hides the tip. The
    // action text names what the next call will do, which is why hiding announces "Show alarm
    // tip".
    if (m_shown) {
        emit setActionText(tr("Show alarm tip"));
        hide();
        m_shown = false;
    } else {
        emit setActionText(tr("Hide alarm tip"));
        show();
        m_shown = true;
    }
}

void CDesktopInfoTipWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Pressed at (500, 300) with the tip at (480, 290), the offset is (20, 10); a move to
        // (600, 350) then puts the tip at (580, 340), so it does not jump under the mouse.
        g_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        m_dragging = true;
        event->accept();
    } else if (event->button() == Qt::RightButton) {
        // The menu is built on the first right click and kept, so contextMenu returns null until
        // then.
        if (!m_menu) {
            m_menu = new QMenu(this);
            connect(m_menu->addAction(tr("Hide")), &QAction::triggered, this,
                    &CDesktopInfoTipWidget::onSetAlarmTipWidget);
        }
        m_menu->exec(event->globalPosition().toPoint());
    }
}

void CDesktopInfoTipWidget::keepClearOf(QWidget *window)
{
    // One window is watched at a time: the filter comes off the former one first.
    if (m_clearOf)
        m_clearOf->removeEventFilter(this);
    m_clearOf = window;
    if (window)
        window->installEventFilter(this);
    // Changes inside the page, such as a panel that opens, need not send the window an event, so
    // the place is checked twice a second as well.
    m_clearCheck.setInterval(500);
    // A second call of keepClearOf does not connect the timer twice.
    connect(&m_clearCheck, &QTimer::timeout, this, &CDesktopInfoTipWidget::moveAside, Qt::UniqueConnection);
    m_clearCheck.start();
    moveAside();
}

bool CDesktopInfoTipWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // m_clearOf turns null by itself when the window is destroyed, so no later event is taken for
    // that window's.
    if (watched != m_clearOf)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::WindowStateChange) {
        // A window manager stacks a full-screen window above the windows kept above others,
        // its own transient windows excepted: the tip belongs to the window while that is full
        // screen, and only then (a window manager minimizes an owner's windows with it).
        COwnedWindow::attach(this, m_clearOf->isFullScreen() ? m_clearOf.data() : nullptr);
    }
    if (type == QEvent::Show || type == QEvent::WindowStateChange || type == QEvent::WindowActivate)
        // After the window's own restacking, which follows these events.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                raise();
        });
    return QWidget::eventFilter(watched, event);
}

bool CDesktopInfoTipWidget::moveAside()
{
    // While the operator drags the tip, moving it here would pull it away from the mouse.
    if (!m_clearOf || !isVisible() || m_dragging)
        return false;
    QScreen *on = screen();
    if (!on)
        return false;
    // The search starts from the present place; getting that same place back means there is
    // nothing to do.
    const QPoint to = TipPlacement::clearSpot(on->availableVirtualGeometry(), frameGeometry().size(), pos(),
                                              TipPlacement::controlRects(m_clearOf));
    if (to == pos())
        return false;
    move(to);
    return true;
}

void CDesktopInfoTipWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // From here on the timer may move the tip again, so one dropped on a control is moved off at
    // the next check.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void CDesktopInfoTipWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        move(event->globalPosition().toPoint() - g_dragOffset);
        event->accept();
    }
}

void CDesktopInfoTipWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        emit showFunction(12);
}

void CDesktopInfoTipWidget::resizeEvent(QResizeEvent *event)
{
    // A mask is a fixed region that does not grow with the widget, so it is made anew for each
    // size.
    WindowShape::applyRoundedMask(this, 27);
    QWidget::resizeEvent(event);
}
