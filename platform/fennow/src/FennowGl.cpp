/*
 * Finds out the shading language version by making a short-lived context on an offscreen surface.
 * probeShadingLanguage does this directly on the GUI thread; from another thread it queues the
 * work there and waits up to kGuiWaitMs, after which the answer goes to the callback instead.
 */
#include "FennowGl.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "FennowGlSurface.h"

namespace FennowGl {

bool onGuiThread()
{
    return !qGuiApp || QThread::currentThread() == qGuiApp->thread();
}

std::string shadingLanguageVersion()
{
    std::shared_ptr<QOffscreenSurface> surface = makeSurface();
    if (!surface)
        return {};
    QOpenGLContext context;
    context.setFormat(surface->format());
    if (!context.create() || !context.makeCurrent(surface.get()))
        return {};
    const auto *text = reinterpret_cast<const char *>(context.functions()->glGetString(GL_SHADING_LANGUAGE_VERSION));
    // The text belongs to OpenGL, so it is copied while the context is still current.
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
    // Shared ownership keeps the record alive for the queued call after the waiting thread has
    // given up.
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
                // done and gaveUp change under the same mutex, so an answer is either returned to
                // the waiter or passed to late, not both.
                if (probe->gaveUp)
                    late = probe->late;
            }
            probe->answered.notify_all();
            // Called on the GUI thread with the mutex released, so the callback does not run under
            // the probe's lock.
            if (late)
                late(version);
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(probe->mutex);
    if (probe->answered.wait_for(lock, std::chrono::milliseconds(kGuiWaitMs), [&] { return probe->done; }))
        return probe->version;
    probe->gaveUp = true;
    if (known)
        *known = false;
    return {};
}

} // namespace FennowGl
