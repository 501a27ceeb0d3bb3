#pragma once
// The connection of ONVIF devices (protocol value 1), over Ambrey.

#include <ctime>
#include <mutex>

#include "ISocketInterFace.h"
#include "KeptCallbacks.h"

struct AmbreyFrameInfo;
struct AmbreySearchEntry;
struct AmbreyTimeRecord;

class COnvifConnect : public ISocketInterFace
{
public:
    COnvifConnect();
    ~COnvifConnect() override;

    int32_t ConnectDevice(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy) override;
    bool DisconnectDevice(int32_t login) override;
    int32_t ConnectChanel(int32_t login, int32_t channel, int32_t streamType, void *window, StreamDataCallBack callback,
                          void *user) override;
    bool DisconnectChanel(int32_t stream, int32_t unused1 = 0, int32_t unused2 = 0) override;
    int32_t MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType) override;
    bool PTZControl(int32_t login, int32_t command, int32_t channel, const PTZParam *param) override;
    bool SearchDevice(Zabrel_LanDeviceInfo *results, int32_t capacity, int32_t *count, int32_t timeoutMs) override;
    bool SycDeviceTime(int32_t login) override;
    int32_t ModifyIPWithoutLogin(const IpChangeRequest *request) override;
    int32_t SetAlarmListen(int32_t login, bool on) override;
    int32_t RebootDevice(int32_t login) override;
    int32_t SetCallBack(int32_t kind, void *callback, void *user) override;

    // The library's number of a PTZ command of the connection interface.
    static int32_t ambreyPtzCommand(int32_t command);
    // The clock record for `now`: UTC date and time, and the minutes UTC is ahead of local time.
    static AmbreyTimeRecord timeRecordAt(time_t now);
    // The data type handed on with a piece of stream data (frame rate x 10,000 for video).
    static int32_t dataTypeOf(const AmbreyFrameInfo &info);
    // One search answer as a search result.
    static void toLanDeviceInfo(const AmbreySearchEntry &entry, Zabrel_LanDeviceInfo *out);

private:
    static int32_t onDisconnect(int32_t login, int32_t reason, int32_t reserved, void *user);
    static void onRealData(int32_t stream, const AmbreyFrameInfo *info, const uint8_t *data, uint32_t length,
                           void *user);

    std::mutex m_streamMutex;  // held while a live stream is opened
    KeptCallbacks m_callbacks; // only the disconnect callback: this connection raises no alarms
};

ISocketInterFace *makeOnvifConnect();
