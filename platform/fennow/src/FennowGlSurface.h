#pragma once
// Offscreen surfaces for the fish-eye views' OpenGL contexts. A surface is made on the GUI thread
// (some platforms back it with a hidden window); contexts are made and used on the thread that
// draws.

#include <memory>

class QOffscreenSurface;

namespace FennowGl {

// How long a thread waits for the GUI thread to make a surface or answer the probe.
constexpr int kGuiWaitMs = 2000;

// An offscreen surface, made on the GUI thread; null when there is no GUI application, the
// platform has no OpenGL, or the GUI thread does not answer within kGuiWaitMs. The surface is
// deleted on the GUI thread when the last reference goes.
std::shared_ptr<QOffscreenSurface> makeSurface();

} // namespace FennowGl
