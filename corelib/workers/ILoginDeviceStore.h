#pragma once
// What the device log-in model reads and writes of the device records. The data facade
// provides it; tests give the model an in-memory one.

#include <cstdint>
#include <vector>

#include <QByteArray>

#include "zabrel_records.h"

class ILoginDeviceStore
{
public:
    virtual ~ILoginDeviceStore() = default;

    // A copy of the device record; false when there is no such device.
    virtual bool device(uint32_t deviceId, Zabrel_DeviceInfo *out) = 0;
    // The ids of all devices in the store's order.
    virtual std::vector<uint32_t> deviceIds() = 0;
    // The device whose LoginID is the handle.
    virtual bool deviceByLoginId(int32_t loginId, uint32_t *deviceId) = 0;
    // The device a search result's key (serial + "_" + MAC) names.
    virtual bool deviceByCloudSerial(const QByteArray &key, Zabrel_DeviceInfo *out) = 0;
    // One more use of the record.
    virtual void addUse(uint32_t deviceId) = 0;
    // Under the device lock: when the record still names the device that was logged in
    // (mergeLearntLoginFacts), takes the facts the log-in learnt and the handle, and writes the
    // record to its store when the channel counts changed. False (nothing merged) when the device
    // was edited, moved or removed meanwhile.
    virtual bool mergeLoginResult(uint32_t deviceId, const Zabrel_DeviceInfo &attempted,
                                  const Zabrel_DeviceInfo &learnt, int32_t loginId, bool *countsChanged) = 0;
    virtual void setLoginStatus(uint32_t deviceId, int32_t loginStatus) = 0;
    virtual void setLoginId(uint32_t deviceId, int32_t loginId) = 0;
    // Edits the record like the device-edit export (raises (1, 1); relogs a moved device).
    virtual int editDevice(uint32_t deviceId, const Zabrel_DeviceInfo &record) = 0;
    // 0 main program, 1 record-plan program.
    virtual int32_t clientType() = 0;
    // Record-plan program: whether the device belongs to a record plan.
    virtual bool inRecordPlan(uint32_t deviceId) = 0;
    // Local/AutoSyncSystemTime of the application's settings (default true).
    virtual bool autoSyncTime() = 0;
};

// True when both records name the same device to log in to (address, port, credentials,
// serial, log-in type and protocol).
bool sameLoginTarget(const Zabrel_DeviceInfo &a, const Zabrel_DeviceInfo &b);

// The merge of a log-in result into the stored record, for the stores' mergeLoginResult: only
// the facts the log-in learnt (serial, channel counts, device type, log-in status and handle)
// are taken, and only while `stored` still names the device of `attempted`.
bool mergeLearntLoginFacts(Zabrel_DeviceInfo &stored, const Zabrel_DeviceInfo &attempted,
                           const Zabrel_DeviceInfo &learnt, int32_t loginId, bool *countsChanged);
