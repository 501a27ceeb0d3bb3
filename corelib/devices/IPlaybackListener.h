#pragma once
// Who hears the reports of a playback or download session (the playback model).

#include <cstdint>

class CPlaybackSession;

// Events of onPlaybackEvent.
enum PlaybackListenerEvent : int32_t {
    PlaybackEvent_PlayPosition = 3,     // value: per mille of a playback
    PlaybackEvent_DownloadPosition = 4, // value: per mille of a download, 1000 finished
    PlaybackEvent_DownloadStalled = 9,  // value 0: no position for 30 s at 950 per mille or below
};

class IPlaybackListener
{
public:
    virtual ~IPlaybackListener() = default;
    // Runs on the device library's threads and on the session's watchdog thread.
    virtual int32_t onPlaybackEvent(int32_t event, CPlaybackSession *session, int32_t value) = 0;
};
