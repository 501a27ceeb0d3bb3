#pragma once
// Frame sinks: what a native window handle names on this platform.
//
// The main program registers one sink per video cell under an opaque pointer-sized id, its
// "native window handle", and passes that id wherever a window handle is asked for. The player
// decodes on its own threads and hands every picture of a playing port to the sink of the
// port's window, converted to what the sink asks for: an RGB32 image scaled to the sink's size,
// or the YUV 4:2:0 planes for an OpenGL renderer. A sink keeps at most one frame; a frame that
// arrives before the last one was taken replaces it (the late one is dropped, never queued).
// See docs/frame-sink.md.

#include <cstdint>
#include <memory>

#include <QImage>

#include "KovalinExport.h"

class ZabrelFishEyeView;

using ZabrelWindowHandle = uintptr_t;

enum class ZabrelPixelLayout : int32_t {
    Rgb32 = 0,        // QImage::Format_RGB32 scaled to the sink's size
    Yuv420Planes = 1, // three planes (Y, U, V) at the sink's size, or the decoded size
};

// What a sink wants. A width or height of 0 means the decoded picture's size.
struct ZabrelSinkFormat
{
    ZabrelPixelLayout layout = ZabrelPixelLayout::Rgb32;
    int32_t width = 0;
    int32_t height = 0;
};

// One picture handed to a sink. It owns its pixels (shared, read-only).
struct ZabrelVideoFrame
{
    ZabrelPixelLayout layout = ZabrelPixelLayout::Rgb32;
    int32_t port = -1;
    int32_t width = 0; // size as delivered
    int32_t height = 0;
    int32_t sourceWidth = 0; // size as decoded
    int32_t sourceHeight = 0;
    QImage image;                             // Rgb32: the picture, with the draw callback's overlay on it
    std::shared_ptr<const void> planeStorage; // Yuv420Planes: keeps the planes alive
    const uint8_t *planes[3] = {nullptr, nullptr, nullptr};
    int32_t strides[3] = {0, 0, 0};
    QImage overlay;            // Yuv420Planes: what the draw callback drew (ARGB32, premultiplied)
    uint64_t sequence = 0;     // counts the pictures of the port
    int64_t inputTimeUs = 0;   // monotonic time at which the frame's last byte reached the player
    int64_t deliverTimeUs = 0; // monotonic time of the hand-over
    int64_t sourceTimeUs = 0;  // monotonic send time the source stamped into the frame, else 0
};

// A thread-safe sink. Both functions are called on the player's threads and must not block.
class ZabrelFrameSink
{
public:
    virtual ~ZabrelFrameSink() = default;
    virtual ZabrelSinkFormat sinkFormat() const = 0;
    virtual void presentFrame(ZabrelVideoFrame frame) = 0;
    // The window's fish-eye controls, or null. While the window shows a fish-eye stream the
    // library's renderer tells the view what it shows (queued to the view's thread) and takes
    // the view's choices and gestures (direct, on the view's thread). See zabrel_fisheyeview.h
    // and docs/fisheye.md.
    virtual ZabrelFishEyeView *fishEyeView() const { return nullptr; }
};

// Registers a sink under a window handle (0 is refused); an earlier sink of the handle is
// replaced. The player looks the sink up for every frame, so a sink may come and go at any time.
KOVALIN_API bool Zabrel_FrameSink_Register(ZabrelWindowHandle handle, std::shared_ptr<ZabrelFrameSink> sink);
KOVALIN_API void Zabrel_FrameSink_Unregister(ZabrelWindowHandle handle);
KOVALIN_API std::shared_ptr<ZabrelFrameSink> Zabrel_FrameSink_Find(ZabrelWindowHandle handle);

#include "zabrel_latestframesink.h"
