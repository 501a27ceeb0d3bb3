/*
 * Forwards the log-in model's questions about devices to the process-wide device data. Copies of a
 * whole record, single-field changes and the merge of a log-in result run as callbacks under
 * CDeviceInfoManager::withDeviceLocked, while lookups and settings go to CDataCenter directly. The
 * class holds no state of its own.
 */
#include "CDataCenterLoginStore.h"

#include "CDataCenter.h"
#include "CDeviceInfoManager.h"

CDataCenterLoginStore *CDataCenterLoginStore::instance()
{
    static CDataCenterLoginStore store;
    return &store;
}

bool CDataCenterLoginStore::device(uint32_t deviceId, Zabrel_DeviceInfo *out)
{
    // The record is copied inside the callback, so the caller gets a snapshot that later changes
    // do not touch.
    return CDeviceInfoManager::withDeviceLocked(deviceId, [out](Zabrel_DeviceInfo &d) {
        *out = d;
        return true;
    });
}

std::vector<uint32_t> CDataCenterLoginStore::deviceIds()
{
    return CDataCenter::instance()->deviceIds();
}

bool CDataCenterLoginStore::deviceByLoginId(int32_t loginId, uint32_t *deviceId)
{
    // On false the caller's deviceId is left as it was.
    const Zabrel_DeviceInfo *d = CDataCenter::instance()->deviceByLoginHandle(loginId);
    if (!d)
        return false;
    *deviceId = d->ID;
    return true;
}

bool CDataCenterLoginStore::deviceByCloudSerial(const QByteArray &key, Zabrel_DeviceInfo *out)
{
    const Zabrel_DeviceInfo *d = CDataCenter::instance()->findDeviceByCloudSerial(key);
    // The found record serves only for its ID; the contents are copied by device() under the
    // device lock.
    return d && device(d->ID, out);
}

void CDataCenterLoginStore::addUse(uint32_t deviceId)
{
    CDeviceInfoManager::withDeviceLocked(deviceId, [](Zabrel_DeviceInfo &d) {
        ++d.UseCount;
        return true;
    });
}

bool CDataCenterLoginStore::mergeLoginResult(uint32_t deviceId, const Zabrel_DeviceInfo &attempted,
                                             const Zabrel_DeviceInfo &learnt, int32_t loginId, bool *countsChanged)
{
    // The attempted and learnt records are handled against the stored one in a single locked step.
    // The callback's own result is passed on, and loginAttempt() drops the new link when it is
    // false.
    return CDeviceInfoManager::withDeviceLocked(deviceId, [&](Zabrel_DeviceInfo &d) {
        return mergeLearntLoginFacts(d, attempted, learnt, loginId, countsChanged);
    });
}

void CDataCenterLoginStore::setLoginStatus(uint32_t deviceId, int32_t loginStatus)
{
    CDeviceInfoManager::withDeviceLocked(deviceId, [loginStatus](Zabrel_DeviceInfo &d) {
        d.LoginStatus = loginStatus;
        return true;
    });
}

void CDataCenterLoginStore::setLoginId(uint32_t deviceId, int32_t loginId)
{
    CDeviceInfoManager::withDeviceLocked(deviceId, [loginId](Zabrel_DeviceInfo &d) {
        d.LoginID = loginId;
        return true;
    });
}

int CDataCenterLoginStore::editDevice(uint32_t deviceId, const Zabrel_DeviceInfo &record)
{
    return CDataCenter::instance()->editDevice(deviceId, &record);
}

int32_t CDataCenterLoginStore::clientType()
{
    return CDataCenter::instance()->clientType();
}

bool CDataCenterLoginStore::inRecordPlan(uint32_t deviceId)
{
    return CDataCenter::instance()->findThessorDevice(static_cast<int32_t>(deviceId));
}

bool CDataCenterLoginStore::autoSyncTime()
{
    return CDataCenter::instance()->autoSyncSystemTime();
}
