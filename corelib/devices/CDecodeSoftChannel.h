#pragma once
// The decode channel of every window: puts the channel operations onto the player library by
// the device's protocol value (`vendor`: the record's Vendor, or the value stored with a local
// record), taps the stream for the window's three local recordings (manual, motion, alarm) and
// counts the frame and bit rates for the main program's overlay.

#include <QPointer>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "CDecodeChannel.h"
#include "CPreRecordBuffer.h"
#include "zabrel_api_init.h"

class CAviFileWriter;
class Clock;
class ZabrelFishEyeView;
class COpenGLThread;
class CRenderInputGate;

class CDecodeSoftChannel : public CDecodeChannel
{
    Q_OBJECT
public:
    explicit CDecodeSoftChannel(int32_t port);
    ~CDecodeSoftChannel() override;

    int32_t setDecodeMode(bool flag) override;
    void SetDisplayRegion(int32_t, QPoint topLeft, QPoint bottomRight, int32_t, int32_t, bool enable) override;
    bool open(int32_t, int32_t vendor, bool realTime) override;
    bool close(int32_t) override;
    bool openFile(int32_t, int32_t vendor, const char *path) override;
    bool closeFile(int32_t) override;
    bool StartPreview(int32_t) override;
    bool StopPreview(int32_t, int32_t) override;
    bool InputData(int32_t, const uint8_t *data, uint32_t length, int32_t, int32_t, int32_t, int32_t) override;
    bool OpenSound(int32_t) override;
    bool CloseSound(int32_t) override;
    bool Capture(int32_t, const char *path) override;
    bool SetColor(int32_t, int32_t brightness, int32_t contrast, int32_t saturation, int32_t hue) override;
    bool GetColor(int32_t, int32_t *brightness, int32_t *contrast, int32_t *saturation, int32_t *hue) override;
    bool Fast(int32_t) override;
    bool Slow(int32_t) override;
    bool Pause(int32_t, bool pause) override;
    bool SetPlayPos(int32_t, float position) override;
    float GetPlayPos(int32_t) override;
    int64_t GetFrameTime(int32_t) override;
    bool NextFrame(int32_t) override;
    bool PrevFrame(int32_t) override;
    int32_t GetBufferValue(int32_t, int32_t bufferType) override;
    int32_t GetSourceBufferRemain(int32_t) override;
    bool ResetSourceBuffer(int32_t) override;
    bool ResetBuffer(int32_t) override;
    bool RefreshPlay(int32_t) override;
    bool QueryInfo(int32_t, int32_t command, char *buffer, int32_t length, int32_t *used) override;
    bool StartSaveData(int32_t, const char *path, int32_t type) override;
    bool StopSaveData(int32_t) override;
    bool StartRecord(int32_t, const char *path) override;
    bool StopRecord(int32_t, int32_t *h265) override;
    bool isRecording() override;
    bool StartMotionRecord(int32_t, const char *path) override;
    bool StopMotionRecord(int32_t, int32_t *h265) override;
    bool isMotionRecording() override;
    bool StartAlarmRecord(int32_t, const char *path) override;
    bool StopAlarmRecord(int32_t, int32_t *h265) override;
    bool isAlarmRecording() override;
    uint32_t preRecordedMs(bool motion) override;
    bool SetVolume(int32_t, uint16_t volume) override;
    uint16_t GetVolume(int32_t) override;
    bool GetPictureSize(int32_t, int32_t *width, int32_t *height) override;
    bool SetPortOption(int32_t, int32_t value) override;
    bool ReservedQuery(int32_t, int32_t, int32_t) override;
    bool SetFluency(int32_t, int32_t level) override;
    bool SetFileEndCallBack(int32_t, DecodeFileEndCallBack callback, void *user) override;
    bool SetStatusCallBack(int32_t, DecodeStatusCallBack callback, void *user) override;
    int32_t SetCallBack(int32_t kind, void *callback, void *user) override;
    int32_t InputDecodedFrame(int32_t, const uint8_t *frame, int32_t, int32_t width, int32_t height, int32_t,
                              int32_t) override;
    int32_t ReservedValue() override;
    bool SetRenderStatus(bool render) override;
    bool OpenFrameParser(int32_t) override;
    bool CloseFrameParser(int32_t) override;

    // Codec the parser last reported: -1 none yet, 2 H.264, 5 H.265.
    int32_t streamCodec() const { return m_streamCodec; }
    // Overlay figures of the last full second: frames per second and kbit/s.
    uint32_t frameRate() const { return m_frameRate; }
    uint32_t bitRate() const { return m_bitRate; }
    // A path names an AVI file when the text after its last dot is "avi".
    static bool namesAvi(const char *path);
    // The clock whose steady milliseconds time the rate window (null: the system clock).
    static void setClock(const Clock *clock);
    // The window's fish-eye render thread, while the window shows a fish-eye stream.
    bool showsFishEye();
    // Seconds of recent video every live channel keeps for its motion and alarm recordings
    // (0: none, the default); read by each channel at its next frame.
    static void setPreRecordSeconds(int32_t seconds);
    static int32_t preRecordSeconds();
    // What the channel holds now (parser lock taken).
    uint32_t heldPreRecordMs();

private:
    enum Slot { Manual = 0, Motion = 1, Alarm = 2 };
    struct SlotState
    {
        FILE *raw = nullptr;
        char path[RecordPathLength] = {};
        CAviFileWriter *avi = nullptr;
        uint32_t preRecordedMs = 0; // the held video the file began with
        uint64_t lastSerial = 0;    // the last frame given to the slot's files (record lock)
    };

    bool startSlot(Slot slot, const char *path);
    // Writes the held video into a just opened event recording (both locks held).
    void writePreRecord(Slot slot);
    bool stopSlot(Slot slot, int32_t *h265);
    bool slotRecording(Slot slot);
    FILE *&rawOf(Slot slot);
    char *pathOf(Slot slot);
    void switchToH265(Slot slot);
    void recordingTap(const uint8_t *data, uint32_t length);
    void appendRaw(const uint8_t *data, uint32_t length, bool onlyNonAvi);
    void closeParser();
    void onDraw(void *deviceContext);
    // Made on the first info packet of a playing window (render lock held).
    COpenGLThread *renderThread();
    // Stops and destroys the render thread; afterwards no picture of it reaches the window.
    void endRenderThread();

    static void decodeThunk(int32_t port, const uint8_t *const planes[3], const int32_t strides[3], int32_t width,
                            int32_t height, int64_t timeMs, int32_t type, void *user);
    static void drawThunk(int32_t port, void *deviceContext, void *user);
    static void infoThunk(int32_t port, int32_t value, int32_t infoType, const void *info, int32_t length, void *user);

    // The recording tap's frame parser. The stream thread parses while a worker thread may
    // close or re-open the channel: the parser and its key-frame state change only under
    // m_parserMutex (taken before m_recordMutex, never after it).
    std::mutex m_parserMutex;
    void *m_parser = nullptr;
    int32_t m_keyFrameSeen = 0;
    CPreRecordBuffer m_preRecord; // parser lock
    uint64_t m_frameSerial = 0;   // running number of the tap's frames (parser lock)
    std::atomic<int32_t> m_streamCodec{-1};
    bool m_manualAvi = false;
    SlotState m_slots[3];

    // Rate window: the stream thread counts the bytes in, the player's draw thread the rest.
    uint32_t m_windowStart = 0;
    std::atomic<uint64_t> m_bytesIn{0};
    uint32_t m_drawn = 0;
    uint32_t m_bitRate = 0;
    std::atomic<uint32_t> m_lastLength{0};
    std::atomic<uint32_t> m_decoded{0}; // counted on the decode thread
    uint32_t m_frameRate = 0;

    std::mutex m_recordMutex;
    ZabrelDrawCallback m_mainDraw = nullptr;
    void *m_mainDrawUser = nullptr;
    int32_t m_pictureWidth = 1920;
    int32_t m_pictureHeight = 1080;
    uint8_t *m_picture = nullptr;

    // Fish-eye rendering: guarded by the render lock, which the player's callbacks take.
    std::mutex m_renderMutex;
    std::unique_ptr<COpenGLThread> m_renderThread;
    bool m_fishEyeAllowed = false;     // between StartPreview and StopPreview
    QPointer<QObject> m_fishEyeWidget; // the view's object: while it lives, m_fishEyeView is valid
    ZabrelFishEyeView *m_fishEyeView = nullptr;
    CRenderInputGate *m_renderInput = nullptr; // the window's gestures to the render thread; goes on its own thread
};
