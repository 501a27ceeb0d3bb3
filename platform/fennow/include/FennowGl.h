#pragma once
// OpenGL for the fish-eye views: the support probe. Its contexts are made on offscreen surfaces
// that the GUI thread makes (some platforms back them with a hidden window).

#include <functional>
#include <string>

namespace FennowGl {

// True on the GUI thread, or when there is no GUI application at all (nothing to wait for).
bool onGuiThread();
// The shading-language version text of a context made on an offscreen surface; empty when no
// context can be made current.
std::string shadingLanguageVersion();
// The same from any thread, never given up because the GUI thread is busy: off the GUI thread
// the question is queued to it and waited for two seconds; when it has not been answered by
// then, known is false, the result is empty, and `late` receives the version on the GUI thread
// once the GUI has answered.
std::string probeShadingLanguage(bool *known, std::function<void(const std::string &)> late);

} // namespace FennowGl
