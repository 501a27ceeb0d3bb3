/*
 * An application-wide event filter and a 10 ms timer share one clock: the filter stamps the splash
 * and the first paint of the main window, and the timer stamps the end of the loading, which it
 * looks for only after that paint.
 */
#include "StartupWatch.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "core/CGlobalLogic.h"

namespace {
QPointer<StartupWatch> g_watch;
} // namespace

StartupWatch *StartupWatch::instance()
{
    return g_watch.data();
}

void StartupWatch::start(QObject *owner)
{
    // A second start while the watch lives is ignored; once its owner has deleted it, the QPointer
    // is null and a new one can be made.
    if (!g_watch)
        g_watch = new StartupWatch(owner);
}

StartupWatch::StartupWatch(QObject *owner)
    : QObject(owner)
{
    m_clock.start();
    QCoreApplication::instance()->installEventFilter(this);
    m_tick.setInterval(10);
    connect(&m_tick, &QTimer::timeout, this, &StartupWatch::look);
    m_tick.start();
}

bool StartupWatch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::Paint) && watched->isWidgetType()) {
        const QString name = watched->objectName();
        if (name == QLatin1String("StartupSplash") && type == QEvent::Show) {
            m_splashSeen = true;
            // A splash shown again voids the earlier hide time, so done() waits for the latest
            // hide.
            m_splashGone = -1;
        } else if (name == QLatin1String("StartupSplash") && type == QEvent::Hide) {
            m_splashGone = m_clock.elapsed();
        } else if (type == QEvent::Paint && m_mainShown < 0
                   && static_cast<QWidget *>(watched)->window()->objectName() == QLatin1String("MainWindow")) {
            m_mainShown = m_clock.elapsed();
        }
    }
    return QObject::eventFilter(watched, event);
}

void StartupWatch::look()
{
    if (m_mainShown < 0 || m_loadingEnded >= 0)
        return;
    if (CGlobalLogic::exists() && !CGlobalLogic::Instance()->localDevicesLoading())
        m_loadingEnded = m_clock.elapsed();
    if (m_loadingEnded >= 0)
        m_tick.stop();
}
