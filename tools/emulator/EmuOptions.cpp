/*
 * Turns the command line into an EmuOptions in one pass from left to right, stopping at the first
 * bad argument with a message in error. Options that take a value consume the following argument
 * as well. Checks that involve several options run after the loop, so the options may come in any
 * order. On failure the struct may already hold the values parsed so far, so it should be used
 * only when the result is true.
 */
#include "EmuOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zvemu {

namespace {

// Accepts text only if it is a decimal number to its last character and lies within low..high.
// Otherwise out keeps its value. A number too large for long is clamped by strtol and then fails
// the range check.
bool toInt(const char *text, int low, int high, int &out)
{
    char *end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!text[0] || *end || v < low || v > high)
        return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

bool parseOptions(int argc, char **argv, EmuOptions &o, std::string &error)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Null at the last argument. Options tested with "&& v" then fall through to the unknown
        // argument error.
        const char *v = i + 1 < argc ? argv[i + 1] : nullptr;
        // Reads the value of the current option and steps over it. The index moves only on
        // success, and a missing value counts as a bad one.
        auto number = [&](int low, int high, int &out) {
            if (!v || !toInt(v, low, high, out)) {
                error = "bad value for " + a;
                return false;
            }
            ++i;
            return true;
        };
        if (a == "--devices") {
            if (!number(1, 5000, o.devices))
                return false;
        } else if (a == "--channels") {
            if (!number(1, 64, o.channels))
                return false;
        } else if (a == "--base-port") {
            if (!number(0, 65535, o.basePort))
                return false;
        } else if (a == "--control-port") {
            if (!number(0, 65535, o.controlPort))
                return false;
        } else if (a == "--search-port") {
            if (!number(0, 65535, o.searchPort))
                return false;
        } else if (a == "--reboot-delay") {
            if (!number(0, 600000, o.rebootDelayMs))
                return false;
        } else if (a == "--keepalive") {
            if (!number(100, 600000, o.keepAliveMs))
                return false;
        } else if (a == "--personality") {
            // The range check alone would let 1 through, so it is refused separately, and the
            // message then names the accepted values.
            if (!number(0, 3, o.personality) || o.personality == 1) {
                error = "--personality takes 0, 2 or 3";
                return false;
            }
        } else if (a == "--fisheye-channel") {
            if (!number(0, 63, o.fisheyeChannel))
                return false;
        } else if (a == "--decoder" && v) {
            // INDEX:DIGITAL
            int index = -1, digital = -1;
            char tail = 0;
            // The extra %c catches trailing text: "2:16" converts two fields and passes, "2:16x"
            // converts three and is refused.
            if (std::sscanf(v, "%d:%d%c", &index, &digital, &tail) != 2 || index < 0 || digital < 1 || digital > 64) {
                error = "bad value for --decoder";
                return false;
            }
            o.decoders[index] = digital;
            ++i;
        } else if (a == "--plate-camera") {
            // The option may be repeated; each use adds one device index to the set. The limit of
            // 4999 is the last index of the 5000 devices that --devices allows.
            int index = -1;
            if (!number(0, 4999, index))
                return false;
            o.plateCameras.insert(index);
        } else if (a == "--face-camera") {
            int index = -1;
            if (!number(0, 4999, index))
                return false;
            o.faceCameras.insert(index);
        } else if (a == "--stamp-frames") {
            o.stampFrames = true;
        } else if (a == "--record-main") {
            o.recordMain = true;
        } else if (a == "--idle-timeout") {
            if (!number(100, 3600000, o.idleTimeoutMs))
                return false;
        } else if (a == "--port-list" && v) {
            std::string list = v;
            ++i;
            size_t start = 0;
            // The test is <= so that a trailing comma gives one more, empty item, which toInt
            // refuses: "8000," is an error, not a list of one port.
            while (start <= list.size()) {
                size_t comma = list.find(',', start);
                std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                int port = 0;
                if (!toInt(item.c_str(), 0, 65535, port)) {
                    error = "bad value for --port-list";
                    return false;
                }
                o.portList.push_back(port);
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        } else if (a == "--address-list" && v) {
            std::string list = v;
            ++i;
            size_t start = 0;
            while (start <= list.size()) {
                size_t comma = list.find(',', start);
                std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (item.empty()) {
                    error = "bad value for --address-list";
                    return false;
                }
                o.addressList.push_back(item);
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        } else if (a == "--address" && v) {
            o.address = v;
            ++i;
        } else if (a == "--clips" && v) {
            o.clipDir = v;
            ++i;
        } else if (a == "--user" && v) {
            // The split is at the first colon, so a password may itself contain colons. "admin:"
            // gives an empty password, and ":x" is refused for its empty name. Giving a name twice
            // keeps the last password.
            const char *colon = std::strchr(v, ':');
            if (!colon || colon == v) {
                error = "--user takes name:password";
                return false;
            }
            o.users[std::string(v, colon)] = colon + 1;
            ++i;
        } else {
            error = "unknown argument " + a;
            return false;
        }
    }
    // This has to wait until all arguments are read, since --devices may follow the list.
    if (!o.portList.empty() && static_cast<int>(o.portList.size()) != o.devices) {
        error = "--port-list needs one port per device";
        return false;
    }
    if (!o.addressList.empty() && static_cast<int>(o.addressList.size()) != o.devices) {
        error = "--address-list needs one address per device";
        return false;
    }
    if (o.users.empty())
        o.users["admin"] = "";
    // The last device gets basePort + devices - 1: base 65000 allows 536 devices, ending at 65535.
    // Base 0 needs no check.
    if (o.basePort && o.basePort + o.devices - 1 > 65535) {
        error = "--base-port too high for the number of devices";
        return false;
    }
    return true;
}

} // namespace zvemu
