#include "LogicMessage.h"

#include <algorithm>

#include <QByteArray>

#include "TextCodec.h"

namespace {
bool within(int32_t code, LogicMessageCode first, LogicMessageCode last)
{
    return code >= first && code <= last;
}
} // namespace

ModelRoute routeForCode(int32_t code)
{
    if (within(code, LOT_Request_LiveFirst, LOT_Request_LiveLast))
        return Route_Monitor;
    if (within(code, LOT_Request_LoginFirst, LOT_Request_LoginLast))
        return Route_LoginDevice;
    if (within(code, LOT_Request_ConfigureFirst, LOT_Request_ConfigureLast))
        return Route_Configure;
    if (within(code, LOT_Request_DevControlFirst, LOT_Request_DevControlLast))
        return Route_DevControl;
    if (within(code, LOT_Request_PlaybackFirst, LOT_Request_PlaybackLast))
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
