#pragma once
// The device connection contract. One connection object per device protocol, each a
// process-wide object made on first use; workers and sessions reach devices only through it.
// Operations a protocol does not offer answer -25 (not supported), false or 0 and do nothing.

#include <cstdint>
#include <map>
#include <mutex>

#include "DeviceConnectionTypes.h"

struct IpChangeRequest;

class ISocketInterFace
{
public:
    struct StreamEntry
    {
        StreamDataCallBack callback = nullptr;
        void *user = nullptr;
    };

    // The connection of a protocol value (0, 8, 9 the maker's; 1 ONVIF; 2 Hikvision; 3 Dahua),
    // made on first use; null for any other value or a protocol whose connection is not built.
    // The device type is not read.
    static ISocketInterFace *getConnection(int32_t deviceType, int32_t vendor);
    // Destroys the connection of 0/8/9 (one object), 1 or 3; does nothing for other values.
    static void releaseConnection(int32_t deviceType, int32_t vendor);
    // Every connection made so far cuts off the record searches of that user (see
    // forgetRecordSearches); made by a model's end, before the model goes.
    static void forgetRecordSearchesEverywhere(void *user);

    // Connection families; one object serves every protocol value of a family.
    enum Family { FamilyMaker, FamilyOnvif, FamilyHik, FamilyDahua, FamilyCount };
    using Factory = ISocketInterFace *(*)();
    // The family of a protocol value, or FamilyCount for none.
    static Family familyOf(int32_t vendor);
    // Replaces the factory that makes a family's connection (connections of later protocols,
    // tests). A null factory restores the built-in one. Takes effect at the next first use.
    static void setFactory(Family family, Factory factory);

    virtual ~ISocketInterFace();

    // Stream table, each under the base mutex.
    int addStream(int32_t stream, StreamDataCallBack callback, void *user);
    int findStream(int32_t stream, StreamEntry *out) const;
    int removeStream(int32_t stream);
    // Hands one piece of stream data to the registered callback; data for an unknown handle is dropped.
    void dispatchStream(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length) const;

    virtual int32_t ConnectDeviceByInfo(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy);
    virtual int32_t ConnectDevice(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy) = 0;
    virtual bool DisconnectDevice(int32_t login) = 0;
    virtual int32_t ConnectChanel(int32_t login, int32_t channel, int32_t streamType, void *window,
                                  StreamDataCallBack callback, void *user) = 0;
    virtual bool DisconnectChanel(int32_t stream, int32_t unused1 = 0, int32_t unused2 = 0) = 0;
    virtual int32_t ReservedOperationA(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
    virtual int32_t GetDevConfig(int32_t login, int32_t deviceId, int32_t command, int32_t channel, void *buffer,
                                 int32_t size, int32_t *returned, bool raw);
    virtual int32_t SetDevConfig(int32_t login, int32_t deviceId, int32_t command, int32_t channel, const void *buffer,
                                 int32_t size, bool raw);
    virtual bool ReservedOperationB(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
    virtual int32_t MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType) = 0;
    virtual bool PTZControl(int32_t login, int32_t command, int32_t channel, const PTZParam *param);
    virtual int32_t StartTalk(int32_t login, const void *format, TalkDataCallBack callback, void *user);
    virtual int32_t StopTalk(int32_t talk, int32_t unused = 0);
    virtual int32_t SendTalkData(int32_t talk, const char *data, uint32_t length);
    virtual int32_t QueryRecordFile(RecordSearchQuery query, RecordFileCallBack callback, void *user);
    // Returns once no record search asked with that user can call back any more: a callback
    // running now is waited for, and a search still running calls nothing further. Never made
    // from inside such a callback. A connection whose searches end with their call keeps the
    // default, which does nothing.
    virtual void forgetRecordSearches(void *user);
    virtual int32_t PlaybackByRecordFile(int32_t login, int32_t channel, const RecordFileEntry *entry,
                                         PlayPosCallBack pos, PlayDataCallBack data, void *user);
    virtual int32_t DownLoadByTime(int32_t login, int32_t channel, int64_t begin, int64_t end, char *outName,
                                   const char *savePath, PlayPosCallBack pos, void *user);
    virtual int32_t DownLoadByRecordFile(int32_t login, int32_t channel, const RecordFileEntry *entry,
                                         const char *savePath, PlayPosCallBack pos, void *user);
    virtual int32_t PlaybackByTime(int32_t login, int32_t channel, int64_t begin, int64_t end, PlayPosCallBack pos,
                                   PlayDataCallBack data, void *user);
    virtual bool PausePlayback(int32_t play, bool pause);
    // A paused playback's device sends one more frame; false where the device cannot.
    virtual bool StepPlayback(int32_t play);
    virtual bool StopPlayback(int32_t play);
    virtual bool StopDownload(int32_t play);
    virtual bool SeekPlayback(int32_t play, int32_t seconds, int32_t byteOffset = 0);
    virtual int32_t FastPlayback(int32_t play, int32_t channel, int32_t level);
    virtual int32_t SlowPlayback(int32_t play, int32_t channel, int32_t level);
    virtual bool SearchDevice(Zabrel_LanDeviceInfo *results, int32_t capacity, int32_t *count, int32_t timeoutMs);
    virtual bool SearchDevice_V2(Zabrel_LanDeviceInfo *results, int32_t capacity, int32_t *count, int32_t timeoutMs,
                                 int32_t filter);
    virtual bool SycDeviceTime(int32_t login);
    virtual int32_t ModifyIPWithoutLogin(const IpChangeRequest *request);
    virtual int32_t SetAlarmListen(int32_t login, bool on);
    virtual int32_t QueryDeviceLog(int32_t login, const void *condition, void *buffer, int32_t size);
    virtual int32_t RebootDevice(int32_t login) = 0;
    virtual int32_t SetCallBack(int32_t kind, void *callback, void *user) = 0;

protected:
    ISocketInterFace() = default;

private:
    mutable std::mutex m_streamMutex;
    std::map<int32_t, StreamEntry> m_streams;
};
