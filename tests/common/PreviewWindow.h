#pragma once
// Test helper: a live preview window of the library with a frame sink of its own, registered
// for the window's lifetime under handle base + window number.

#include <cstdint>
#include <memory>

#include "zabrel_client.h"

struct PreviewWindow
{
    int32_t number;
    uintptr_t handle;
    std::shared_ptr<ZabrelLatestFrameSink> sink;
    PreviewWindow(int32_t n, uintptr_t handleBase)
        : number(n)
        , handle(handleBase + uintptr_t(n))
        , sink(std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{ZabrelPixelLayout::Yuv420Planes, 0, 0}))
    {
        Zabrel_FrameSink_Register(handle, sink);
        Zabrel_Client_CreatePlayWindow(n, handle, 0);
    }
    ~PreviewWindow() { Zabrel_FrameSink_Unregister(handle); }
    PreviewWindow(const PreviewWindow &) = delete;
    PreviewWindow &operator=(const PreviewWindow &) = delete;
};
