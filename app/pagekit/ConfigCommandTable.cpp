#include "ConfigCommandTable.h"

#include <QCoreApplication>

namespace {
// Record size of each command below DeviceConfig_CommandCount, by number; -1 where the command
// has no record of its own.
constexpr int kRecordSizes[DeviceConfig_CommandCount] = {
    185,   1072,  3016,   264,     84,   716,    716,  472,  2048, -1,     2048,  212,     3016,    516,     -1,
    -1,    216,   1720,   464,     208,  16,     452,  4484, 1380, 232,    4,     56,      140,     228,     140,
    2104,  144,   9064,   212,     168,  -1,     5224, 1372, 1356, 8812,   14,    3917088, 1376640, 3917088, 17172,
    23288, 12828, 2720,   2580,    2576, 166432, 528,  -1,   -1,   721972, 6536,  6468,    6536,    6500,    96,
    6536,  6468,  721972, 1239336, 216,  -1,     220,  3256, 3084, 65604,  13696, -1,      2732,    2584,    2592};
static_assert(kRecordSizes[DeviceConfig_SystemFunction] == 185 && kRecordSizes[DeviceConfig_General] == 8812
              && kRecordSizes[DeviceConfig_ImportExport] == 65604 && kRecordSizes[DeviceConfig_FaceCheck] == 2592);
} // namespace

int configReplySize(int command)
{
    switch (command) {
    case DeviceConfig_DdnsStatus:
    case 14:
    case 15:
    case DeviceConfig_PeerToPeer:
    case DeviceConfig_BitRateTable:
    case DeviceConfig_BitRateAfterFrameChange:
    case DeviceConfig_RemoteSearch:
    case DeviceConfig_ChannelMode:
        return -1;
    default:
        break;
    }
    if (command < 0 || command >= DeviceConfig_CommandCount)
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
    return result > 0 || (command == DeviceConfig_AlarmIn && result == -1);
}

QString configPageName(int command, bool save)
{
    const char *name = nullptr;
    switch (command) {
    case DeviceConfig_TcpIp:
        name = "TCP/IP";
        break;
    case DeviceConfig_AutoRegistration:
        name = "DAS";
        break;
    case DeviceConfig_CloudService:
        name = "Cloud";
        break;
    case DeviceConfig_Email:
        name = "Email";
        break;
    case DeviceConfig_Ftp:
        name = "FTP";
        break;
    case DeviceConfig_Ddns:
        name = "DDNS";
        break;
    case DeviceConfig_Pppoe:
        name = "PPPoE";
        break;
    case DeviceConfig_Rtsp:
        name = "RTSP";
        break;
    case DeviceConfig_RecordSetting:
        name = save ? "Record Config" : nullptr;
        break;
    case DeviceConfig_General:
        name = "System";
        break;
    case DeviceConfig_Encode:
        name = "Encode";
        break;
    case DeviceConfig_Ptz:
        name = "PTZ";
        break;
    case DeviceConfig_CameraParam:
        name = "Camera";
        break;
    case DeviceConfig_Exception:
        name = "Exception";
        break;
    case DeviceConfig_MotionAlarm:
        name = "Motion Detect";
        break;
    case DeviceConfig_ShelterAlarm:
        name = "Camera Masking";
        break;
    case DeviceConfig_VideoLossAlarm:
        name = "Video Loss Detect";
        break;
    case DeviceConfig_UserManager:
        name = save ? nullptr : "User Manager";
        break;
    case DeviceConfig_Uart:
        name = "UART";
        break;
    case DeviceConfig_AutoMaintain:
        name = save ? "Auto Maintain" : "Config";
        break;
    case DeviceConfig_ImportExport:
        name = save ? "Import Config" : "Export Config";
        break;
    default:
        break;
    }
    return name ? QCoreApplication::translate("CConfigPageBase", name) : QString();
}
