// Our device protocol as the client reads it. A fake device on loopback answers the client's
// connection with the input's bytes (then ends its side); the client logs in (or fails to) and,
// when it got a log-in, asks a configuration record and logs out. The same bytes also go
// through the frame decoder directly, which reaches the bodies a log-in stops short of.

#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Carrow.h"
#include "CarrowWire.h"

namespace {

// Serves the current input to every connection it accepts, one at a time.
class FakeDevice
{
public:
    FakeDevice()
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
        listen(m_listener, 16);
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        std::thread([this] { serve(); }).detach(); // lives as long as the process
    }
    uint16_t port() const { return m_port; }
    void setAnswer(const uint8_t *data, size_t size)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answer.assign(data, data + size);
    }

private:
    void serve()
    {
        for (;;) {
            const int fd = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            std::vector<uint8_t> answer;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                answer = m_answer;
            }
            size_t sent = 0;
            while (sent < answer.size()) {
                const ssize_t n = send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += size_t(n);
            }
            // This side closes first, so the client's ports never wait in TIME_WAIT.
            shutdown(fd, SHUT_WR);
            uint8_t drain[4096];
            pollfd p{fd, POLLIN, 0};
            while (poll(&p, 1, 2000) == 1 && recv(fd, drain, sizeof drain, 0) > 0) {
            }
            close(fd);
        }
    }

    int m_listener = -1;
    uint16_t m_port = 0;
    std::mutex m_mutex;
    std::vector<uint8_t> m_answer;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FakeDevice *device = [] {
        Carrow_Init(nullptr, nullptr);
        Carrow_SetConnectTime(1000, 1);
        Carrow_SetDefaultWaitTime(500);
        return new FakeDevice;
    }();

    carrow::FrameParser decoder;
    if (decoder.feed(data, size)) {
        carrow::FrameParser::Frame frame;
        while (decoder.next(frame)) {
            carrow::LoginReply reply;
            carrow::readRecord(frame.body, reply);
        }
    }

    device->setAnswer(data, size);
    CarrowLoginAnswer answer{};
    int32_t error = 0;
    const int32_t login = Carrow_Login("127.0.0.1", device->port(), "admin", "secret", &answer, &error, 0);
    if (login > 0) {
        uint8_t record[4096];
        uint32_t returned = 0;
        Carrow_GetDevConfig(login, 1, 0, record, sizeof record, &returned, 200);
        Carrow_Logout(login);
    }
    return 0;
}
