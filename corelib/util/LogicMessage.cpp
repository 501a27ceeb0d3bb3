#include "LogicMessage.h"

#include <algorithm>

#include <QByteArray>

#include "TextCodec.h"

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
    const QByteArray utf8 = text ? QByteArray::fromRawData(text, int(strnlen(text, size_t(room)))) : QByteArray();
    copyToField(bytes() + byteOffset, size_t(room), utf8);
}

std::string LogicMessage::text(int byteOffset, int room) const
{
    if (byteOffset < 0 || byteOffset >= ByteSize || room <= 0)
        return std::string();
    room = std::min(room, ByteSize - byteOffset);
    const char *src = bytes() + byteOffset;
    return std::string(src, strnlen(src, size_t(room)));
}
