// The core library's frame-sink registry is the player's own.

#include "zabrel_framesink.h"

#include "Vispel.h"

bool Zabrel_FrameSink_Register(ZabrelWindowHandle handle, std::shared_ptr<ZabrelFrameSink> sink)
{
    return Vispel_RegisterSink(handle, std::move(sink));
}

void Zabrel_FrameSink_Unregister(ZabrelWindowHandle handle)
{
    Vispel_UnregisterSink(handle);
}

std::shared_ptr<ZabrelFrameSink> Zabrel_FrameSink_Find(ZabrelWindowHandle handle)
{
    return Vispel_FindSink(handle);
}
