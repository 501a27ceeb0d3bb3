#pragma once
// Obrin: the typed settings records of our devices. A caller registers a device with the two
// raw bridge functions through which Obrin reads and writes device commands; each typed call
// then reads or writes one record whole (ObrinRecords.h gives commands and sizes).
//
// Results: 0 or above success; below 0 one of the maker's error numbers. A get fills the
// caller's record only when it succeeds. Every call names its device last.

#include <cstdint>

// Raw read: above 0 success, the record in buffer and its length in *outLength.
typedef int32_t (*ObrinGetBridge)(int32_t command, int32_t channel, void *buffer, int32_t size, void *context,
                                  int32_t *outLength);
// Raw write: above 0 success.
typedef int32_t (*ObrinSetBridge)(int32_t command, int32_t channel, const void *buffer, int32_t size, void *context,
                                  int32_t reserved);

enum ObrinError : int32_t {
    OBRIN_ERR_INVALID_PARAM = -10002, // null record, unknown sub-type
    OBRIN_ERR_NO_DEVICE = -10005,     // the bridge reached no device (not logged in, no connection)
    OBRIN_ERR_NOT_INIT = -10007,      // the device is not registered
    OBRIN_ERR_SHORT_RECORD = -11000,  // the device answered fewer bytes than the record holds
};

// A 28-byte video format: frame rate, width, height and four further words.
struct SDK_VIDEO_FORMAT
{
    int32_t frameRate;
    int32_t width;
    int32_t height;
    int32_t reserved[4];
};
static_assert(sizeof(SDK_VIDEO_FORMAT) == 28, "SDK_VIDEO_FORMAT size");

// Bit-rate table: 32 words; word 7 is the caller's flag for a sub-stream of the main stream's
// resolution.
constexpr int OBRIN_BITRATE_WORDS = 32;

bool Obrin_init(ObrinGetBridge get, ObrinSetBridge set, void *context, long device);
bool Obrin_UnInit(long device);
// Number of registered devices (diagnostics and tests).
int Obrin_DeviceCount();

int32_t Obrin_GetSystemFunction(void *record, long device);
int32_t Obrin_GetSystemVirsionInfo(void *record, long device);
int32_t Obrin_GetNetCommonConfigInfo(void *record, long device);
int32_t Obrin_SaveNetCommonConfigInfo(void *record, long device);
int32_t Obrin_GetGeneralConfigInfo(void *record, long device);
int32_t Obrin_SaveGeneralConfigInfo(void *record, long device);
int32_t Obrin_GetDiskInfo(void *record, long device);
int32_t Obrin_SetDiskCtlInfo(void *record, long device);
int32_t Obrin_GetDefaultSetInfo(void *record, long device);
int32_t Obrin_ResumeDefault(void *record, long device);
int32_t Obrin_GetEncodeConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_SaveEncodeConfigInfo(void *record, long device);
int32_t Obrin_GetDisplayConfigInfo(void *record, long device);
int32_t Obrin_SaveDisplayConfigInfo(void *record, long device);
int32_t Obrin_GetPTZConfigInfo(void *record, long device);
int32_t Obrin_SavePTZConfigInfo(void *record, long device);
int32_t Obrin_GetCameraParamInfo(void *record, int32_t channel, long device);
int32_t Obrin_SaveCameraParamInfo(void *record, int32_t channel, long device);
int32_t Obrin_GetRecordConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_SaveRecordConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_GetSnapshotConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_SaveSnapshotConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_GetAbnormalAlarmConfigInfo(void *record, long device);
int32_t Obrin_SaveAbnormalAlarmConfigInfo(void *record, long device);
int32_t Obrin_GetMotionAlarmConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_SaveMotionAlarmConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_GetShelterAlarmConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_SaveShelterAlarmConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_GetVideoLossAlarmConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_SaveVideoLossAlarmConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_GetAlarmInConfigInfo(void *record, uint16_t value, int32_t channel, long device);
int32_t Obrin_SaveAlarmInConfigInfo(void *record, uint16_t value, int32_t channel, long device);
int32_t Obrin_GetAlarmOutConfigInfo(void *record, long device);
int32_t Obrin_SaveAlarmOutConfigInfo(void *record, long device);
int32_t Obrin_GetUserManagerConfigInfo(void *record, long device);
int32_t Obrin_GetDigChannelInfo(void *record, long device);
int32_t Obrin_SaveDigChannelInfo(void *record, long device);
int32_t Obrin_GetDigRemoteChannelInfo(void *record, long device);
int32_t Obrin_ModifyDeviceCommNetInfo(void *record, long device);
int32_t Obrin_GetUartConfigInfo(void *record, long device);
int32_t Obrin_SaveUartConfigInfo(void *record, long device);
int32_t Obrin_GetAutoMaintainConfigInfo(void *record, long device);
int32_t Obrin_SaveAutoMaintainConfigInfo(void *record, long device);
int32_t Obrin_GetUpgradeConfigInfo(void *record, long device);
int32_t Obrin_GetExportConfigInfo(void *record, long device);
int32_t Obrin_SaveImportConfigInfo(void *record, long device);
int32_t Obrin_GetDecorderChannelState(void *record, long device);
int32_t Obrin_GetChannelModeConfigInfo(void *record, long device);
int32_t Obrin_GetLightingConfig(void *record, long device);
int32_t Obrin_SaveLightingConfig(void *record, long device);
int32_t Obrin_GetLightingSensorInfo(void *record, long device);
int32_t Obrin_SaveChannelModeConfigInfo(void *record, long device);
int32_t Obrin_GetPlateCheckAlarmConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_SavePlateCheckAlarmConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_GetBlurCheckAlarmConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_SaveBlurCheckAlarmConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_GetFaceCheckAlarmConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_SaveFaceCheckAlarmConfigInfo(void *record, int32_t channel, long device);
int32_t Obrin_GetChannelName(void *record, long device);
int32_t Obrin_SearchWifiDevices(void *record, long device);
// Cameras the recorder finds on its own network (SDK_NetDevList, 102,404 bytes) by a search
// protocol, and the recorder's short network record (SDK_CONFIG_NET_COMMON, 144 bytes) that
// the local search reads (protocol -1).
int32_t Obrin_SearchDeviceList(void *record, int32_t protocol, long device);
int32_t Obrin_SearchLocalDeviceList(void *record, int32_t protocol, long device);
// Network service records: sub-type numbers and sizes in ObrinRecords.h.
int32_t Obrin_GetNetServiceConfigInfo(void *record, int32_t subType, long device);
int32_t Obrin_SaveNetServiceConfigInfo(void *record, int32_t subType, long device);
// Bit-rate tables of one stream of one channel, from the encode record (and a new video format).
int32_t Obrin_GetCodeStreamValue(void *encode, int32_t channel, int32_t stream, int32_t *table, long device);
int32_t Obrin_FrameChange(void *encode, int32_t channel, SDK_VIDEO_FORMAT format, int32_t stream, int32_t *table,
                          long device);
// Device users and groups: the records by value, deletions by name.
int32_t Obrin_AddUserInfo(const void *record, long device);
int32_t Obrin_AddGroupInfo(const void *record, long device);
int32_t Obrin_ModifyUserInfo(const void *record, long device);
int32_t Obrin_ModifyGroupInfo(const void *record, long device);
int32_t Obrin_ModifyPassword(const void *record, long device);
int32_t Obrin_DeleteUserInfo(const char *name, long device);
int32_t Obrin_DeleteGroupInfo(const char *name, long device);
