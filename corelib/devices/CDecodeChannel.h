#pragma once
// The decode channel of one video window: it owns one player port (the window number), is fed
// the window's stream bytes, decodes and shows them in the window's frame sink, takes snapshots
// and writes the window's local recordings. Every user works through the operations below; the
// first integer argument of most of them is not read (callers pass 0).

#include <QObject>
#include <QPoint>
#include <atomic>
#include <cstdint>
#include <cstdio>

// Status reports of a channel: (window number, status, user pointer).
using DecodeStatusCallBack = void (*)(int32_t window, int32_t status, void *user);
// The end of a played file: (port, user pointer).
using DecodeFileEndCallBack = void (*)(int32_t port, void *user);

class CDecodeChannel : public QObject
{
    Q_OBJECT
public:
    static constexpr int32_t RecordPathLength = 256;

    explicit CDecodeChannel(int32_t port);
    ~CDecodeChannel() override;

    virtual void setWnd(uintptr_t window);
    virtual uintptr_t wnd();
    virtual int32_t setDecodeMode(bool flag) = 0;
    virtual void PassParams(int32_t, int32_t, int32_t, int32_t, int32_t);
    virtual void SetDisplayRegion(int32_t, QPoint topLeft, QPoint bottomRight, int32_t, int32_t, bool enable);
    virtual bool open(int32_t, int32_t vendor, bool realTime) = 0;
    virtual bool close(int32_t) = 0;
    virtual bool openFile(int32_t, int32_t vendor, const char *path) = 0;
    virtual bool closeFile(int32_t) = 0;
    virtual bool StartPreview(int32_t) = 0;
    virtual bool StopPreview(int32_t, int32_t) = 0;
    virtual bool InputData(int32_t, const uint8_t *data, uint32_t length, int32_t, int32_t, int32_t, int32_t) = 0;
    virtual bool OpenSound(int32_t) = 0;
    virtual bool CloseSound(int32_t) = 0;
    virtual bool Capture(int32_t, const char *path) = 0;
    virtual bool SetColor(int32_t, int32_t brightness, int32_t contrast, int32_t saturation, int32_t hue) = 0;
    virtual bool GetColor(int32_t, int32_t *brightness, int32_t *contrast, int32_t *saturation, int32_t *hue) = 0;
    virtual bool Fast(int32_t) = 0;
    virtual bool Slow(int32_t) = 0;
    virtual bool Pause(int32_t, bool pause) = 0;
    virtual bool SetPlayPos(int32_t, float position) = 0;
    virtual float GetPlayPos(int32_t) = 0;
    virtual int64_t GetFrameTime(int32_t) = 0;
    virtual bool NextFrame(int32_t) = 0;
    virtual bool PrevFrame(int32_t) = 0;
    virtual int32_t GetBufferValue(int32_t, int32_t bufferType) = 0;
    virtual int32_t GetSourceBufferRemain(int32_t) = 0;
    virtual bool ResetSourceBuffer(int32_t) = 0;
    virtual bool ResetBuffer(int32_t) = 0;
    virtual bool RefreshPlay(int32_t) = 0;
    virtual bool QueryInfo(int32_t, int32_t command, char *buffer, int32_t length, int32_t *used) = 0;
    virtual bool StartSaveData(int32_t, const char *path, int32_t type) = 0;
    virtual bool StopSaveData(int32_t) = 0;
    virtual bool StartRecord(int32_t, const char *path) = 0;
    virtual bool StopRecord(int32_t, int32_t *h265) = 0;
    virtual bool isRecording() = 0;
    virtual bool StartMotionRecord(int32_t, const char *path) = 0;
    virtual bool StopMotionRecord(int32_t, int32_t *h265) = 0;
    virtual bool isMotionRecording() = 0;
    virtual bool StartAlarmRecord(int32_t, const char *path) = 0;
    virtual bool StopAlarmRecord(int32_t, int32_t *h265) = 0;
    virtual bool isAlarmRecording() = 0;
    // Play time of the pre-alarm video the motion (true) or alarm recording began with at its
    // last start, in milliseconds.
    virtual uint32_t preRecordedMs(bool motion) { return 0; }
    virtual bool SetVolume(int32_t, uint16_t volume) = 0;
    virtual uint16_t GetVolume(int32_t) = 0;
    virtual bool GetPictureSize(int32_t, int32_t *width, int32_t *height) = 0;
    virtual bool SetPortOption(int32_t, int32_t value) = 0;
    virtual bool ReservedQuery(int32_t, int32_t, int32_t) = 0;
    virtual bool SetFluency(int32_t, int32_t level) = 0;
    virtual bool SetFileEndCallBack(int32_t, DecodeFileEndCallBack callback, void *user) = 0;
    virtual bool SetStatusCallBack(int32_t, DecodeStatusCallBack callback, void *user) = 0;
    virtual void setPort(int32_t port);
    virtual int32_t port();
    virtual int32_t SetCallBack(int32_t kind, void *callback, void *user) = 0;
    virtual int32_t InputDecodedFrame(int32_t, const uint8_t *frame, int32_t, int32_t width, int32_t height, int32_t,
                                      int32_t) = 0;
    virtual int32_t ReservedValue() = 0;
    virtual bool SetRenderStatus(bool render) = 0;
    virtual bool OpenFrameParser(int32_t) = 0;
    virtual bool CloseFrameParser(int32_t) = 0;

    // The window number the channel was made for (its port).
    int32_t windowNumber() const { return m_port; }
    bool isOpened() const { return m_opened; }
    int32_t vendor() const { return m_vendor; }
    // Path of the last manual recording that started; empty before the first.
    const char *recordPath() const { return m_recordPath; }

signals:
    void sig_setVRFishType(int, int, int);

protected:
    bool m_opened = false;
    // The protocol value of the device whose stream or file the channel plays (its record's
    // Vendor), which decides how the player takes the data. Set by the worker that opens the
    // channel, read by the connection's thread with each packet.
    std::atomic<int32_t> m_vendor{0};
    int32_t m_port;
    uintptr_t m_window = 0;
    FILE *m_saveFile = nullptr;
    FILE *m_recordFile = nullptr;
    char m_recordPath[RecordPathLength] = {};
};
