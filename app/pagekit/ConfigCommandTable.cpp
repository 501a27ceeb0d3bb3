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
    // Looked up in the page base's context, where the catalogues hold them.
    const char *name = nullptr;
    switch (command) {
    case DeviceConfig_TcpIp:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "TCP/IP");
        break;
    case DeviceConfig_AutoRegistration:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "DAS");
        break;
    case DeviceConfig_CloudService:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "Cloud");
        break;
    case DeviceConfig_Email:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "Email");
        break;
    case DeviceConfig_Ftp:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "FTP");
        break;
    case DeviceConfig_Ddns:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "DDNS");
        break;
    case DeviceConfig_Pppoe:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "PPPoE");
        break;
    case DeviceConfig_Rtsp:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "RTSP");
        break;
    case DeviceConfig_RecordSetting:
        name = save ? QT_TRANSLATE_NOOP("CConfigPageBase", "Record Config") : nullptr;
        break;
    case DeviceConfig_General:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "System");
        break;
    case DeviceConfig_Encode:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "Encode");
        break;
    case DeviceConfig_Ptz:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "PTZ");
        break;
    case DeviceConfig_CameraParam:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "Camera");
        break;
    case DeviceConfig_Exception:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "Exception");
        break;
    case DeviceConfig_MotionAlarm:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "Motion Detect");
        break;
    case DeviceConfig_ShelterAlarm:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "Camera Masking");
        break;
    case DeviceConfig_VideoLossAlarm:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "Video Loss Detect");
        break;
    case DeviceConfig_UserManager:
        name = save ? nullptr : QT_TRANSLATE_NOOP("CConfigPageBase", "User Manager");
        break;
    case DeviceConfig_Uart:
        name = QT_TRANSLATE_NOOP("CConfigPageBase", "UART");
        break;
    case DeviceConfig_AutoMaintain:
        name = save ? QT_TRANSLATE_NOOP("CConfigPageBase", "Auto Maintain")
                    : QT_TRANSLATE_NOOP("CConfigPageBase", "Config");
        break;
    case DeviceConfig_ImportExport:
        name = save ? QT_TRANSLATE_NOOP("CConfigPageBase", "Import Config")
                    : QT_TRANSLATE_NOOP("CConfigPageBase", "Export Config");
        break;
    default:
        break;
    }
    return name ? QCoreApplication::translate("CConfigPageBase", name) : QString();
}
