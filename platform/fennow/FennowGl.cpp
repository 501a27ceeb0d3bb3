/*
 * Makes offscreen surfaces and asks OpenGL for its shading-language version, from whichever thread
 * calls. On the GUI thread, the work is done directly; from another thread it is queued to the GUI
 * thread and waited for with a time limit. The state of such a wait is held by shared pointers,
 * because the queued call may run after the waiting function has returned.
 */
#include "FennowGl.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSemaphore>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace FennowGl {

namespace {

constexpr int kGuiWaitMs = 2000;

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
    // The last reference may go on any thread, so deletion is left to the surface's own event
    // loop. Once the application object is gone that loop can't be relied on, and the surface is
    // deleted at once.
    return std::shared_ptr<QOffscreenSurface>(surface, [](QOffscreenSurface *s) {
        if (QCoreApplication::instance())
            s->deleteLater();
        else
            delete s;
    });
}

} // namespace

bool onGuiThread()
{
    return !qGuiApp || QThread::currentThread() == qGuiApp->thread();
}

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
    // Calls queued to the same object run in order, so the deletion below comes after the
    // creation, and deleting a null surface does nothing.
    if (!handover->done.tryAcquire(1, kGuiWaitMs)) {
        // The surface may still be made later; it is then deleted on the GUI thread.
        QMetaObject::invokeMethod(
            qGuiApp, [handover] { delete handover->surface; }, Qt::QueuedConnection);
        return nullptr;
    }
    return owned(handover->surface);
}

std::string shadingLanguageVersion()
{
    std::shared_ptr<QOffscreenSurface> surface = makeSurface();
    if (!surface)
        return {};
    // Declared after the surface, the context is destroyed before it.
    QOpenGLContext context;
    context.setFormat(surface->format());
    if (!context.create() || !context.makeCurrent(surface.get()))
        return {};
    const auto *text = reinterpret_cast<const char *>(context.functions()->glGetString(GL_SHADING_LANGUAGE_VERSION));
    std::string version = text ? text : "";
    context.doneCurrent();
    return version;
}

std::string probeShadingLanguage(bool *known, std::function<void(const std::string &)> late)
{
    if (known)
        *known = true;
    if (!qGuiApp || onGuiThread())
        return shadingLanguageVersion();
    struct Probe
    {
        std::mutex mutex;
        std::condition_variable answered;
        bool done = false;
        bool gaveUp = false;
        std::string version;
        std::function<void(const std::string &)> late;
    };
    auto probe = std::make_shared<Probe>();
    probe->late = std::move(late);
    QMetaObject::invokeMethod(
        qGuiApp,
        [probe] {
            const std::string version = shadingLanguageVersion();
            std::function<void(const std::string &)> late;
            {
                std::lock_guard<std::mutex> lock(probe->mutex);
                probe->version = version;
                probe->done = true;
                // done and gaveUp change under one mutex, so an answer goes either to the waiting
                // caller or to late, not to both.
                if (probe->gaveUp)
                    late = probe->late;
            }
            probe->answered.notify_all();
            // Called with the mutex released, so the callback can take its time or probe again
            // without blocking on this lock.
            if (late)
                late(version);
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(probe->mutex);
    // Testing done covers an answer that came before the wait began, as well as spurious wake-ups.
    if (probe->answered.wait_for(lock, std::chrono::milliseconds(kGuiWaitMs), [&] { return probe->done; }))
        return probe->version;
    probe->gaveUp = true;
    if (known)
        *known = false;
    return {};
}

} // namespace FennowGl
