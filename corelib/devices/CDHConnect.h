#pragma once
// The connection of protocol value 3, over the DahuaLayer library: log-in and out (setting the
// device clock at each log-in), live streams, PTZ, record search, playback and download,
// local-network search, device time, alarm listening, key frames and reboot. Handles are the
// library's own, passed through unchanged.

#include <mutex>

#include "ISocketInterFace.h"
#include "KeptCallbacks.h"

struct DahuaLayerRecordFile;

class CDHConnect : public ISocketInterFace
{
public:
    CDHConnect();
    ~CDHConnect() override;

    int32_t ConnectDevice(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy) override;
    bool DisconnectDevice(int32_t login) override;
    int32_t ConnectChanel(int32_t login, int32_t channel, int32_t streamType, void *window, StreamDataCallBack callback,
                          void *user) override;
    bool DisconnectChanel(int32_t stream, int32_t unused1 = 0, int32_t unused2 = 0) override;
    int32_t MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType) override;
    bool PTZControl(int32_t login, int32_t command, int32_t channel, const PTZParam *param) override;
    int32_t StopTalk(int32_t talk, int32_t unused = 0) override;
    int32_t QueryRecordFile(RecordSearchQuery query, RecordFileCallBack callback, void *user) override;
    int32_t PlaybackByRecordFile(int32_t login, int32_t channel, const RecordFileEntry *entry, PlayPosCallBack pos,
                                 PlayDataCallBack data, void *user) override;
    int32_t DownLoadByRecordFile(int32_t login, int32_t channel, const RecordFileEntry *entry, const char *savePath,
                                 PlayPosCallBack pos, void *user) override;
    bool PausePlayback(int32_t play, bool pause) override;
    bool StopPlayback(int32_t play) override;
    bool StopDownload(int32_t play) override;
    bool SeekPlayback(int32_t play, int32_t seconds, int32_t byteOffset = 0) override;
    bool SearchDevice(Zabrel_LanDeviceInfo *results, int32_t capacity, int32_t *count, int32_t timeoutMs) override;
    bool SycDeviceTime(int32_t login) override;
    int32_t SetAlarmListen(int32_t login, bool on) override;
    int32_t RebootDevice(int32_t login) override;
    int32_t SetCallBack(int32_t kind, void *callback, void *user) override;

    // The PTZ command of the library for one of ours, and its three parameters.
    struct VendorPtz
    {
        int32_t command = 0;
        int32_t param1 = 0;
        int32_t param2 = 0;
        int32_t param3 = 0;
        bool extended = false; // false: the basic call with byte parameters
    };
    static VendorPtz vendorPtz(int32_t command, const PTZParam &param);
    // The name this connection gives a recording, and back. The name holds no end date: the
    // end lies on the begin's day. parseRecordFileName is false for a name of another form.
    static void recordFileName(const DahuaLayerRecordFile &file, char *out, size_t size);
    static bool parseRecordFileName(const char *name, DahuaLayerRecordFile *file);

private:
    static void onDisconnect(int32_t login, const char *address, int32_t port, void *user);

    std::mutex m_openMutex;    // serialises the opening of live streams
    KeptCallbacks m_callbacks; // the message callback is never called
};

ISocketInterFace *makeDHConnect();
