#pragma once
// One emulated device: its listener, links, configuration store, PTZ, talk, clock, log and
// the faults the control port asks for.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Carrow.h"
#include "EmuConfigCounts.h"
#include "ObrinRecords.h"

namespace carrow {
class Reactor;
}

namespace zvemu {

class EmuServer;
class EmuSession;

struct PtzState
{
    int32_t command = -1;
    int32_t value1 = 0, value2 = 0, value3 = 0;
    int32_t stop = 0;
    uint32_t count = 0;
};

class EmuDevice
{
public:
    EmuDevice(EmuServer &server, int index, const std::string &address, int port);
    ~EmuDevice();

    int index() const { return m_index; }
    int port() const { return m_port; }
    const std::string &address() const { return m_address; }
    const std::string &serial() const { return m_serial; }
    const std::string &mac() const { return m_mac; }
    int channels() const;
    // 3 for a network decoder (--decoder), else 0; its digital outputs.
    int deviceType() const;
    int digitalChannels() const;
    EmuServer &server() { return m_server; }

    bool listen();
    void stopListening();
    void dropLinks();
    // Control actions.
    void kill();
    bool resume();
    void stall();
    bool restart();
    void reboot(int delayMs);
    bool garbage(const std::string &kind);
    void setBadHello(const std::string &kind) { m_badHello = kind; }
    // Reads of command and channel answer at most length bytes (a faulty device's short
    // record); a negative length answers them whole again.
    void setShortAnswer(int32_t command, int32_t channel, int length);
    int raiseAlarm(int32_t channel, int32_t code, int32_t state = 1);
    void setSerial(const std::string &serial) { m_serial = serial; }
    void tick(int64_t now);

    // Session services.
    bool rebooting() const { return m_rebootAt != 0; }
    bool stalled() const { return m_stalled; }
    bool online() const { return m_listenFd >= 0; }
    int32_t checkLogin(const std::string &user, const uint8_t *deviceNonce, const uint8_t *clientNonce,
                       const char (&userField)[64], const uint8_t *proof, std::string &password);
    int32_t getConfig(int32_t command, int32_t channel, uint32_t maxLength, std::vector<uint8_t> &out);
    // A client's write: a disk record carries out its operation block, a configuration file is
    // imported; any other record is stored.
    int32_t setConfig(int32_t command, int32_t channel, const uint8_t *data, size_t length);
    // Stores a record as the device's own, as it stands (control port).
    int32_t storeConfig(int32_t command, int32_t channel, const uint8_t *data, size_t length);
    void ptz(int32_t channel, const PtzState &state);
    void keepTalk(const uint8_t *frame, size_t length);
    // The talk frame received as the number-th (from 1) since start, while it is kept.
    const std::vector<uint8_t> *talkFrame(uint64_t number) const;
    void log(const char *type, const std::string &data);
    void fillLog(const CarrowLogCondition &c, std::vector<uint8_t> &out);
    void findFiles(const CarrowFindCondition &c, uint32_t maxCount, std::vector<uint8_t> &out);
    void requestReboot() { reboot(-1); }
    CarrowTime clock() const;
    // Sets the device clock to seconds since 1970 (UTC); it runs on from there.
    void setClock(int64_t seconds);
    // UTC calendar time of seconds since 1970, and back.
    static CarrowTime toTime(int64_t seconds);
    static int64_t toSeconds(const CarrowTime &t);
    CarrowSearchEntry searchEntry() const;
    // What a recorder's search of its own network finds (the camera list of command 65): the
    // server's other devices, for the recorders' own search protocol and for all protocols.
    std::vector<uint8_t> networkSearchList(int32_t protocol) const;
    // Address change from the datagram side; the proof was checked by the caller.
    int32_t moveTo(const std::string &address, int port);
    std::string password(const std::string &user) const;

    // Statistics for the control port.
    std::string describe() const;
    uint32_t logins() const { return m_logins; }
    uint32_t failedLogins() const { return m_failedLogins; }
    uint64_t framesSent() const { return m_framesSent; }
    void countFrame() { ++m_framesSent; }
    // Stream frames not sent because the client fell behind.
    uint64_t framesSkipped() const { return m_framesSkipped; }
    void countSkipped(uint64_t n) { m_framesSkipped += n; }
    size_t links() const;
    const EmuConfigCounts &configCounts() const { return m_counts; }

private:
    static constexpr int32_t kDiskRecord = 1004;
    static constexpr int32_t kCapabilityRecord = 1000;
    static constexpr size_t kPlateDetectionByte = 168;
    static constexpr size_t kFaceDetectionByte = 171;
    static constexpr int32_t kTransferRecord = 1032;
    static constexpr int32_t kNetworkSearch = obrin::RecordBase + obrin::NetDevList;
    static constexpr int32_t kLightingSettings = obrin::RecordBase + obrin::Lighting;
    static constexpr int32_t kLightingSensors = obrin::RecordBase + obrin::LightingSensors;

    void onAccept();
    void exportConfigFile(std::vector<uint8_t> &out) const;
    int32_t importConfigFile(const uint8_t *data, size_t length);

    EmuServer &m_server;
    const int m_index;
    std::string m_address;
    int m_port;
    int m_listenFd = -1;
    std::string m_serial;
    std::string m_mac;
    std::vector<std::shared_ptr<EmuSession>> m_sessions;
    std::map<std::pair<int32_t, int32_t>, std::vector<uint8_t>> m_config;
    std::map<std::pair<int32_t, int32_t>, uint32_t> m_shortAnswers;
    std::vector<uint8_t> m_configFile; // what an export hands out and an import replaces
    std::map<int32_t, PtzState> m_ptz;
    std::vector<std::vector<uint8_t>> m_talk; // the last talk frames received
    uint64_t m_talkFrames = 0;
    std::vector<CarrowLogEntry> m_log;
    int64_t m_clockOffset = 0; // seconds added to the system clock (UTC)
    int64_t m_rebootAt = 0;
    bool m_stalled = false;
    std::string m_badHello;
    uint32_t m_logins = 0;
    uint32_t m_failedLogins = 0;
    uint64_t m_framesSent = 0;
    uint64_t m_framesSkipped = 0;
    EmuConfigCounts m_counts;
};

} // namespace zvemu
