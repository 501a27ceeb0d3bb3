#pragma once
// The live-video session of one device channel: joins the device's connection, the live stream
// it runs for the channel, and the decode channel of the window that shows it. Stream bytes
// arrive on the connection's thread (onStreamData) and go straight to the decode channel.
//
// The session has no lock: its owner (the live-view worker) serialises every call but
// onStreamData, which touches only the decode channel and the last reported picture size.

#include <atomic>
#include <cstdint>

#include <QDateTime>
#include <QPoint>
#include <QString>

#include "SessionRecordBlock.h"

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
    bool DisplayRegion(uintptr_t windowHandle, QPoint topLeft, QPoint bottomRight, int32_t a, int32_t b, bool enable);

    // ---- local files (CRealSessionRecording.cpp) ----
    // Raw saving of the received stream into base + "/" + n (n = window number + 1).
    bool StartSaveData(int32_t saveType, const QString &base);
    void StopSaveData();
    // Manual, motion and alarm recording; the first argument is not read.
    bool StartRecord(int32_t, const QString &base);
    bool StartMotionRecord(int32_t, const QString &base);
    bool StartAlarmRecord(int32_t, const QString &base);
    // True when a file was closed.
    bool StopRecord();
    bool StopMotionRecord();
    bool StopAlarmRecord();
    // Asks the decode channel and keeps its answer as the kind's flag.
    bool isRecording();
    bool isMotionRecording();
    bool isAlarmRecording();

    SessionRecordBlock &block(SessionRecordKind kind) { return m_blocks[kind]; }
    const SessionRecordBlock &block(SessionRecordKind kind) const { return m_blocks[kind]; }
    void setWindowNumber(int32_t window) { m_window = window; }

    // Folder of the kind's files for a window ("//" folded for the three recording kinds).
    static QString recordFileFolder(SessionRecordKind kind, const QString &base, int32_t window);
    // File name of the kind for a device protocol value, from the local start time.
    static QString recordFileName(SessionRecordKind kind, int32_t protocol, const QDateTime &start);

    // The stream-data callback handed to the connection (user = the session).
    static void streamCallback(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length, void *user);
    void onStreamData(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length);

    // The fluency level that opens use (1 to 7): the data facade's.
    static int32_t fluency();

private:
    bool startStream(ISocketInterFace *socket, int32_t login, int32_t channel, int32_t vendor, uintptr_t windowHandle);
    bool openRecordPlan(ISocketInterFace *socket, int32_t login, int32_t channel);
    void shutChannel(bool closeParser);
    bool startRecording(SessionRecordKind kind, const QString &base);
    bool stopRecording(SessionRecordKind kind);
    bool queryRecording(SessionRecordKind kind);
    void closeDisplay();

    int32_t m_login = 0;
    uint32_t m_deviceId;
    int32_t m_channel;
    int32_t m_window;
    std::atomic<int32_t> m_stream{0};
    int32_t m_streamType = 0;
    std::atomic<int32_t> m_displayWindow{-1};
    int32_t m_lastWidth = 0;
    int32_t m_lastHeight = 0;
    bool m_decodeOption = false;
    SessionRecordBlock m_blocks[SessionRecord_KindCount];
};
