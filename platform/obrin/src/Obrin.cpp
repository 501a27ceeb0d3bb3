#include "Obrin.h"

#include <cstring>
#include <vector>

#include "ObrinDevices.h"
#include "ObrinRecords.h"

namespace {

using obrin::kRecords;
using obrin::readRaw;
using obrin::writeRaw;

// Records kept once per device travel on channel -1 whatever channel the caller names.
int32_t channelOf(obrin::Record r, int32_t channel)
{
    return kRecords[r].perChannel ? channel : -1;
}

int32_t commandOf(obrin::Record r)
{
    return obrin::RecordBase + r;
}

// Reads into a scratch record, so the caller's record changes only on success.
int32_t readInto(long device, int32_t command, int32_t channel, void *record, int32_t size)
{
    if (!record)
        return OBRIN_ERR_INVALID_PARAM;
    std::vector<uint8_t> scratch(size_t(size), 0);
    const int32_t result = readRaw(device, command, channel, scratch.data(), size);
    if (result == 0)
        std::memcpy(record, scratch.data(), size_t(size));
    return result;
}

int32_t getRecord(obrin::Record r, void *record, int32_t channel, long device)
{
    return readInto(device, commandOf(r), channelOf(r, channel), record, kRecords[r].size);
}

int32_t saveRecord(obrin::Record r, const void *record, int32_t channel, long device)
{
    if (!record)
        return OBRIN_ERR_INVALID_PARAM;
    return writeRaw(device, commandOf(r), channelOf(r, channel), record, kRecords[r].size);
}

int32_t saveName(obrin::Record r, const char *name, long device)
{
    if (!name)
        return OBRIN_ERR_INVALID_PARAM;
    char record[64] = {};
    std::strncpy(record, name, sizeof record - 1);
    return saveRecord(r, record, -1, device);
}

int32_t netService(void *record, int32_t subType, long device, bool save)
{
    const int32_t size = obrin::netServiceSize(subType);
    if (!record || size == 0)
        return OBRIN_ERR_INVALID_PARAM;
    if (subType == obrin::NetRtsp) { // a window on the common network record
        std::vector<uint8_t> common(size_t(kRecords[obrin::NetCommon].size), 0);
        int32_t result = getRecord(obrin::NetCommon, common.data(), -1, device);
        if (result != 0)
            return result;
        if (!save) {
            std::memcpy(record, common.data() + obrin::RtspOffset, size_t(size));
            return 0;
        }
        std::memcpy(common.data() + obrin::RtspOffset, record, size_t(size));
        return saveRecord(obrin::NetCommon, common.data(), -1, device);
    }
    const int32_t command = obrin::NetServiceBase + subType;
    return save ? writeRaw(device, command, -1, record, size) : readInto(device, command, -1, record, size);
}

// Bit-rates (kbit/s) a stream offers: words 0 to 5 from the lowest up (a page picks the first
// that reaches the rate it keeps), word 6 the default choice. The frame rate scales them; a sub-stream flagged in word
// 7 gets the main stream's.
void fillBitRates(int32_t stream, int32_t frameRate, int32_t *table)
{
    const bool mainRates = stream == 0 || table[7] == 1;
    const int32_t top = (mainRates ? 8192 : 1024) * (frameRate > 0 ? frameRate : 25) / 25;
    for (int i = 0; i < 6; ++i)
        table[i] = top >> (5 - i);
    table[6] = 2;
}

int32_t bitRates(void *encode, int32_t channel, int32_t stream, int32_t frameRate, int32_t *table, long device)
{
    if (!encode || !table || channel < 0 || stream < 0 || stream > 1)
        return OBRIN_ERR_INVALID_PARAM;
    // The device must be there; the table itself follows from the stream.
    uint8_t capability[185];
    const int32_t result = getRecord(obrin::SystemFunction, capability, -1, device);
    if (result != 0)
        return result;
    fillBitRates(stream, frameRate, table);
    return 0;
}

} // namespace

bool Obrin_init(ObrinGetBridge get, ObrinSetBridge set, void *context, long device)
{
    return obrin::registerDevice(device, get, set, context);
}

bool Obrin_UnInit(long device)
{
    return obrin::unregisterDevice(device);
}

int Obrin_DeviceCount()
{
    return obrin::deviceCount();
}

int32_t Obrin_GetSystemFunction(void *record, long device)
{
    return getRecord(obrin::SystemFunction, record, -1, device);
}
int32_t Obrin_GetSystemVirsionInfo(void *record, long device)
{
    return getRecord(obrin::SystemVersion, record, -1, device);
}
int32_t Obrin_GetNetCommonConfigInfo(void *record, long device)
{
    return getRecord(obrin::NetCommon, record, -1, device);
}
int32_t Obrin_SaveNetCommonConfigInfo(void *record, long device)
{
    return saveRecord(obrin::NetCommon, record, -1, device);
}
int32_t Obrin_GetGeneralConfigInfo(void *record, long device)
{
    return getRecord(obrin::General, record, -1, device);
}
int32_t Obrin_SaveGeneralConfigInfo(void *record, long device)
{
    return saveRecord(obrin::General, record, -1, device);
}
int32_t Obrin_GetDiskInfo(void *record, long device)
{
    return getRecord(obrin::Disk, record, -1, device);
}
int32_t Obrin_SetDiskCtlInfo(void *record, long device)
{
    return saveRecord(obrin::Disk, record, -1, device);
}
int32_t Obrin_GetDefaultSetInfo(void *record, long device)
{
    return getRecord(obrin::Defaults, record, -1, device);
}
int32_t Obrin_ResumeDefault(void *record, long device)
{
    return saveRecord(obrin::Defaults, record, -1, device);
}
int32_t Obrin_SaveEncodeConfigInfo(void *record, long device)
{
    return saveRecord(obrin::Encode, record, -1, device);
}
int32_t Obrin_GetDisplayConfigInfo(void *record, long device)
{
    return getRecord(obrin::Display, record, -1, device);
}
int32_t Obrin_SaveDisplayConfigInfo(void *record, long device)
{
    return saveRecord(obrin::Display, record, -1, device);
}
int32_t Obrin_GetPTZConfigInfo(void *record, long device)
{
    return getRecord(obrin::Ptz, record, -1, device);
}
int32_t Obrin_SavePTZConfigInfo(void *record, long device)
{
    return saveRecord(obrin::Ptz, record, -1, device);
}
int32_t Obrin_GetAbnormalAlarmConfigInfo(void *record, long device)
{
    return getRecord(obrin::AbnormalAlarm, record, -1, device);
}
int32_t Obrin_SaveAbnormalAlarmConfigInfo(void *record, long device)
{
    return saveRecord(obrin::AbnormalAlarm, record, -1, device);
}
int32_t Obrin_GetAlarmOutConfigInfo(void *record, long device)
{
    return getRecord(obrin::AlarmOut, record, -1, device);
}
int32_t Obrin_SaveAlarmOutConfigInfo(void *record, long device)
{
    return saveRecord(obrin::AlarmOut, record, -1, device);
}
int32_t Obrin_GetUserManagerConfigInfo(void *record, long device)
{
    return getRecord(obrin::UserManager, record, -1, device);
}
int32_t Obrin_GetDigChannelInfo(void *record, long device)
{
    return getRecord(obrin::DigitalChannels, record, -1, device);
}
int32_t Obrin_SaveDigChannelInfo(void *record, long device)
{
    return saveRecord(obrin::DigitalChannels, record, -1, device);
}
int32_t Obrin_GetDigRemoteChannelInfo(void *record, long device)
{
    return getRecord(obrin::RemoteChannel, record, -1, device);
}
int32_t Obrin_ModifyDeviceCommNetInfo(void *record, long device)
{
    return saveRecord(obrin::CommNet, record, -1, device);
}
int32_t Obrin_GetUartConfigInfo(void *record, long device)
{
    return getRecord(obrin::Uart, record, -1, device);
}
int32_t Obrin_SaveUartConfigInfo(void *record, long device)
{
    return saveRecord(obrin::Uart, record, -1, device);
}
int32_t Obrin_GetAutoMaintainConfigInfo(void *record, long device)
{
    return getRecord(obrin::AutoMaintain, record, -1, device);
}
int32_t Obrin_SaveAutoMaintainConfigInfo(void *record, long device)
{
    return saveRecord(obrin::AutoMaintain, record, -1, device);
}
int32_t Obrin_GetUpgradeConfigInfo(void *record, long device)
{
    return getRecord(obrin::Upgrade, record, -1, device);
}
int32_t Obrin_GetExportConfigInfo(void *record, long device)
{
    return getRecord(obrin::ImportExport, record, -1, device);
}
int32_t Obrin_SaveImportConfigInfo(void *record, long device)
{
    return saveRecord(obrin::ImportExport, record, -1, device);
}
int32_t Obrin_GetDecorderChannelState(void *record, long device)
{
    return getRecord(obrin::DecoderState, record, -1, device);
}
int32_t Obrin_GetChannelModeConfigInfo(void *record, long device)
{
    return getRecord(obrin::ChannelMode, record, -1, device);
}
int32_t Obrin_SaveChannelModeConfigInfo(void *record, long device)
{
    return saveRecord(obrin::ChannelMode, record, -1, device);
}
int32_t Obrin_GetLightingConfig(void *record, long device)
{
    return getRecord(obrin::Lighting, record, -1, device);
}
int32_t Obrin_SaveLightingConfig(void *record, long device)
{
    return saveRecord(obrin::Lighting, record, -1, device);
}
int32_t Obrin_GetLightingSensorInfo(void *record, long device)
{
    return getRecord(obrin::LightingSensors, record, -1, device);
}
int32_t Obrin_GetChannelName(void *record, long device)
{
    return getRecord(obrin::ChannelName, record, -1, device);
}
int32_t Obrin_SearchWifiDevices(void *record, long device)
{
    return getRecord(obrin::WifiSearch, record, -1, device);
}
int32_t Obrin_SearchDeviceList(void *record, int32_t protocol, long device)
{
    return getRecord(obrin::NetDevList, record, protocol, device);
}
int32_t Obrin_SearchLocalDeviceList(void *record, int32_t protocol, long device)
{
    return getRecord(obrin::LocalNetCommon, record, protocol, device);
}
int32_t Obrin_GetEncodeConfigInfo(void *record, int32_t channel, long device)
{
    return getRecord(obrin::Encode, record, channel, device);
}
int32_t Obrin_GetCameraParamInfo(void *record, int32_t channel, long device)
{
    return getRecord(obrin::Camera, record, channel, device);
}
int32_t Obrin_SaveCameraParamInfo(void *record, int32_t channel, long device)
{
    return saveRecord(obrin::Camera, record, channel, device);
}
int32_t Obrin_GetRecordConfigInfo(void *record, int32_t channel, long device)
{
    return getRecord(obrin::RecordPlan, record, channel, device);
}
int32_t Obrin_SaveRecordConfigInfo(void *record, int32_t channel, long device)
{
    return saveRecord(obrin::RecordPlan, record, channel, device);
}
int32_t Obrin_GetSnapshotConfigInfo(void *record, int32_t channel, long device)
{
    return getRecord(obrin::Snapshot, record, channel, device);
}
int32_t Obrin_SaveSnapshotConfigInfo(void *record, int32_t channel, long device)
{
    return saveRecord(obrin::Snapshot, record, channel, device);
}
int32_t Obrin_GetMotionAlarmConfigInfo(void *record, int32_t channel, long device)
{
    return getRecord(obrin::MotionAlarm, record, channel, device);
}
int32_t Obrin_SaveMotionAlarmConfigInfo(void *record, int32_t channel, long device)
{
    return saveRecord(obrin::MotionAlarm, record, channel, device);
}
int32_t Obrin_GetShelterAlarmConfigInfo(void *record, int32_t channel, long device)
{
    return getRecord(obrin::ShelterAlarm, record, channel, device);
}
int32_t Obrin_SaveShelterAlarmConfigInfo(void *record, int32_t channel, long device)
{
    return saveRecord(obrin::ShelterAlarm, record, channel, device);
}
int32_t Obrin_GetVideoLossAlarmConfigInfo(void *record, int32_t channel, long device)
{
    return getRecord(obrin::VideoLossAlarm, record, channel, device);
}
int32_t Obrin_SaveVideoLossAlarmConfigInfo(void *record, int32_t channel, long device)
{
    return saveRecord(obrin::VideoLossAlarm, record, channel, device);
}
int32_t Obrin_GetPlateCheckAlarmConfigInfo(void *record, int32_t channel, long device)
{
    return getRecord(obrin::PlateCheck, record, channel, device);
}
int32_t Obrin_SavePlateCheckAlarmConfigInfo(void *record, int32_t channel, long device)
{
    return saveRecord(obrin::PlateCheck, record, channel, device);
}
int32_t Obrin_GetBlurCheckAlarmConfigInfo(void *record, int32_t channel, long device)
{
    return getRecord(obrin::BlurCheck, record, channel, device);
}
int32_t Obrin_SaveBlurCheckAlarmConfigInfo(void *record, int32_t channel, long device)
{
    return saveRecord(obrin::BlurCheck, record, channel, device);
}
int32_t Obrin_GetFaceCheckAlarmConfigInfo(void *record, int32_t channel, long device)
{
    return getRecord(obrin::FaceCheck, record, channel, device);
}
int32_t Obrin_SaveFaceCheckAlarmConfigInfo(void *record, int32_t channel, long device)
{
    return saveRecord(obrin::FaceCheck, record, channel, device);
}

int32_t Obrin_GetAlarmInConfigInfo(void *record, uint16_t, int32_t channel, long device)
{
    return getRecord(obrin::AlarmIn, record, channel, device);
}

int32_t Obrin_SaveAlarmInConfigInfo(void *record, uint16_t, int32_t channel, long device)
{
    return saveRecord(obrin::AlarmIn, record, channel, device);
}

int32_t Obrin_GetNetServiceConfigInfo(void *record, int32_t subType, long device)
{
    return netService(record, subType, device, false);
}

int32_t Obrin_SaveNetServiceConfigInfo(void *record, int32_t subType, long device)
{
    return netService(record, subType, device, true);
}

int32_t Obrin_GetCodeStreamValue(void *encode, int32_t channel, int32_t stream, int32_t *table, long device)
{
    return bitRates(encode, channel, stream, 0, table, device);
}

int32_t Obrin_FrameChange(void *encode, int32_t channel, SDK_VIDEO_FORMAT format, int32_t stream, int32_t *table,
                          long device)
{
    return bitRates(encode, channel, stream, format.frameRate, table, device);
}

int32_t Obrin_AddUserInfo(const void *record, long device)
{
    return saveRecord(obrin::AddUser, record, -1, device);
}
int32_t Obrin_AddGroupInfo(const void *record, long device)
{
    return saveRecord(obrin::AddGroup, record, -1, device);
}
int32_t Obrin_ModifyUserInfo(const void *record, long device)
{
    return saveRecord(obrin::ModifyUser, record, -1, device);
}
int32_t Obrin_ModifyGroupInfo(const void *record, long device)
{
    return saveRecord(obrin::ModifyGroup, record, -1, device);
}
int32_t Obrin_ModifyPassword(const void *record, long device)
{
    return saveRecord(obrin::ModifyPassword, record, -1, device);
}
int32_t Obrin_DeleteUserInfo(const char *name, long device)
{
    return saveName(obrin::DeleteUser, name, device);
}
int32_t Obrin_DeleteGroupInfo(const char *name, long device)
{
    return saveName(obrin::DeleteGroup, name, device);
}
