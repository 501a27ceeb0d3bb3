#include "FancyMessageBox.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextLayout>
#include <QThread>
#include <QtMath>

#include "COwnedWindow.h"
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
        QMetaObject::invokeMethod(
            qApp, [text] { FancyMessageBox::instance()->slot_message(text); }, Qt::QueuedConnection);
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
    const QRect screen = screenArea(windowSpokenFor());
    setFixedSize(sizeFor(toastFont(), text, screen.width() - 2 * kScreenMargin));
    startFade();
}

QFont FancyMessageBox::toastFont() const
{
    QFont font = this->font();
    font.setBold(true);
    font.setPointSize(kToastPointSize);
    return font;
}

namespace {
QTextOption wrappingOption()
{
    QTextOption option(Qt::AlignCenter);
    // Long paths have no spaces: they break anywhere when a word does not fit.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}
} // namespace

QSize FancyMessageBox::sizeFor(const QFont &font, const QString &text, int maxWidth)
{
    const int oneLine = QFontMetrics(font).horizontalAdvance(text) + 20;
    if (oneLine <= maxWidth)
        return QSize(oneLine, 50);
    QTextLayout layout(text, font);
    layout.setTextOption(wrappingOption());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(maxWidth - 20);
        height += line.height();
    }
    layout.endLayout();
    return QSize(maxWidth, qMax(50, qCeil(height) + 20));
}

void FancyMessageBox::startFade()
{
    if (m_fade->state() == QAbstractAnimation::Running)
        m_fade->stop();
    QWidget *over = windowSpokenFor();
    // The toast belongs to the window it speaks for, so that a stacking window manager keeps it
    // above that window (a modal dialog included) rather than under it.
    COwnedWindow::attach(this, over);
    placeOver(over);
    show();
    // Without a window manager nothing else puts a new window in front.
    raise();
    setOpacity(0.0);
    m_fade->start();
}

QWidget *FancyMessageBox::windowSpokenFor() const
{
    QWidget *over = QApplication::activeWindow();
    if (over && over != this)
        return over->window();
    // No active window (no window manager): the largest window on show.
    over = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible() && w->windowType() != Qt::Tool
            && (!over || w->width() * w->height() > over->width() * over->height()))
            over = w;
    }
    return over;
}

QRect FancyMessageBox::screenArea(QWidget *over)
{
    QScreen *screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

void FancyMessageBox::placeOver(QWidget *over)
{
    // Without a window manager a new tool window would sit in the screen's corner: the toast
    // stands at the lower middle of the window it speaks for (or of the screen), on the screen.
    const QRect screen = screenArea(over);
    const QRect area = over ? over->frameGeometry() : screen;
    const int x = area.center().x() - width() / 2;
    const int y = area.top() + area.height() * 3 / 4 - height() / 2;
    move(qBound(screen.left(), x, qMax(screen.left(), screen.right() + 1 - width())),
         qBound(screen.top(), y, qMax(screen.top(), screen.bottom() + 1 - height())));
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
    const QFont font = toastFont();
    p.setFont(font);
    p.setPen(CSkin::color(FancyMessageBoxTitleTextColor));
    if (QFontMetrics(font).horizontalAdvance(text()) + 20 <= width())
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    else
        p.drawText(QRectF(rect().adjusted(10, 10, -10, -10)), text(), wrappingOption());
}

void FancyMessageBox::showEvent(QShowEvent *)
{
}
