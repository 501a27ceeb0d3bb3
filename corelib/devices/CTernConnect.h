#pragma once
// The connection of the maker's own devices (protocol values 0, 8 and 9), over Carrow.

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "ISocketInterFace.h"

struct CarrowSearchEntry;

class CTernConnect : public ISocketInterFace
{
public:
    CTernConnect();
    ~CTernConnect() override;

    int32_t ConnectDeviceByInfo(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy) override;
    int32_t ConnectDevice(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy) override;
    bool DisconnectDevice(int32_t login) override;
    int32_t ConnectChanel(int32_t login, int32_t channel, int32_t streamType, void *window, StreamDataCallBack callback,
                          void *user) override;
    bool DisconnectChanel(int32_t stream, int32_t unused1 = 0, int32_t unused2 = 0) override;
    int32_t GetDevConfig(int32_t login, int32_t deviceId, int32_t command, int32_t channel, void *buffer, int32_t size,
                         int32_t *returned, bool raw) override;
    int32_t SetDevConfig(int32_t login, int32_t deviceId, int32_t command, int32_t channel, const void *buffer,
                         int32_t size, bool raw) override;
    int32_t MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType) override;
    bool PTZControl(int32_t login, int32_t command, int32_t channel, const PTZParam *param) override;
    int32_t StartTalk(int32_t login, const void *format, TalkDataCallBack callback, void *user) override;
    int32_t StopTalk(int32_t talk, int32_t unused = 0) override;
    int32_t SendTalkData(int32_t talk, const char *data, uint32_t length) override;
    int32_t QueryRecordFile(RecordSearchQuery query, RecordFileCallBack callback, void *user) override;
    void forgetRecordSearches(void *user) override;
    int32_t PlaybackByRecordFile(int32_t login, int32_t channel, const RecordFileEntry *entry, PlayPosCallBack pos,
                                 PlayDataCallBack data, void *user) override;
    int32_t DownLoadByTime(int32_t login, int32_t channel, int64_t begin, int64_t end, char *outName,
                           const char *savePath, PlayPosCallBack pos, void *user) override;
    int32_t DownLoadByRecordFile(int32_t login, int32_t channel, const RecordFileEntry *entry, const char *savePath,
                                 PlayPosCallBack pos, void *user) override;
    int32_t PlaybackByTime(int32_t login, int32_t channel, int64_t begin, int64_t end, PlayPosCallBack pos,
                           PlayDataCallBack data, void *user) override;
    bool PausePlayback(int32_t play, bool pause) override;
    bool StepPlayback(int32_t play) override;
    bool StopPlayback(int32_t play) override;
    bool StopDownload(int32_t play) override;
    bool SeekPlayback(int32_t play, int32_t seconds, int32_t byteOffset = 0) override;
    int32_t FastPlayback(int32_t play, int32_t channel, int32_t level) override;
    int32_t SlowPlayback(int32_t play, int32_t channel, int32_t level) override;
    bool SearchDevice(Zabrel_LanDeviceInfo *results, int32_t capacity, int32_t *count, int32_t timeoutMs) override;
    bool SearchDevice_V2(Zabrel_LanDeviceInfo *results, int32_t capacity, int32_t *count, int32_t timeoutMs,
                         int32_t filter) override;
    bool SycDeviceTime(int32_t login) override;
    int32_t ModifyIPWithoutLogin(const IpChangeRequest *request) override;
    int32_t SetAlarmListen(int32_t login, bool on) override;
    int32_t QueryDeviceLog(int32_t login, const void *condition, void *buffer, int32_t size) override;
    int32_t RebootDevice(int32_t login) override;
    int32_t SetCallBack(int32_t kind, void *callback, void *user) override;

    // Number of record searches that may run at once.
    static constexpr int kRecordSearchThreads = 64;

private:
    // One record search's way back to its caller, cut when the caller goes.
    struct SearchCall
    {
        RecordFileCallBack callback = nullptr;
        void *user = nullptr;
        std::mutex lock; // held while the callback runs
        bool cut = false;
        // Calls back unless cut; false once cut.
        bool answer(int32_t login, const DeviceRecordFile *records, int32_t count);
    };

    int32_t login(const Zabrel_DeviceInfo &record, Zabrel_DeviceInfo *copy, int32_t loginType);
    static void runRecordSearch(RecordSearchQuery query, SearchCall &call);
    void storeSearchEntry(const CarrowSearchEntry *entry);

    static void onDisconnect(int32_t login, int32_t reason, int32_t reserved, void *user);
    static int32_t onMessage(int32_t login, const char *data, uint32_t length, void *user, int32_t type);
    static int32_t onMessageEx(int32_t login, const char *data, uint32_t length, void *user, int32_t type);
    static void onRealData(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length, void *user);
    static void onSearchEntry(const CarrowSearchEntry *entry, void *user);

    std::mutex m_closeMutex;

    std::mutex m_callbackMutex; // guards the two callback pairs, never held while they run
    MessageCallBack m_messageCallback = nullptr;
    void *m_messageUser = nullptr;
    DisconnectCallBack m_disconnectCallback = nullptr;
    void *m_disconnectUser = nullptr;

    struct SearchSlot
    {
        std::thread thread;
        std::atomic<bool> running{false};
        std::shared_ptr<SearchCall> call; // the last search's, kept until the slot's next
    };
    std::mutex m_recordSearchMutex;
    std::array<SearchSlot, kRecordSearchThreads> m_recordSearches;
    int m_nextRecordSearch = 0;

    std::mutex m_searchMutex; // one local-network search at a time
    Zabrel_LanDeviceInfo *m_searchResults = nullptr;
    int32_t m_searchCount = 0;
    int32_t m_searchCapacity = 0;
    int32_t m_searchFilter = 0;
};

ISocketInterFace *makeTernConnect();
