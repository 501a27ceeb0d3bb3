#pragma once
// Values shared by the video cells, the grids and the pages that own them.

#include <cstdint>

// The button a cell reports to its grid.
enum Btn_Type_EX : int {
    BtnStop = 0,
    BtnRecord = 1,
    BtnCapture = 2,
    BtnAudio = 3,
};

// Messages a grid sends to a cell: 0 play position and 1 play speed (playback cells), 3 the
// title text, 4 the text in the middle of the cell.
enum WndMessage_type : int {
    WndMesPosition = 0,
    WndMesSpeed = 1,
    WndMesTitle = 3,
    WndMesCenter = 4,
};

// The first global window number of each video area; an area owns 64 numbers from its base.
namespace PageWindowBase {
constexpr int Live1 = 0;
constexpr int Live2 = 64;
constexpr int Live3 = 128;
constexpr int Live4 = 192;
constexpr int Playback = 256;
constexpr int WindowsPerArea = 64;
// The base of live page id 2..5.
constexpr int forLivePage(int pageId)
{
    return (pageId - 2) * WindowsPerArea;
}
} // namespace PageWindowBase

// What a window shows: (channel << 24) | device id; 0 nothing. Kept unsigned so that channels
// 128 to 255 survive the round trip.
using WndChannelKey = uint32_t;

inline WndChannelKey makeWndChannelKey(long device, int channel)
{
    return (uint32_t(channel & 0xFF) << 24) | (uint32_t(device) & 0xFFFFFFu);
}
inline long wndKeyDevice(WndChannelKey key)
{
    return long(key & 0xFFFFFFu);
}
inline int wndKeyChannel(WndChannelKey key)
{
    return int(key >> 24);
}
