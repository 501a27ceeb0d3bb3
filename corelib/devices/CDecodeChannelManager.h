#pragma once
// The one table of decode channels: one per window number 0-319, made on first use, and the
// spare channel 490 for captures of channels shown in no window. It also carries the player
// calls that belong to no window: talk-audio playback and capture, and raw-to-AVI conversion.
//
// Channels are handed out as shared pointers: a caller that looked a channel up keeps it alive
// for its operation even when the window's channel is released meanwhile.

#include <ctime>
#include <memory>
#include <mutex>

#include "CDecodeChannel.h"
#include "Vispel.h"

class Clock;

class CDecodeChannelManager
{
public:
    static constexpr int32_t MaxWindows = 320;
    static constexpr int32_t SparePort = 490;
    static constexpr int32_t TalkPort = 499;

    static CDecodeChannelManager *instance();

    bool createChannel(int32_t count);
    std::shared_ptr<CDecodeChannel> channelOfWindow(int32_t window);
    void releaseChannel(int32_t window);
    int32_t windowCount() const;

    static void statusCallback(int32_t window, int32_t status, void *user);
    void onChannelStatus(int32_t window, int32_t status);
    // The clock whose wall seconds space the status reports (null: the system clock).
    static void setClock(const Clock *clock);

    bool convertToAvi(const char *source, const char *target, int32_t mode, VispelConvertCallback callback, void *user);

    bool openTalkPlay(int32_t port, int32_t vendor);
    bool closeTalkPlay(int32_t port, int32_t vendor);
    bool inputTalkData(int32_t port, int32_t vendor, const uint8_t *data, uint32_t length);
    bool startAudioCapture(VispelAudioCaptureCallback callback, int32_t bitsPerSample, int32_t sampleRate,
                           int32_t frameBytes, int32_t unused, void *user, int32_t vendor);
    bool stopAudioCapture(int32_t vendor);

private:
    CDecodeChannelManager() = default;
    std::shared_ptr<CDecodeChannel> makeChannel(int32_t port);

    std::shared_ptr<CDecodeChannel> m_channels[MaxWindows];
    std::shared_ptr<CDecodeChannel> m_spare;
    int32_t m_windowCount = 0;
    int32_t m_lastStatus[MaxWindows] = {};
    std::time_t m_lastStatusTime[MaxWindows] = {};
    mutable std::mutex m_mutex;
};
