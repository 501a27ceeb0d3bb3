#pragma once
// The connection of protocol value 2, over the HikLayer library: log-in and out, live streams,
// key frames and reboot. Every other operation answers as the base does (not supported).
// HikLayer numbers log-ins and streams from 0 while a handle below 1 means "not logged in"
// here, so the handles handed out are the library's plus 1.

#include <mutex>

#include "ISocketInterFace.h"
#include "KeptCallbacks.h"

class CHKConnect : public ISocketInterFace
{
public:
    CHKConnect();
    ~CHKConnect() override;

    int32_t ConnectDevice(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy) override;
    bool DisconnectDevice(int32_t login) override;
    int32_t ConnectChanel(int32_t login, int32_t channel, int32_t streamType, void *window, StreamDataCallBack callback,
                          void *user) override;
    bool DisconnectChanel(int32_t stream, int32_t unused1 = 0, int32_t unused2 = 0) override;
    int32_t MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType) override;
    int32_t RebootDevice(int32_t login) override;
    int32_t SetCallBack(int32_t kind, void *callback, void *user) override;
    int32_t QueryRecordFile(RecordSearchQuery query, RecordFileCallBack callback, void *user) override;
    int32_t StopTalk(int32_t talk, int32_t unused = 0) override;
    int32_t SetAlarmListen(int32_t login, bool on) override;

private:
    static void onData(int32_t realHandle, uint32_t dataType, const uint8_t *data, uint32_t length, void *user);

    std::mutex m_openMutex;    // serialises the opening of live streams
    KeptCallbacks m_callbacks; // kept, never called: the library reports no alarms and no link loss
};

ISocketInterFace *makeHKConnect();
