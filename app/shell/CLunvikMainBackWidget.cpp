#include "CLunvikMainBackWidget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "core/CMainIni.h"

namespace {
constexpr int kBorder = 3;
}

CLunvikMainBackWidget::CLunvikMainBackWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_minimumSize(CMainIni::getMinimizeSize())
{
    setMouseTracking(true);
}

CLunvikMainBackWidget::~CLunvikMainBackWidget()
{
    CMainIni::setWindowSize(sizeToKeep());
}

QSize CLunvikMainBackWidget::fittingSize(const QSize &size, const QScreen *screen)
{
    return screen ? size.boundedTo(screen->availableGeometry().size()) : size;
}

QSize CLunvikMainBackWidget::openingMinimum(const QWidget *window, const QScreen *screen)
{
    return fittingSize(CMainIni::getMinimizeSize().expandedTo(window->minimumSizeHint()), screen);
}

QSize CLunvikMainBackWidget::sizeToKeep() const
{
    QSize size = rect().size();
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        size = normalGeometry().size();
    else if (m_maximizedFrom.isValid())
        size = m_maximizedFrom.size();
    // A page asking for more room than the screen has may have grown the window past it.
    return fittingSize(size, screen() ? screen() : QGuiApplication::primaryScreen());
}

int CLunvikMainBackWidget::zoneAt(const QRect &r, const QPoint &p)
{
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const QRect zones[] = {
        {},
        {},
        QRect(x, y + kBorder, kBorder, h - 2 * kBorder),               // 2 left
        QRect(x + w - kBorder, y + kBorder, kBorder, h - 2 * kBorder), // 3 right
        QRect(x + kBorder, y, w - 2 * kBorder, kBorder),               // 4 top
        QRect(x + kBorder, y + h - kBorder, w - 2 * kBorder, kBorder), // 5 bottom
        QRect(x, y, kBorder, kBorder),                                 // 6 top-left
        QRect(x, y + h - kBorder, kBorder, kBorder),                   // 7 bottom-left
        QRect(x + w - kBorder, y, kBorder, kBorder),                   // 8 top-right
        QRect(x + w - kBorder, y + h - kBorder, kBorder, kBorder),     // 9 bottom-right
    };
    for (int zone = 9; zone >= 2; --zone) {
        const QRect &z = zones[zone];
        if (p.x() >= z.x() && p.x() <= z.x() + z.width() && p.y() >= z.y() && p.y() <= z.y() + z.height())
            return zone;
    }
    return 0;
}

void CLunvikMainBackWidget::setZoneCursor(int zone)
{
    switch (zone) {
    case 2:
    case 3:
        setCursor(Qt::SizeHorCursor);
        break;
    case 4:
    case 5:
        setCursor(Qt::SizeVerCursor);
        break;
    case 6:
    case 9:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case 7:
    case 8:
        setCursor(Qt::SizeBDiagCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void CLunvikMainBackWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_lastPos = event->globalPosition().toPoint();
    if (m_zone != 0) {
        m_pressed = true;
        m_dragRect = geometry();
    }
}

void CLunvikMainBackWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (!m_pressed || m_zone == 0) {
        m_zone = zoneAt(rect(), event->position().toPoint());
        setZoneCursor(m_zone);
        QWidget::mouseMoveEvent(event);
        return;
    }
    const int dx = global.x() - m_lastPos.x();
    const int dy = global.y() - m_lastPos.y();
    bool changed = true;
    switch (m_zone) {
    case 2:
        if (m_dragRect.width() - dx <= m_minimumSize.width())
            changed = false;
        else
            m_dragRect.setLeft(m_dragRect.left() + dx);
        break;
    case 3:
        m_dragRect.setWidth(m_dragRect.width() + dx);
        break;
    case 5:
        m_dragRect.setHeight(m_dragRect.height() + dy);
        break;
    case 7:
        if (m_dragRect.width() - dx > m_minimumSize.width())
            m_dragRect.setLeft(m_dragRect.left() + dx);
        m_dragRect.setHeight(m_dragRect.height() + dy);
        break;
    case 9:
        m_dragRect.setWidth(m_dragRect.width() + dx);
        m_dragRect.setHeight(m_dragRect.height() + dy);
        break;
    default:
        // The top edge and top corners do not resize; dragging the tab bar moves the window.
        m_lastPos = global;
        changed = false;
        break;
    }
    if (changed) {
        setGeometry(m_dragRect);
        m_lastPos = global;
    }
    QWidget::mouseMoveEvent(event);
}

void CLunvikMainBackWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_lastPos = QPoint();
        m_dragRect = QRect();
        m_pressed = false;
        m_zone = zoneAt(rect(), event->position().toPoint());
        setZoneCursor(m_zone);
    }
    QWidget::mouseReleaseEvent(event);
}
