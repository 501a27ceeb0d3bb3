#pragma once
// Command-line settings of the emulator.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zvemu {

struct EmuOptions
{
    int devices = 1;
    int channels = 4;
    std::string address = "127.0.0.1";
    int basePort = 0;                     // 0: every device gets a free port
    std::vector<int> portList;            // explicit port of each device (wins over basePort)
    std::vector<std::string> addressList; // explicit address of each device (wins over address)
    int controlPort = 0;                  // 0: a free port
    int searchPort = 0;                   // 0: a free port
    std::string clipDir;                  // default: zvemu-clips/ beside the executable
    int rebootDelayMs = 2000;
    int keepAliveMs = 5000;    // what the device asks of clients
    int idleTimeoutMs = 60000; // a link silent this long is dropped
    // Stream form: 0 frames in the private frame format; 2 or 3 (the other vendors' devices)
    // bare H.264 access units, one per data push.
    int personality = 0;
    // The channel whose streams show the fish-eye test picture (with its lens record before
    // every key frame); -1 none.
    int fisheyeChannel = -1;
    // Each stream frame carries its send time (platform/vispel/include/VispelSourceStamp.h).
    bool stampFrames = false;
    // Recordings (playback and download) carry the main-stream clip instead of the sub stream's.
    bool recordMain = false;
    // Devices (by index from 0) that log in as network decoders with this many digital outputs.
    std::map<int, int> decoders;
    // Devices (by index from 0) whose capability record marks plate detection (byte 168).
    std::set<int> plateCameras;
    // Devices (by index from 0) whose capability record marks face detection (byte 171).
    std::set<int> faceCameras;
    std::map<std::string, std::string> users; // default: admin with an empty password
};

// Parses argv; false with a message in error for bad input.
bool parseOptions(int argc, char **argv, EmuOptions &options, std::string &error);

} // namespace zvemu
