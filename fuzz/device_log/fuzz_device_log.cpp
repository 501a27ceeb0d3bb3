// One entry of a device's log: the type text and the data text as the device sent them (the
// input split at its first zero byte, each part cut to the device's 64 and 128-byte fields).

#include <cstdint>
#include <cstring>
#include <string>

#include "CDeviceLogParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string type = input.substr(0, cut == std::string::npos ? input.size() : cut).substr(0, 63);
    const std::string text = cut == std::string::npos ? std::string() : input.substr(cut + 1).substr(0, 127);
    Zabrel_LogInfo record;
    std::memset(&record, 0, sizeof record);
    CDeviceLogParser::parse(type.c_str(), text.c_str(), record);
    return 0;
}
