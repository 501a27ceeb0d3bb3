#pragma once
// OpenGL for the fish-eye views: offscreen surfaces and the support probe. A surface is made on
// the GUI thread (some platforms back it with a hidden window); contexts are made and used on
// the thread that draws.

#include <functional>
#include <memory>
#include <string>

class QOffscreenSurface;

namespace FennowGl {

// True on the GUI thread, or when there is no GUI application at all (nothing to wait for).
bool onGuiThread();
// An offscreen surface, made on the GUI thread; null when there is no GUI application, the
// platform has no OpenGL, or the GUI thread does not answer within two seconds. The surface is
// deleted on the GUI thread when the last reference goes.
std::shared_ptr<QOffscreenSurface> makeSurface();
// The shading-language version text of a context made on such a surface; empty when no
// context can be made current.
std::string shadingLanguageVersion();
// The same from any thread, never given up because the GUI thread is busy: off the GUI thread
// the question is queued to it and waited for two seconds; when it has not been answered by
// then, known is false, the result is empty, and `late` receives the version on the GUI thread
// once the GUI has answered.
std::string probeShadingLanguage(bool *known, std::function<void(const std::string &)> late);

} // namespace FennowGl
