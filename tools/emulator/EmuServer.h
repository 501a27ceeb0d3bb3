#pragma once
// The emulator process: one loop serving every device, the control port and the search port.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CarrowWire.h"
#include "EmuClip.h"
#include "EmuDevice.h"
#include "EmuOptions.h"
#include "Reactor.h"

namespace zvemu {

class EmuServer
{
public:
    explicit EmuServer(const EmuOptions &options);
    ~EmuServer();

    // Loads the clips and opens every socket; false with a reason.
    bool start(std::string &error);
    // Serves until "quit" arrives on the control port.
    void run();
    // Lines for stdout: one per device, then the ready line.
    std::string readyText() const;

    carrow::Reactor &reactor() { return m_reactor; }
    const EmuOptions &options() const { return m_options; }
    const EmuClip &clip(int streamType) const { return streamType == 0 ? m_main : m_sub; }
    // The fish-eye test picture of a stream type (a position-coded circle).
    const EmuClip &fisheyeClip(int streamType) const { return streamType == 0 ? m_fishMain : m_fishSub; }
    size_t deviceCount() const { return m_devices.size(); }
    const EmuDevice &deviceAt(size_t i) const;
    // Executes one control line; the answer line without its line end.
    std::string command(const std::string &line);
    // Bytes that break the framing in the named way; empty for an unknown kind.
    static std::vector<uint8_t> garbageBytes(const std::string &kind);

private:
    struct ControlClient
    {
        int fd;
        std::string input;
    };
    struct Challenge
    {
        uint8_t nonce[carrow::kNonceSize];
        int64_t expires;
    };

    bool openControl(std::string &error);
    bool openSearch(std::string &error);
    void onControlAccept();
    void onControlData(int fd);
    void onSearch();
    void tick();
    EmuDevice *device(const std::string &indexText);
    EmuDevice *deviceByMac(const std::string &mac);

    EmuOptions m_options;
    carrow::Reactor m_reactor;
    EmuClip m_main;
    EmuClip m_sub;
    EmuClip m_fishMain;
    EmuClip m_fishSub;
    std::vector<std::unique_ptr<EmuDevice>> m_devices;
    int m_controlFd = -1;
    int m_controlPort = 0;
    int m_searchFd = -1;
    int m_searchPort = 0;
    std::map<int, ControlClient> m_controlClients;
    std::map<std::string, Challenge> m_challenges; // by MAC
};

} // namespace zvemu
