#pragma once
// The configuration model (route 4): device settings records, PTZ with the preset and tour
// mirror, channel names and fish-eye mode, decoder and status records, the plate functions,
// firmware upgrade and the device log search. Requests arrive on its own thread through the
// CProcessBase loop, one at a time; each gets one reply, and what the caller sees are the
// notifications to the application side (docs/device-config.md).
//
// It keeps one configuration session per device, keyed by the device id in decimal, from the
// first request that needs one until the device has been logged out (274) or the model ends.

#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "CProcessBase.h"
#include "Carrow.h"
#include "zabrel_records.h"

class CDeviceConfigSession;

class CConfigureMdl : public CProcessBase
{
    Q_OBJECT
public:
    explicit CConfigureMdl(CProcessBase *owner);
    ~CConfigureMdl() override;

    // The device's session, made on first use; null when none can be made.
    CDeviceConfigSession *getSession(uint32_t deviceId);
    // Opens the configuration session of a device known to the library, from any thread, so
    // that the synchronous digital-channel calls find the device registered; false when no
    // configuration model runs or the device is unknown.
    static bool ensureSession(uint32_t deviceId);
    void removeSession(uint32_t deviceId);
    int sessionCount() const;

    // How the model waits after a DDNS apply (3,000 or 8,000 ms); a test seam, process-wide.
    static void setPauseFunction(std::function<void(int ms)> pause);

    // The progress callback of a firmware upgrade, on the device library's thread.
    static void onUpgradeProgress(int32_t login, int32_t channel, int32_t total, int32_t sent, void *user);

    // Log entries a page holds at most.
    static constexpr int LogPageSize = 128;

protected:
    int32_t handleRequest(const RoutedMessage &msg) override;
    int32_t handleNotify(const RoutedMessage &msg) override;
    int32_t handleReply(const RoutedMessage &reply, const RoutedMessage &request) override;

private:
    // One entry of a fetched log page, kept to deliver the page again.
    struct LogPageEntry
    {
        uint32_t subType = 0;
        uint32_t index = 0;
        char deviceName[256] = {};
        int64_t time = 0; // seconds since 1970, local time
        char info[512] = {};
    };

    int32_t dispatch(const RoutedMessage &msg, bool *answered);

    int32_t HandleGetConfig(const RoutedMessage &msg);
    int32_t HandleSetConfig(const RoutedMessage &msg);
    int32_t HandleBitRate(const RoutedMessage &msg, CDeviceConfigSession *session);
    int32_t HandlePreset(const RoutedMessage &msg);
    int32_t HandleTourPoint(const RoutedMessage &msg);
    int32_t HandleClearTour(const RoutedMessage &msg);
    int32_t HandlePtzMove(const RoutedMessage &msg);
    int32_t HandleTourRun(const RoutedMessage &msg, bool rerun, bool *answered);
    void HandleLoginReply(const RoutedMessage &reply);
    int32_t HandleGetChannelName(const RoutedMessage &msg);
    int32_t HandleSetFishEyeMode(const RoutedMessage &msg);
    int32_t HandleGetDecoderStatus(const RoutedMessage &msg);
    int32_t HandleGetOemStatus(const RoutedMessage &msg);
    int32_t HandleConfigByFunction(const RoutedMessage &msg, bool set);
    int32_t HandleStartUpgrade(const RoutedMessage &msg);
    int32_t HandleQueryLog(const RoutedMessage &msg);
    int32_t HandleNextLogPage(const RoutedMessage &msg);
    int32_t HandlePrevLogPage(const RoutedMessage &msg);

    int32_t readFishEyeMode(uint32_t deviceId);
    // Reads one page from the device into the page map under index; the device's result.
    int32_t fetchLogPage(uint32_t deviceId, int page);
    void sendCachedPage(uint32_t deviceId, int page);
    void sendLogEnd(uint32_t deviceId, int previous, int next);
    void reportUpgrade(uint32_t deviceId, int32_t channel, int32_t percent, int32_t stage, int32_t error);
    void closeUpgradeChannel();

    void reply(const RoutedMessage &request, int32_t result);
    void sendNote(RoutedMessage note);

    std::map<QString, std::unique_ptr<CDeviceConfigSession>> m_sessions;
    mutable std::mutex m_sessionMutex;

    // Log search: the condition keeps the position of the next page to read.
    int m_currentPage = -1;
    int m_lastPage = -1;
    int m_pagesFetched = 0;
    CarrowLogCondition m_logCondition{};
    std::map<int, std::vector<LogPageEntry>> m_logPages;

    // Upgrade: the kind of the last request and the channel record (0 none, -1 sending, else
    // the handle of a finished upgrade); read and written by the progress callback as well.
    std::atomic<int32_t> m_upgradeChannel{0};
    std::atomic<int32_t> m_upgradeKind{0};

    // The last bit-rate tables of the two streams of an encode read.
    int32_t m_streamTables[2][32] = {};
};
