#pragma once
// The live-video session of one device channel: joins the device's connection, the live stream
// it runs for the channel, and the decode channel of the window that shows it. Stream bytes
// arrive on the connection's thread (onStreamData) and go straight to the decode channel.
//
// The session has no lock: its owner (the live-view worker) serialises every call but
// onStreamData, which touches only the decode channel and the last reported picture size.

#include <atomic>
#include <cstdint>

class ISocketInterFace;

class CRealSession
{
public:
    CRealSession(uint32_t deviceId, int32_t channel, int32_t window);
    ~CRealSession();
    CRealSession(const CRealSession &) = delete;
    CRealSession &operator=(const CRealSession &) = delete;

    void setStreamType(int32_t type) { m_streamType = type; }
    int32_t streamType() const { return m_streamType; }
    void setDecodeOption(bool option) { m_decodeOption = option; }

    uint32_t deviceId() const { return m_deviceId; }
    int32_t channel() const { return m_channel; }
    int32_t windowNumber() const { return m_window; }
    int32_t streamHandle() const { return m_stream.load(); }
    int32_t displayWindow() const { return m_displayWindow.load(); }

    bool OpenVideo(uintptr_t windowHandle, int32_t window);
    // 0, or -100 when the connection refused to stop the stream.
    int32_t CloseVideo();
    // Alarm video: a channel of a device that the caller logged in itself on the maker's
    // connection, shown in a preview window (whose live video, if any, is stopped first).
    bool OpenAlarmVideo(int32_t window, int32_t channel, int32_t login, int32_t streamType);
    void CloseAlarmVideo(int32_t login, int32_t window);
    // The log-in handle of the last successful alarm open (0 for sessions of OpenVideo).
    int32_t loginHandle() const { return m_login; }
    void setDisplayWnd(uintptr_t windowHandle);
    bool SetColor(int32_t brightness, int32_t contrast, int32_t saturation, int32_t hue);
    bool Capture(const char *path);
    bool OpenSound();
    bool CloseSound();
    bool SetRenderStatus(bool render);
    int32_t SetFluencyLevel(int32_t level);

    // The stream-data callback handed to the connection (user = the session).
    static void streamCallback(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length, void *user);
    void onStreamData(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length);

    // The fluency level that opens use (1 to 7).
    static void setFluency(int32_t level);
    static int32_t fluency();

private:
    bool startStream(ISocketInterFace *socket, int32_t login, int32_t channel, int32_t streamKind, uintptr_t windowHandle);
    bool openRecordPlan(ISocketInterFace *socket, int32_t login, int32_t channel);
    void shutChannel(bool closeParser);
    void closeDisplay();

    int32_t m_login = 0;
    uint32_t m_deviceId;
    int32_t m_channel;
    int32_t m_window;
    std::atomic<int32_t> m_stream {0};
    int32_t m_streamType = 0;
    std::atomic<int32_t> m_displayWindow {-1};
    int32_t m_lastWidth = 0;
    int32_t m_lastHeight = 0;
    bool m_decodeOption = false;
};
