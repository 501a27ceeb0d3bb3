#pragma once
// What a live layout of n windows asks of the library: the stream each window opens when the
// automatic stream choice is on, the fluency level of the layout, and how late a picture may be
// at each fluency level before the player counts as behind (Zabrel_Client_SetFluencylevel).
// The main program, the device settings path and the player read these one table.

#include <cstdint>

namespace ZabrelStreamPolicy {

constexpr int kMainStream = 0;
constexpr int kSubStream = 1;

// The stream of a window of a layout of windowCount windows: the main stream up to 4 windows,
// the sub stream above 8, and in between the main stream for the first window of the page only.
constexpr int streamForWindow(int windowCount, bool firstWindow)
{
    if (windowCount <= 4)
        return kMainStream;
    if (windowCount > 8)
        return kSubStream;
    return firstWindow ? kMainStream : kSubStream;
}

// The fluency level (1 most fluent to 7 most real time) of a layout of windowCount windows:
// the more windows, the more each picture must keep up.
constexpr int fluencyLevelForWindows(int windowCount)
{
    if (windowCount < 2)
        return 1;
    if (windowCount <= 4)
        return 2;
    if (windowCount <= 8)
        return 3;
    if (windowCount == 9)
        return 4;
    if (windowCount <= 16)
        return 5;
    if (windowCount <= 25)
        return 6;
    return 7;
}

// How far, in microseconds, a real-time picture may lag behind the newest input at a fluency
// level before the player counts as behind: level 1 a second, level 7 not at all. Levels
// outside 1-7 take the nearest level.
constexpr int64_t lateBoundUs(int fluencyLevel)
{
    constexpr int64_t bounds[7] = {1000000, 500000, 250000, 100000, 60000, 30000, 0};
    return bounds[fluencyLevel < 1 ? 0 : fluencyLevel > 7 ? 6 : fluencyLevel - 1];
}

} // namespace ZabrelStreamPolicy
