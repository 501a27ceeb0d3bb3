#include "FennowGlSurface.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QOffscreenSurface>
#include <QSemaphore>

#include "FennowGl.h"

namespace FennowGl {

namespace {

QOffscreenSurface *createSurface()
{
    auto *surface = new QOffscreenSurface;
    surface->create();
    if (!surface->isValid()) {
        delete surface;
        return nullptr;
    }
    return surface;
}

std::shared_ptr<QOffscreenSurface> owned(QOffscreenSurface *surface)
{
    if (!surface)
        return nullptr;
    return std::shared_ptr<QOffscreenSurface>(surface, [](QOffscreenSurface *s) {
        if (QCoreApplication::instance())
            s->deleteLater();
        else
            delete s;
    });
}

} // namespace

std::shared_ptr<QOffscreenSurface> makeSurface()
{
    if (!qGuiApp)
        return nullptr;
    if (onGuiThread())
        return owned(createSurface());
    // The GUI thread makes it; a GUI thread that is busy elsewhere is not waited for long.
    struct Handover
    {
        QSemaphore done;
        QOffscreenSurface *surface = nullptr;
    };
    auto handover = std::make_shared<Handover>();
    QMetaObject::invokeMethod(
        qGuiApp,
        [handover] {
            handover->surface = createSurface();
            handover->done.release();
        },
        Qt::QueuedConnection);
    if (!handover->done.tryAcquire(1, kGuiWaitMs)) {
        // The surface may still be made later; it is then deleted on the GUI thread.
        QMetaObject::invokeMethod(
            qGuiApp, [handover] { delete handover->surface; }, Qt::QueuedConnection);
        return nullptr;
    }
    return owned(handover->surface);
}

} // namespace FennowGl
