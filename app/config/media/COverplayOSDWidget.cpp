/*
 * Paints one line of black text on a white background and lets the mouse drag it within a given
 * rectangle. The widget needs its size, for example from sizeForText, before setBoundsAndText
 * turns the picture rectangle into limits for its top left corner. A press stores the starting
 * point and geometry, moves work from these and the limits, and a release ends the drag.
 */
#include "COverplayOSDWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "core/CMainIni.h"
#include "widgets/ShellMetrics.h"

COverplayOSDWidget::COverplayOSDWidget(QWidget *parent, int kind)
    : QWidget(parent)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("OverPlayOSDLabel"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_inner = new QLabel(this);
    m_inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_inner->hide();
    grid->addWidget(m_inner, 0, 0);
    m_fontSize = CMainIni::getFontSize() * 22 / kCaptionHeight;
    // Measured and drawn in one font, so the label (and the title picture made from it) holds
    // the whole text.
    QFont drawn(QStringLiteral("Microsoft-YaHei"));
    drawn.setPointSize(m_fontSize > 0 ? m_fontSize : 10);
    setFont(drawn);
}

QSize COverplayOSDWidget::sizeForText(const QString &text) const
{
    ensurePolished(); // the style sheet's font, as it will be drawn
    const int w = fontMetrics().horizontalAdvance(text);
    // Integer division drops the width to a multiple of 8 before 8 is added: 53 pixels of text
    // give 56, and 56 give 64, so some room is left over.
    return {w / 8 * 8 + 8, 24};
}

void COverplayOSDWidget::setBoundsAndText(const QRect &picture, const QString &text)
{
    m_minX = picture.x();
    m_minY = picture.y();
    // The label's present size is taken off here, so a later resize needs another call to keep the
    // limits right.
    m_maxX = picture.x() + picture.width() - width();
    m_maxY = picture.y() + picture.height() - height();
    m_text = text;
    m_inner->setText(text);
    update();
}

void COverplayOSDWidget::mousePressEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        m_pressed = true;
        m_pressGlobal = event->globalPosition().toPoint();
        m_pressGeometry = geometry();
    }
    event->accept();
}

void COverplayOSDWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}

void COverplayOSDWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    // The target is worked out from the press, not from the last position, so clamping at an edge
    // adds no drift.
    const QPoint to = m_pressGeometry.topLeft() + event->globalPosition().toPoint() - m_pressGlobal;
    // When a lower limit passes the upper one, the upper one wins.
    const int x = std::min(std::max(to.x(), m_minX), m_maxX);
    const int y = std::min(std::max(to.y(), m_minY), m_maxY);
    move(x, y);
}

void COverplayOSDWidget::enterEvent(QEnterEvent *)
{
    setCursor(Qt::SizeAllCursor);
}

void COverplayOSDWidget::leaveEvent(QEvent *)
{
    setCursor(Qt::ArrowCursor);
}

void COverplayOSDWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
