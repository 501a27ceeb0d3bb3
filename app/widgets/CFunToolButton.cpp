/*
 * Shows one picture per button state through a style sheet, with the caption as a label on top
 * that lets the mouse through to the tile. Mouse clicks don't go through QToolButton: no handler
 * here passes its event on, so a click is reported by btnClicked from the release, not by
 * clicked().
 */
#include "CFunToolButton.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>

CFunToolButton::CFunToolButton(QWidget *parent, int width, int height)
    : QToolButton(parent)
{
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("FunToolButtonCaption"));
    // Two lines of caption at the tile's foot, inside the tile and clear of its edge.
    m_caption->setFixedSize(width, kCaptionHeight);
    // A tile 120 high has its caption from 80 to 116.
    m_caption->move(0, height - kCaptionHeight - kCaptionFoot);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CFunToolButton::setImages(const QString &normal, const QString &pressed, const QString &disabled)
{
    m_normal = normal;
    // A picture file that doesn't exist falls back to the normal one, so the tile isn't left blank
    // in that state. Hovering uses the pressed picture too.
    m_pressed = QFile::exists(pressed) ? pressed : normal;
    m_disabled = QFile::exists(disabled) ? disabled : normal;
    setStyleSheet(QStringLiteral("QToolButton{border:0px;border-image:url(%1)}"
                                 "QToolButton:hover{border:0px;border-image:url(%2);color:rgb(250,250,250)}"
                                 "QToolButton:pressed{border:0px;border-image:url(%3);color:rgb(250,250,250)}"
                                 "QToolButton:disabled{border:0px;border-image:url(%4)}")
                      .arg(m_normal, m_pressed, m_pressed, m_disabled));
}

void CFunToolButton::setIdAndText(int id, const QString &caption)
{
    m_id = id;
    m_caption->setText(caption);
}

QString CFunToolButton::caption() const
{
    return m_caption->text();
}

void CFunToolButton::mousePressEvent(QMouseEvent *)
{
}

void CFunToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // Qt sends the release to the widget that got the press even when the pointer has left it,
    // hence the position check. Until setIdAndText gives an id of 0 or more, nothing is reported.
    if (m_id >= 0 && event->button() == Qt::LeftButton && p.x() >= 0 && p.x() <= width() && p.y() >= 0
        && p.y() <= height())
        emit btnClicked(m_id);
}

void CFunToolButton::enterEvent(QEnterEvent *)
{
}

void CFunToolButton::leaveEvent(QEvent *)
{
}
