#include "FancyMessageBox.h"

#include <QWindow>

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QThread>

#include "CSkin.h"
#include "ShellMetrics.h"

namespace {
FancyMessageBox *g_toast = nullptr;
}

FancyMessageBox *FancyMessageBox::instance()
{
    if (!g_toast)
        g_toast = new FancyMessageBox();
    return g_toast;
}

FancyMessageBox::FancyMessageBox()
    : QLabel(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The painted rectangle covers the whole window, so no translucent background (and so no
    // compositor) is needed; the fade blends over the window's own background.
    setFixedHeight(50);
    // A toast takes no focus: shown over a modal dialog it must not ask for activation, which
    // the dialog's modality answers by raising the dialog over it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    m_effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(m_effect);
    m_fade = new QPropertyAnimation(this, "opacity", this);
    m_fade->setDuration(3000);
    m_fade->setKeyValueAt(0.0, 0.0);
    m_fade->setKeyValueAt(0.4, 1.0);
    m_fade->setKeyValueAt(0.9, 1.0);
    m_fade->setKeyValueAt(1.0, 0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, &QWidget::hide);
    connect(this, &FancyMessageBox::signal_message, this, &FancyMessageBox::slot_message);
}

void FancyMessageBox::showToast(const QString &text)
{
    if (!qApp || QThread::currentThread() != qApp->thread()) {
        showToastQueued(text);
        return;
    }
    instance()->showText(text);
}

void FancyMessageBox::showToastQueued(const QString &text)
{
    // Created on the GUI thread: the first request from another thread is passed on queued to
    // the application object's thread, which makes the toast there.
    if (!g_toast && qApp && QThread::currentThread() != qApp->thread()) {
        QMetaObject::invokeMethod(qApp, [text] { FancyMessageBox::instance()->slot_message(text); },
                                  Qt::QueuedConnection);
        return;
    }
    emit instance()->signal_message(text);
}

void FancyMessageBox::slot_message(const QString &text)
{
    showText(text);
}

void FancyMessageBox::showText(const QString &text)
{
    setText(text);
    QFont font = this->font();
    font.setBold(true);
    font.setPointSize(kToastPointSize);
    resize(QFontMetrics(font).horizontalAdvance(text) + 20, 50);
    startFade();
}

void FancyMessageBox::startFade()
{
    if (m_fade->state() == QAbstractAnimation::Running)
        m_fade->stop();
    if (!isVisible())
        placeOverActiveWindow();
    show();
    // Without a window manager nothing else puts a new window in front.
    raise();
    setOpacity(0.0);
    m_fade->start();
}

void FancyMessageBox::placeOverActiveWindow()
{
    // Without a window manager a new tool window would sit in the screen's corner: put the
    // toast at the lower middle of the active window (or of the screen).
    QRect area;
    QWidget *over = QApplication::activeWindow();
    if (!over || over == this) {
        // No active window (no window manager): the largest window on show.
        over = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != this && w->isVisible() && w->windowType() != Qt::Tool
                && (!over || w->width() * w->height() > over->width() * over->height()))
                over = w;
        }
    }
    // The toast belongs to the window it is shown over, so that a stacking window manager keeps
    // it above that window (a modal dialog included) rather than under it.
    create();
    if (QWindow *handle = windowHandle())
        handle->setTransientParent(over ? over->window()->windowHandle() : nullptr);
    if (over)
        area = over->frameGeometry();
    else if (QScreen *s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isValid())
        move(area.center().x() - width() / 2, area.top() + area.height() * 3 / 4 - height() / 2);
}

double FancyMessageBox::opacity() const
{
    return m_effect->opacity();
}

void FancyMessageBox::setOpacity(double value)
{
    m_effect->setOpacity(value);
}

void FancyMessageBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(CSkin::color(FancyMessageBoxTitleTextColor));
    QLinearGradient grad(0, 0, 0, height());
    grad.setColorAt(0, CSkin::color(FancyMessageBoxTitleBackBegin));
    grad.setColorAt(1, CSkin::color(FancyMessageBoxTitleBackEnd));
    p.setBrush(grad);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont font = p.font();
    font.setBold(true);
    font.setPointSize(kToastPointSize);
    p.setFont(font);
    p.setPen(CSkin::color(FancyMessageBoxTitleTextColor));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void FancyMessageBox::showEvent(QShowEvent *)
{
}
