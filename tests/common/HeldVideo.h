#pragma once
// Test helper: the play time in milliseconds of the pre-alarm video that a display window's
// decode channel holds now (0 for a window without a software channel).

#include <memory>

#include "CDecodeChannelManager.h"
#include "CDecodeSoftChannel.h"

inline uint32_t heldVideoMs(int32_t window)
{
    const auto channel = std::dynamic_pointer_cast<CDecodeSoftChannel>(
        CDecodeChannelManager::instance()->channelOfWindow(window));
    return channel ? channel->heldPreRecordMs() : 0;
}
