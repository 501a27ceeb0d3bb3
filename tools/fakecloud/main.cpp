// fakecloud: the test peer of the cloud client, on loopback only.
//
//   fakecloud [--address 127.0.0.1] [--port 15010]
//             [--account NAME:PASSWORD]... [--device ACCOUNT:SERIAL:NAME:USER:PASSWORD]...
//             [--update VERSION|DOWNLOAD_PATH|TIP]
//
// Serves until SIGINT or SIGTERM.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "FakeCloudServer.h"

namespace {
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

int usage()
{
    std::fprintf(stderr, "usage: fakecloud [--address 127.x.y.z] [--port N] [--account NAME:PASSWORD]...\n"
                         "                 [--device ACCOUNT:SERIAL:NAME:USER:PASSWORD]... "
                         "[--update VERSION|PATH|TIP]\n");
    return 2;
}
} // namespace

int main(int argc, char **argv)
{
    std::string address = "127.0.0.1";
    int port = 15010;
    FakeCloudServer server;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string value = argv[++i];
        if (option == "--address") {
            address = value;
        } else if (option == "--port") {
            port = std::atoi(value.c_str());
        } else if (option == "--account") {
            const std::vector<std::string> p = split(value, ':');
            if (p.size() != 2)
                return usage();
            server.addAccount(p[0], p[1]);
        } else if (option == "--device") {
            const std::vector<std::string> p = split(value, ':');
            if (p.size() != 5)
                return usage();
            server.addDevice(p[0], FakeCloudDevice{p[1], p[2], "", "", p[3], p[4]});
        } else if (option == "--update") {
            const std::vector<std::string> p = split(value, '|');
            if (p.size() != 3)
                return usage();
            server.setUpdate(FakeCloudUpdate{p[0], p[1], p[2], {}});
        } else {
            return usage();
        }
    }
    if (port < 0 || port > 65535)
        return usage();

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr); // the server's thread inherits the mask
    if (!server.start(address, uint16_t(port))) {
        std::fprintf(stderr, "fakecloud: cannot listen on %s:%d (a loopback address is required)\n", address.c_str(),
                     port);
        return 1;
    }
    std::printf("fakecloud listening on %s:%u\n", address.c_str(), unsigned(server.port()));
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
