// zvemu: serves many emulated devices of our own protocol on loopback, for tests and
// benchmarks. See docs/device-emulator.md.

#include <csignal>
#include <cstdio>
#include <string>

#include "EmuServer.h"

int main(int argc, char **argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    carrow::raiseDescriptorLimit();
    zvemu::EmuOptions options;
    std::string error;
    if (!zvemu::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "zvemu: %s\n", error.c_str());
        return 2;
    }
    zvemu::EmuServer server(options);
    if (!server.start(error)) {
        std::fprintf(stderr, "zvemu: %s\n", error.c_str());
        return 1;
    }
    std::fputs(server.readyText().c_str(), stdout);
    std::fflush(stdout);
    server.run();
    return 0;
}
