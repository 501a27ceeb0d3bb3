#include "LogicMessage.h"

#include <algorithm>

ModelRoute routeForCode(int32_t code)
{
    if (code >= 152 && code <= 199)
        return Route_Monitor;
    if (code >= 202 && code <= 249)
        return Route_LoginDevice;
    if (code >= 252 && code <= 349)
        return Route_Configure;
    if (code >= 352 && code <= 399)
        return Route_DevControl;
    if (code >= 402 && code <= 499)
        return Route_Playback;
    return Route_Router;
}

void LogicMessage::setText(int byteOffset, const char *text, int room)
{
    if (byteOffset < 0 || byteOffset >= ByteSize || room <= 0)
        return;
    room = std::min(room, ByteSize - byteOffset);
    char *dst = bytes() + byteOffset;
    std::memset(dst, 0, size_t(room));
    if (!text)
        return;
    size_t n = strnlen(text, size_t(room));
    if (n == size_t(room)) {
        // Too long: cut before the character that the last free byte would split.
        n = size_t(room) - 1;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(dst, text, n);
}

std::string LogicMessage::text(int byteOffset, int room) const
{
    if (byteOffset < 0 || byteOffset >= ByteSize || room <= 0)
        return std::string();
    room = std::min(room, ByteSize - byteOffset);
    const char *src = bytes() + byteOffset;
    return std::string(src, strnlen(src, size_t(room)));
}
