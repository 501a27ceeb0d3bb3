#pragma once
// The device-control session of one device: two-way talk, reboot and clock setting.
//
// While talk runs, the computer's microphone (the decode-channel table's audio capture) feeds
// sendTalkFrame() on the capture's thread, which packs each captured frame into a talk frame
// and sends it; the device's audio arrives on the connection's thread and is played on the
// talk port. The owner (the device-control worker) serialises every other call.
//
// The microphone and the talk port exist once per process, so only the session that started
// them stops them: stopping an idle session leaves another device's talk alone.

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "CSessionBase.h"
#include "zabrel_records.h"

class ISocketInterFace;

class CDevCtrlSession : public CSessionBase
{
public:
    CDevCtrlSession(const QString &key, uint32_t deviceId);
    ~CDevCtrlSession();
    CDevCtrlSession(const CDevCtrlSession &) = delete;
    CDevCtrlSession &operator=(const CDevCtrlSession &) = delete;

    // How captured audio is packed (CTalkFrame::AudioType); 2 (A-law) at construction.
    void setAudioType(int32_t type) { m_audioType = type; }
    int32_t audioType() const { return m_audioType.load(); }
    // The connection's talk handle; 0 while no talk runs.
    int32_t talkHandle() const { return m_talk.load(); }
    int32_t audioPort() const { return m_audioPort; }
    // True while this session runs the microphone capture.
    bool capturing() const { return m_capturing; }

    bool StartTalk();
    bool StopTalk();
    bool RebootDevice();
    bool SycDeviceTime();

    // One captured frame (capture thread).
    void sendTalkFrame(const uint8_t *data, int32_t length);

    // The callbacks handed out: the capture's frame callback and the connection's talk data
    // callback (user = the session). Both ignore a session that has been destroyed.
    static void captureFrame(const uint8_t *data, int32_t length, void *user);
    static void deviceAudio(int32_t talk, const char *data, uint32_t length, uint8_t dataType, void *user);

private:
    void onDeviceAudio(int32_t talk, const char *data, uint32_t length);
    // The stored record's login handle and connection; false when either is missing.
    bool loggedInConnection(int32_t *login, ISocketInterFace **connection) const;
    void clearRecord();

    std::atomic<int32_t> m_audioType{2};
    std::atomic<int32_t> m_talk{0};
    const int32_t m_audioPort;
    bool m_capturing = false;
    bool m_playing = false;
    // The device's record while talk runs.
    Zabrel_DeviceInfo m_device{};
    // The protocol value of the talking device, read by the callbacks (-1 while idle).
    std::atomic<int32_t> m_vendor{-1};
    // The two words of the audio format handed to the connection at the start of talk (no
    // connection fills it in); the codec word is the codec byte of frames of types 0 and 1.
    int32_t m_formatKind = 0;
    std::atomic<int32_t> m_formatCodec{0};

    // Guards the send path (frame buffer, talk handle and connection as the sender reads them).
    std::mutex m_sendMutex;
    std::unique_ptr<uint8_t[]> m_frame;
    ISocketInterFace *m_sendConnection = nullptr;
};
