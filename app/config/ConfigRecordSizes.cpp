// The records the configuration pages read and save are laid out at the sizes of their commands
// in the one table of record sizes: each record type is checked against its command's entry here,
// where the pages of every family and the table can be seen together.

#include <cstddef>

#include "AbnormalAlarmRecord.h"
#include "AutoMaintainRecord.h"
#include "GeneralConfigRecord.h"
#include "ObrinLightingRecords.h"
#include "ObrinStorageRecord.h"
#include "ObrinTransferRecord.h"
#include "ResumeDefaultRecord.h"
#include "SerialPortRecords.h"
#include "SystemVersionRecord.h"
#include "config/alarm/AlarmInputRecord.h"
#include "config/alarm/AlarmOutputRecord.h"
#include "config/alarm/DetectionAlarmRecords.h"
#include "config/media/CameraParamRecord.h"
#include "config/media/ChannelModeRecord.h"
#include "config/media/DigitalChannelRecord.h"
#include "config/media/DigitalChannelStatusRecord.h"
#include "config/media/EncodeConfigRecord.h"
#include "config/media/OutputModeRecord.h"
#include "config/media/RemoteChannelRecords.h"
#include "config/network/CNetSPVMNConfig.h"
#include "config/network/CloudRecords.h"
#include "config/network/KeyboardPhoneRecords.h"
#include "config/network/MobileNetRecords.h"
#include "config/network/NetConfigRecord.h"
#include "config/network/NetDdnsRecord.h"
#include "config/network/NetEmailRecord.h"
#include "config/network/NetFtpRecord.h"
#include "config/network/NetIpFilterRecord.h"
#include "config/network/NetIpv6Record.h"
#include "config/network/NetNtpRecord.h"
#include "config/network/NetPppoeRecord.h"
#include "config/network/NetWifiRecord.h"
#include "config/network/PlatformRecords.h"
#include "config/network/ServerEntryRecords.h"
#include "config/network/VpnRecord.h"
#include "config/recognition/BlurCheckAlarmRecord.h"
#include "config/recognition/FaceCheckAlarmRecord.h"
#include "config/recognition/PlateCheckAlarmRecord.h"
#include "config/users/ScheduleRecords.h"
#include "config/users/UserManageRecords.h"
#include "zabrel_configsizes.h"

namespace {

// Compares the compiler's size of a record type with the table's entry for a command. It is
// constexpr and used in static_assert alone, so a mismatch stops the build at the line naming the
// type and the command, and nothing runs in the program. sizeof needs the complete type, which is
// why every record header is included above.
template <typename Record> constexpr bool recordOf(DeviceConfigCommand command)
{
    // sizeof counts padding, so a lost or added packing directive shows up too: a char followed by
    // an int32_t normally takes 8 bytes, but 5 when packed. Only the total is compared, so
    // swapping two int32_t members still passes; the order of members has to be kept right by
    // hand.
    return sizeof(Record) == size_t(deviceConfigRecordSize(command));
}

// CSystemVersion::onUpdateConfig gets its record as a bare char pointer without a length, so
// nothing in that call can reveal a size that differs. This is why the agreement is settled at
// build time.
static_assert(recordOf<SYSTEM_VIRSION_INFO>(DeviceConfig_VersionInfo));
// NET_CONFIG_INFO also serves DeviceConfig_Rtsp below, so a member added for one of the two pages
// changes the record of the other, and both table entries have to follow.
static_assert(recordOf<NET_CONFIG_INFO>(DeviceConfig_TcpIp));
static_assert(recordOf<NET_DAS_CONFIG_INFO>(DeviceConfig_AutoRegistration));
static_assert(recordOf<NET_TERNCLOUD_CONFIG_INFO>(DeviceConfig_CloudService));
static_assert(recordOf<NET_EMAIL_CONFIG_INFO>(DeviceConfig_Email));
// The test command carries the same record as the saved e-mail settings, so the two table entries
// must stay equal.
static_assert(recordOf<NET_EMAIL_CONFIG_INFO>(DeviceConfig_EmailTest));
static_assert(recordOf<NET_FTP_CONFIG_INFO>(DeviceConfig_Ftp));
static_assert(recordOf<NET_DDNS_CONFIG_INFO>(DeviceConfig_Ddns));
// The apply command shares its type with DeviceConfig_Ddns; if just one of the two entries is
// changed, one of these two lines fails.
static_assert(recordOf<NET_DDNS_CONFIG_INFO>(DeviceConfig_DdnsApply));
static_assert(recordOf<NET_PPPOE_CONFIG_INFO>(DeviceConfig_Pppoe));
static_assert(recordOf<NET_CONFIG_INFO>(DeviceConfig_Rtsp));
static_assert(recordOf<NET_IP_FILTER_CONFIG_INFO>(DeviceConfig_IpFilter));
static_assert(recordOf<NET_NTP_CONFIG_INFO>(DeviceConfig_Ntp));
static_assert(recordOf<NET_YELT_CONFIG_INFO>(DeviceConfig_ActiveRegistration));
static_assert(recordOf<NET_3G_CONFIG_INFO>(DeviceConfig_MobileDialUp));
static_assert(recordOf<NET_MOBILE_CONFIG_INFO>(DeviceConfig_MobileMonitor));
static_assert(recordOf<NET_UPNP_CONFIG_INFO>(DeviceConfig_Upnp));
static_assert(recordOf<NET_WIFI_CONFIG_INFO>(DeviceConfig_Wifi));
// The search has a result type of its own, separate from the Wi-Fi settings above, so either can
// change its size without touching the other.
static_assert(recordOf<WIFI_SEARCH_RESULT>(DeviceConfig_WifiSearch));
static_assert(recordOf<NET_ALARM_CENTER_CONFIG_INFO>(DeviceConfig_AlarmCenter));
static_assert(recordOf<NET_PMS_CONFIG_INFO>(DeviceConfig_PushMessageServer));
// Clearing uses its own record and not the push server's settings, so the two sizes are checked
// independently.
static_assert(recordOf<NET_PMS_CLEAR_PHONE_INFO>(DeviceConfig_PushMessageClear));
static_assert(recordOf<NET_PHONE_CONFIG_INFO>(DeviceConfig_AlarmPhone));
static_assert(recordOf<NET_PHONE_MMS_CONFIG_INFO>(DeviceConfig_MultimediaMessage));
static_assert(recordOf<NET_DOMAIN_SERVER_CONFIG_INFO>(DeviceConfig_DomainServer));
static_assert(recordOf<NET_VOSSEK_CONFIG_INFO>(DeviceConfig_SurveillancePlatform));
static_assert(recordOf<NET_KEYBOARD_CONFIG_INFO>(DeviceConfig_NetworkKeyboard));
static_assert(recordOf<NET_LOCAL_SDK_PLATFORM_CONFIG_INFO>(DeviceConfig_PlatformAccess));
static_assert(recordOf<NET_SPVMN_CONFIG_INFO>(DeviceConfig_VideoNetworkPlatform));
static_assert(recordOf<NET_VPN_CONFIG_INFO>(DeviceConfig_Vpn));
static_assert(recordOf<NET_IPV6_CONFIG_INFO>(DeviceConfig_Ipv6));
static_assert(recordOf<NET_TUTK_CONFIG_INFO>(DeviceConfig_PeerToPeer));
static_assert(recordOf<STORAGEDEVICEINFO_CONFIG>(DeviceConfig_Disk));
static_assert(recordOf<RECORDSETTING_CONFIG>(DeviceConfig_RecordSetting));
static_assert(recordOf<SDK_SnapshotConfig>(DeviceConfig_Snapshot));
static_assert(recordOf<GENERAL_CONFIG_INFO>(DeviceConfig_General));
static_assert(recordOf<RESUME_DEFAULT_INFO>(DeviceConfig_ResumeDefault));
static_assert(recordOf<ENCODE_CONFIG_INFO>(DeviceConfig_Encode));
static_assert(recordOf<OUTPUT_MODE_CONFIG_INFO>(DeviceConfig_OutputMode));
// The snapshot encoding reuses ENCODE_CONFIG_INFO, so any growth of that type must be entered in
// the table for DeviceConfig_Encode and DeviceConfig_EncodeSnapshot alike.
static_assert(recordOf<ENCODE_CONFIG_INFO>(DeviceConfig_EncodeSnapshot));
static_assert(recordOf<PTZ_CONFIG_INFO>(DeviceConfig_Ptz));
static_assert(recordOf<CAMERA_PARAM_INFO>(DeviceConfig_CameraParam));
static_assert(recordOf<ABNORMAL_ALARM_CONFIG_INFO>(DeviceConfig_Exception));
// Motion, shelter and video loss each have a type and a command of their own, so a member added to
// one of them calls for a change of that one table entry, unless the types share a part that grew.
static_assert(recordOf<MOTION_ALARM_CONFIG_INFO>(DeviceConfig_MotionAlarm));
static_assert(recordOf<SHELTER_ALARM_CONFIG_INFO>(DeviceConfig_ShelterAlarm));
static_assert(recordOf<VIDEO_LOSS_ALARM_CONFIG_INFO>(DeviceConfig_VideoLossAlarm));
static_assert(recordOf<ALARM_IN_CONFIG_INFO>(DeviceConfig_AlarmIn));
static_assert(recordOf<ALARM_OUT_CONFIG_INFO>(DeviceConfig_AlarmOut));
static_assert(recordOf<_USER_MANAGE_INFO>(DeviceConfig_UserManager));
// Adding and deleting a user take the same _USER_INFO, and adding and deleting a group the same
// _USER_GROUP_INFO. Modifying has separate types, so these checks do not tie the size of a modify
// record to that of an add record.
static_assert(recordOf<_USER_INFO>(DeviceConfig_AddUser));
static_assert(recordOf<_USER_GROUP_INFO>(DeviceConfig_AddGroup));
static_assert(recordOf<_CONF_MODIFYUSER>(DeviceConfig_ModifyUser));
static_assert(recordOf<_CONF_MODIFYGROUP>(DeviceConfig_ModifyGroup));
static_assert(recordOf<_CONF_MODIFY_PSW>(DeviceConfig_ModifyPassword));
static_assert(recordOf<_USER_INFO>(DeviceConfig_DeleteUser));
static_assert(recordOf<_USER_GROUP_INFO>(DeviceConfig_DeleteGroup));
// The list command uses the same record as DeviceConfig_UserManager, so the two entries have to
// change together.
static_assert(recordOf<_USER_MANAGE_INFO>(DeviceConfig_UserList));
static_assert(recordOf<DIGIT_CHANNEL_CONFIG_INFO>(DeviceConfig_DigitalChannels));
static_assert(recordOf<DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO>(DeviceConfig_RemoteChannel));
static_assert(recordOf<SDK_NetDevList>(DeviceConfig_RemoteSearch));
// A second type goes with the search command, and it only has to fit, not match. As the line above
// fixes the entry at the size of SDK_NetDevList, this means SDK_CONFIG_NET_COMMON may not outgrow
// that list: with an entry of 100 bytes, a type of 80 would pass and one of 101 would stop the
// build.
static_assert(sizeof(SDK_CONFIG_NET_COMMON) <= size_t(deviceConfigRecordSize(DeviceConfig_RemoteSearch)));
static_assert(recordOf<SDK_IPSetCfg>(DeviceConfig_CameraAddress));
static_assert(recordOf<UART_CONFIG_INFO>(DeviceConfig_Uart));
static_assert(recordOf<AUTOMAINTAIN_CONFIG>(DeviceConfig_AutoMaintain));
static_assert(recordOf<DEVICEIMPORTANDEXPORT_CONFIG>(DeviceConfig_ImportExport));
static_assert(recordOf<SDK_NetDecorderChnStatusAll>(DeviceConfig_DecoderStatus));
static_assert(recordOf<CHANNEL_MODE_CONFIG>(DeviceConfig_ChannelMode));
static_assert(recordOf<PLATE_CHECK_ALARM_CONFIG_INFO>(DeviceConfig_PlateCheck));
static_assert(recordOf<BLUR_CHECK_ALARM_CONFIG_INFO>(DeviceConfig_BlurCheck));
static_assert(recordOf<FACE_CHECK_ALARM_CONFIG_INFO>(DeviceConfig_FaceCheck));
static_assert(recordOf<Zabrel_EBM_CfgAll>(DeviceConfig_Lighting));
// The sensors are checked apart from the lighting settings above, as they have their own command
// and type.
static_assert(recordOf<Zabrel_EBMSensorInfo>(DeviceConfig_LightingSensors));

} // namespace
