#pragma once
// The process-wide state behind the Carrow calls: I/O loops, logged-in links, stream and
// talk handles, callbacks and settings.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CarrowLink.h"
#include "CarrowUpgrade.h"
#include "HandleTable.h"

namespace carrow {

struct Settings
{
    int32_t connectWaitMs = 5000;
    int32_t connectTries = 3;
    int32_t keepAliveMs = 5000;
    int32_t keepAliveMisses = 3;
    int32_t defaultWaitMs = 5000;
    std::string searchAddress; // empty: no target set
    uint16_t searchPort = CARROW_DEFAULT_SEARCH_PORT;
};

class CarrowClient : public CarrowLink::Sink
{
public:
    static CarrowClient *instance(); // null before Init and after Cleanup
    static bool init(CarrowDisconnectCallBack cb, void *user);
    static void cleanup();

    // A client of its own, apart from the process-wide one (the other device layers, which
    // speak the same framing), whose handles count from firstHandle. Destroy with destroy().
    static CarrowClient *create(CarrowDisconnectCallBack cb, void *user, int32_t firstHandle = 1);
    static void destroy(CarrowClient *client);
    // While a Scope lives, the Carrow calls made on this thread act on its client instead of
    // the process-wide one.
    class Scope
    {
    public:
        explicit Scope(CarrowClient *client);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        CarrowClient *m_previous;
    };

    Settings settings();
    void updateSettings(const std::function<void(Settings &)> &change);
    void setMessageCallBack(int slot, CarrowMessageCallBack cb, void *user);

    // Log-in on the caller's thread; the handle (> 0) or an error number.
    int32_t login(const std::string &address, uint16_t port, const std::string &user, const std::string &password,
                  uint32_t purpose, CarrowLoginAnswer *answer);
    int32_t logout(int32_t login);
    std::shared_ptr<CarrowLink> link(int32_t login);

    int32_t openStream(int32_t login, int32_t channel, int32_t streamType);
    int32_t setStreamCallBack(int32_t stream, CarrowRealDataCallBack cb, void *user);
    int32_t closeStream(int32_t stream);

    int32_t startTalk(int32_t login, CarrowTalkDataCallBack cb, void *user);
    int32_t sendTalk(int32_t talk, const char *data, uint32_t length);
    int32_t stopTalk(int32_t talk);

    // Playback and download. A download writes the data into the file at savePath.
    struct PlayEntry
    {
        int32_t login = 0;
        uint32_t id = 0;
        FILE *file = nullptr;
        CarrowPositionCallBack pos = nullptr;
        void *posUser = nullptr;
        CarrowPlayDataCallBack data = nullptr;
        void *dataUser = nullptr;
    };
    int32_t openPlay(int32_t login, const PlayOpenRequest &request, const char *savePath, PlayEntry callbacks,
                     std::string *deviceFileName);
    int32_t controlPlay(int32_t play, int32_t action, int32_t value);
    int32_t closePlay(int32_t play);

    int32_t startUpgrade(int32_t login, const char *path, uint32_t kind, CarrowUpgradeCallBack cb, void *user);
    int32_t upgradeState(int32_t upgrade);
    int32_t closeUpgrade(int32_t upgrade);

    void onPush(CarrowLink &link, FrameParser::Frame &frame) override;
    void onLinkClosed(CarrowLink &link, int32_t reason) override;
    void keepAliveSettings(int32_t *intervalMs, int32_t *misses) override;

private:
    struct StreamEntry
    {
        int32_t login = 0;
        uint32_t id = 0;
        CarrowRealDataCallBack cb = nullptr;
        void *user = nullptr;
        int32_t channel = 0;
        int32_t streamType = 0;
    };
    struct TalkEntry
    {
        int32_t login = 0;
        uint32_t id = 0;
        CarrowTalkDataCallBack cb = nullptr;
        void *user = nullptr;
    };
    struct MessageSlot
    {
        CarrowMessageCallBack cb = nullptr;
        void *user = nullptr;
    };

    CarrowClient(CarrowDisconnectCallBack cb, void *user);
    ~CarrowClient() override;
    Reactor &nextReactor();
    int32_t newHandle();
    void dropHandlesOf(int32_t login);
    void onPlayPush(int32_t login, FrameParser::Frame &frame);
    // Takes a handle's entry out of its table and waits until no delivery for it runs;
    // gives the entry's link (null when the link is gone; entry.login 0 when unknown).
    template <typename Entry>
    std::shared_ptr<CarrowLink> takeEntry(HandleTable<Entry> &table, int32_t handle, Entry &entry);

    std::vector<std::unique_ptr<Reactor>> m_reactors;
    std::atomic<uint32_t> m_nextReactor{0};
    std::atomic<int32_t> m_nextHandle{1};
    CarrowDisconnectCallBack m_disconnect;
    void *m_disconnectUser;

    std::mutex m_mutex;
    Settings m_settings;
    MessageSlot m_messages[2];
    std::map<int32_t, std::shared_ptr<CarrowLink>> m_links;
    HandleTable<StreamEntry> m_streams;
    HandleTable<TalkEntry> m_talks;
    HandleTable<PlayEntry> m_plays;
    struct UpgradeEntry
    {
        int32_t login = 0;
        uint32_t id = 0;
        std::shared_ptr<CarrowUpgrade> upgrade;
    };
    // Kept after the link ended, until closeUpgrade: the caller still asks for the state.
    HandleTable<UpgradeEntry> m_upgrades;
    bool onClientThread() const;
};

// The calling thread's last error.
void setLastError(int32_t error);
int32_t lastError();

} // namespace carrow
