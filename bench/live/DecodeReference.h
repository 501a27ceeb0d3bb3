#pragma once
// The live benchmark's reference: the work of one window done with FFmpeg's libraries alone.
// One thread per window decodes the clip's access units (looped, one decoder thread, low delay,
// as the player's) at the stream's rate and scales every picture with libswscale to the cell
// size as BGRA, bilinear, as the frame sink gets it. The figure is the threads' own CPU time
// per frame, so starting them costs nothing.

#include <QString>

namespace bench {

// CPU milliseconds per frame of `windows` such threads running for `seconds`; 0 on failure.
double referenceCpuPerFrameMs(const QString &clip, int width, int height, int windows, double seconds, int fps);

} // namespace bench
