#include "Trevel.h"

#include "TrevelParser.h"

TrevelHandle Trevel_Create(int32_t, uint32_t bufferSize)
{
    if (bufferSize == 0)
        return nullptr;
    return new TrevelParser(bufferSize);
}

void Trevel_Destroy(TrevelHandle handle)
{
    delete static_cast<TrevelParser *>(handle);
}

int32_t Trevel_InputData(TrevelHandle handle, const uint8_t *data, uint32_t length)
{
    if (!handle)
        return 0;
    return static_cast<TrevelParser *>(handle)->input(data, length) ? 1 : 0;
}

const TrevelFrameInfo *Trevel_GetFrame(TrevelHandle handle)
{
    if (!handle)
        return nullptr;
    return static_cast<TrevelParser *>(handle)->next();
}
