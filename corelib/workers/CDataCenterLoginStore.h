/*
 * Declares the store the log-in model uses by default, in place of which another ILoginDeviceStore
 * can be set. CLoginDeviceMdl also compares its store with instance() to decide whether it
 * registers as the data centre's log-in service.
 */
#pragma once
// The device log-in model's view of the data facade's device records.

#include "ILoginDeviceStore.h"

class CDataCenterLoginStore : public ILoginDeviceStore
{
public:
    static CDataCenterLoginStore *instance();

    bool device(uint32_t deviceId, Zabrel_DeviceInfo *out) override;
    std::vector<uint32_t> deviceIds() override;
    bool deviceByLoginId(int32_t loginId, uint32_t *deviceId) override;
    bool deviceByCloudSerial(const QByteArray &key, Zabrel_DeviceInfo *out) override;
    void addUse(uint32_t deviceId) override;
    // False means the link must not be kept: loginAttempt() then disconnects loginId.
    bool mergeLoginResult(uint32_t deviceId, const Zabrel_DeviceInfo &attempted, const Zabrel_DeviceInfo &learnt,
                          int32_t loginId, bool *countsChanged) override;
    void setLoginStatus(uint32_t deviceId, int32_t loginStatus) override;
    void setLoginId(uint32_t deviceId, int32_t loginId) override;
    int editDevice(uint32_t deviceId, const Zabrel_DeviceInfo &record) override;
    int32_t clientType() override;
    bool inRecordPlan(uint32_t deviceId) override;
    bool autoSyncTime() override;
};
