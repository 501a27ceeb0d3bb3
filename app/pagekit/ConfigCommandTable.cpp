#include "ConfigCommandTable.h"

#include <QCoreApplication>

#include "zabrel_configsizes.h"

namespace {
// Commands whose replies pass whatever their length (at most the page's record): the DDNS
// status route, the peer-to-peer identifier and the channel modes take the part of the record
// that arrived, a device search carries its search value in place of the length, and the
// lighting pages check their own.
bool replyOfAnyLength(DeviceConfigCommand command)
{
    switch (command) {
    case DeviceConfig_DdnsStatus:
    case DeviceConfig_PeerToPeer:
    case DeviceConfig_RemoteSearch:
    case DeviceConfig_ChannelMode:
    case DeviceConfig_Lighting:
    case DeviceConfig_LightingSensors:
        return true;
    default:
        return false;
    }
}
} // namespace

int configReplySize(DeviceConfigCommand command)
{
    // A command without a record of its own (the bit-rate tables, the numbers no command names)
    // has no size to check either.
    const int size = replyOfAnyLength(command) ? 0 : deviceConfigRecordSize(command);
    return size > 0 ? size : -1;
}

bool configReplyLengthAccepted(DeviceConfigCommand command, int length)
{
    const int size = configReplySize(command);
    return size < 0 ? length >= 0 : length == size;
}

bool configGetSucceeded(DeviceConfigCommand command, int result)
{
    return result > 0 || (command == DeviceConfig_AlarmIn && result == -1);
}

QString configPageName(DeviceConfigCommand command, bool save)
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
