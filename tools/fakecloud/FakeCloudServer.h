#pragma once
// A cloud account and update service for the tests, on loopback only. It speaks the cloud
// client's protocol (docs/cloud-protocol.md): it answers the handshake, checks the answered
// challenge of every request, keeps accounts with their bound devices and an update offer,
// and can be told to misbehave (stall, send bytes of the test's choosing, keep connections
// open). Connections are served one after the other on the server's own thread.
//
// For a test's network layer it tells, per client port, whether it has sent everything it
// will send on that connection (settled) and how many bytes that was, so that the test can
// pass quiet seconds at once and still never miss an answer.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CloudMessageHeader.h"

struct FakeCloudDevice
{
    std::string serial;
    std::string name;
    std::string address;
    std::string port;
    std::string loginName;
    std::string loginPsw;
    char state = '1'; // the state character the state answers carry
};

struct FakeCloudAccount
{
    std::string password;
    std::string email;
    std::vector<FakeCloudDevice> devices;
};

struct FakeCloudPicture
{
    std::string name;
    std::string time;
    std::string downloadPath;
};

struct FakeCloudUpdate
{
    std::string version; // the newest version; a query with another one is told of it
    std::string downloadPath;
    std::string tip;
    std::vector<FakeCloudPicture> pictures;
};

class FakeCloudServer
{
public:
    enum class Behaviour {
        Normal,
        StallHandshake,     // reads the challenge and never answers
        StallRequest,       // answers the handshake, reads the request and never answers
        WrongChallengeKind, // answers the handshake with a record that is no challenge
        KeepOpen,           // answers and keeps the connection open until the client closes
    };

    struct Request
    {
        int32_t command = 0;
        std::string body;  // what followed the 44-byte fixed part
        size_t length = 0; // the whole message
    };

    struct Connection
    {
        bool known = false;
        bool settled = false; // nothing more will be sent on it
        size_t written = 0;
    };

    FakeCloudServer() = default;
    ~FakeCloudServer();
    FakeCloudServer(const FakeCloudServer &) = delete;
    FakeCloudServer &operator=(const FakeCloudServer &) = delete;

    // Listens on a loopback address (127.0.0.0/8) and port (0: any free one); false when the
    // address is no loopback address or cannot be bound.
    bool start(const std::string &address = "127.0.0.1", uint16_t port = 0);
    // Listens on `port` (a fixed service port) at a loopback address of its own, picked at random
    // in 127.0.0.0/8, so that checkouts testing at once do not meet; false when none of twenty
    // such addresses could be bound.
    bool startOnFreeLoopback(uint16_t port);
    void stop();
    uint16_t port() const { return m_port; }
    std::string address() const { return m_address; }

    // ---- what it serves ----
    void addAccount(const std::string &name, const std::string &password);
    void addDevice(const std::string &account, const FakeCloudDevice &device);
    std::optional<FakeCloudAccount> account(const std::string &name) const;
    void setUpdate(const FakeCloudUpdate &update);
    void setBehaviour(Behaviour behaviour);
    // The next answer is these bytes, whatever the request.
    void setRawAnswer(const std::string &bytes);
    // The next mapped answer carries this server result.
    void setNextResult(int32_t result);

    // ---- what it saw ----
    std::vector<Request> requests() const;
    int handshakes() const;
    int refusedChallenges() const;
    Connection connection(uint16_t clientPort) const;

    // Builds an answer frame: header and body.
    static std::string frame(int32_t kind, int32_t command, int32_t length, int32_t result, const std::string &body);

private:
    void run();
    // Waits for `fd` or the stop signal: 1 readable, 0 the wait passed, -1 stopping or an error.
    int waitReadable(int fd, int ms) const;
    void serve(int fd, uint16_t clientPort);
    bool readExactly(int fd, unsigned char *out, size_t n);
    std::string readRest(int fd, size_t limit);
    void answerHandshake(int fd, uint16_t clientPort, const unsigned char *challenge);
    void answerRequest(int fd, uint16_t clientPort, const unsigned char *fixed);
    bool acceptChallenge(int32_t command, const unsigned char *answered);
    std::string answerFor(int32_t command, const std::string &body);
    std::string login(const std::string &body);
    std::string mapped(int32_t command, const std::string &body);
    std::string update(const std::string &body);
    std::string deviceState(const std::string &body);
    std::string devicesState(const std::string &body);
    const FakeCloudDevice *findDevice(const std::string &serial) const;
    void send(int fd, uint16_t clientPort, const std::string &bytes);
    void settle(uint16_t clientPort);
    // Waits until the client closes the connection or the server stops.
    void hold(int fd);

    mutable std::mutex m_lock;
    std::map<std::string, FakeCloudAccount> m_accounts;
    FakeCloudUpdate m_update;
    Behaviour m_behaviour = Behaviour::Normal;
    std::optional<std::string> m_rawAnswer;
    std::optional<int32_t> m_nextResult;
    std::vector<Request> m_requests;
    std::deque<cloudwire::CloudChallenge> m_issued;
    std::map<uint16_t, Connection> m_connections;
    int m_handshakes = 0;
    int m_refused = 0;

    std::thread m_thread;
    int m_listenFd = -1;
    int m_wake[2] = {-1, -1};
    uint16_t m_port = 0;
    std::string m_address;
};
