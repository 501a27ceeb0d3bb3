#include "ConfigCommandTable.h"

#include <QCoreApplication>

namespace {
// Record size of each command 0-74; -1 where the command has no record of its own.
constexpr int kRecordSizes[75] = {185, 1072, 3016, 264, 84, 716, 716, 472, 2048, -1, 2048, 212, 3016, 516, -1, -1, 216, 1720, 464, 208, 16, 452, 4484, 1380, 232, 4, 56, 140, 228, 140, 2104, 144, 9064, 212, 168, -1, 5224, 1372, 1356, 8812, 14, 3917088, 1376640, 3917088, 17172, 23288, 12828, 2720, 2580, 2576, 166432, 528, -1, -1, 721972, 6536, 6468, 6536, 6500, 96, 6536, 6468, 721972, 1239336, 216, -1, 220, 3256, 3084, 65604, 13696, -1, 2732, 2584, 2592};
static_assert(kRecordSizes[0] == 185 && kRecordSizes[39] == 8812 && kRecordSizes[69] == 65604);
} // namespace

int configReplySize(int command)
{
    switch (command) {
    case 9: case 14: case 15: case 35: case 52: case 53: case ConfigCommand::RemoteSearch: case 71:
        return -1;
    default:
        break;
    }
    if (command < 0 || command >= 75)
        return -1;
    return kRecordSizes[command];
}

bool configReplyLengthAccepted(int command, int length)
{
    const int size = configReplySize(command);
    return size < 0 ? length >= 0 : length == size;
}

bool configGetSucceeded(int command, int result)
{
    return result > 0 || (command == ConfigCommand::AlarmIn && result == -1);
}

QString configPageName(int command, bool save)
{
    const char *name = nullptr;
    switch (command) {
    case 2: name = "TCP/IP"; break;
    case 3: name = "DAS"; break;
    case 4: name = "Cloud"; break;
    case 5: name = "Email"; break;
    case 7: name = "FTP"; break;
    case 8: name = "DDNS"; break;
    case 11: name = "PPPoE"; break;
    case 12: name = "RTSP"; break;
    case 37: name = save ? "Record Config" : nullptr; break;
    case 39: name = "System"; break;
    case 41: name = "Encode"; break;
    case 44: name = "PTZ"; break;
    case 45: name = "Camera"; break;
    case 46: name = "Exception"; break;
    case 47: name = "Motion Detect"; break;
    case 48: name = "Camera Masking"; break;
    case 49: name = "Video Loss Detect"; break;
    case 54: name = save ? nullptr : "User Manager"; break;
    case 67: name = "UART"; break;
    case 68: name = save ? "Auto Maintain" : "Config"; break;
    case 69: name = save ? "Import Config" : "Export Config"; break;
    default: break;
    }
    return name ? QCoreApplication::translate("CConfigPageBase", name) : QString();
}
