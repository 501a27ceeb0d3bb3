/*
 * Manages groups and devices for callers of the exported interface, on top of the data centre. The
 * add exports run shared checks, build a record from defaults and pass it to addDevice. For a
 * cloud account, adding by key, editing by id and removing by id ask the cloud service before the
 * local store is changed, so a refusal there leaves the local record alone. Device records are
 * copied out through copyDeviceById. The checking and binding helpers answer below 1 to refuse,
 * and their callers stop on that.
 */
#include "zabrel_api_devices.h"

#include "CApiGate.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "CDataCenter.h"
#include "CDeviceInfoManager.h"
#include "DeviceRowRules.h"
#include "FacadeEvents.h"
#include "ICloudClient.h"
#include "IDeviceLoginService.h"
#include "StoreEvents.h"
#include "StorePasswords.h"
#include "StoreText.h"
#include "zabrel_vendor.h"

namespace {
constexpr int kDeviceLimit = DeviceRowRules::kDeviceLimit;
// The cloud service wants an address for a device bound by serial; the device is reached by
// its serial, so any private address does.
const char kCloudPlaceholderAddress[] = "192.168.1.10";

// The size comes from the array type, so a field cannot be read with another field's length; a
// plain pointer does not compile.
template <size_t N> QByteArray text(const char (&field)[N])
{
    return fieldText(field, N);
}
template <size_t N> void setText(char (&field)[N], const QByteArray &value)
{
    storeTextToField(field, N, value);
}
// For plain C text; a null pointer becomes an empty QByteArray before it is stored.
template <size_t N> void setText(char (&field)[N], const char *value)
{
    storeTextToField(field, N, QByteArray(value));
}

bool isCloudAccount()
{
    // Account type 1 is the cloud account; it decides whether adding by key, editing by id and
    // removing by id involve the cloud.
    return CDataCenter::instance()->accountType() == 1;
}

Zabrel_UserInfo loginedUser()
{
    // The cloud calls below take the name and password of this copy as credentials.
    Zabrel_UserInfo user;
    CDataCenter::instance()->getLoginedUser(&user);
    return user;
}

// A password the store could not read back after a restart (longer than its field, or one
// that breaks the password rule): true, with the reason in the error log.
bool refusesPassword(const QString &action, const char *password)
{
    const QString problem = passwordProblem(password);
    if (problem.isEmpty())
        return false;
    writeStoreLog(QStringLiteral("%1 refused: %2").arg(action, problem));
    return true;
}

// The checks every add export makes before it builds its record: texts the record cannot hold
// whole are refused, never cut, and so is a password the store could not read back. The
// record's other rules are the facade's (CDataCenter::addDevice).
int32_t refuseAdd(const char *password, std::initializer_list<const char *> texts)
{
    // The new device is not counted yet, so a count equal to the limit already means full.
    if (CDataCenter::instance()->deviceCount() >= kDeviceLimit)
        return ZabrelClient_DeviceLimit;
    for (const char *text : texts) {
        if (!DeviceRowRules::textFits(text))
            return ZabrelClient_InvalidParam;
    }
    if (refusesPassword(QStringLiteral("Add device"), password))
        return ZabrelClient_InvalidParam;
    // Callers stop on a result below 1, so refusal codes must stay below 1 and Success must not.
    return ZabrelClient_Success;
}

// A new record with the user and password of an add export.
Zabrel_DeviceInfo newDevice(const char *user, const char *password)
{
    Zabrel_DeviceInfo device;
    // Defaults go in first; a null user or password then leaves the default in place.
    CDeviceInfoManager::initDeviceInfo(&device);
    if (user)
        setText(device.UserName, user);
    if (password)
        setText(device.Password, password);
    return device;
}

// "serial_MAC": both parts non-empty, at most 31 characters each.
bool splitSerialKey(const char *key, QByteArray *serial, QByteArray *mac)
{
    // Each array holds 31 characters and the zero that sscanf adds, so the widths in the pattern
    // and these sizes must change together.
    char s[32] = {}, m[32] = {};
    // The key ABC123_00112233 gives ABC123 and 00112233. A missing underscore or an empty part
    // leaves fewer than two matches, and so does a first part of more than 31 characters.
    if (!key || std::sscanf(key, "%31[^_]_%31s", s, m) != 2)
        return false;
    *serial = s;
    *mac = m;
    return true;
}

// The record is copied under the device lock: the log-in model writes what it learns at each
// log-in (handle, type, channels) into it while a caller reads.
int32_t copyDevice(const Zabrel_DeviceInfo *found, Zabrel_DeviceInfo *out, int32_t missing)
{
    // Only the id is taken from the found record. The content comes from a second lookup by that
    // id, and the caller's missing code is also the answer when this lookup fails.
    if (!found || !out || !CDataCenter::instance()->copyDeviceById(found->ID, out))
        return missing;
    return ZabrelClient_Success;
}
} // namespace

extern "C" KOVALIN_API int32_t Zabrel_Client_GetGroupList(Zabrel_DeviceGroupInfo *groups, int32_t *count)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CDataCenter::instance()->copyGroupList(groups, count);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetGroupInfo(int32_t id, Zabrel_DeviceGroupInfo *group)
{
    KV_API_ENTER(ZabrelClient_Failure);
    const Zabrel_DeviceGroupInfo *found = CDataCenter::instance()->getGroup(static_cast<uint32_t>(id));
    if (!found || !group)
        return ZabrelClient_NotFound;
    *group = *found;
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_AddGroup(const char *name)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!name)
        return ZabrelClient_InvalidParam;
    // Value-initialised, so the fields besides the name reach addGroup as zero.
    Zabrel_DeviceGroupInfo group{};
    setText(group.Name, name);
    return CDataCenter::instance()->addGroup(&group);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RemoveGroup(int32_t id)
{
    KV_API_ENTER(ZabrelClient_Failure);
    const bool removed = CDataCenter::instance()->removeGroup(static_cast<uint32_t>(id));
    return removed ? ZabrelClient_Success : ZabrelClient_NotDone;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_EditGroup(int32_t, const char *)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotDone;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RemoveGroupByName(const char *)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotDone;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetLocalDeviceList(int32_t groupId, Zabrel_DeviceInfo *devices,
                                                                int32_t *count)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CDataCenter::instance()->copyDeviceList(static_cast<uint32_t>(groupId), devices, count);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetCloudDeviceList(void *, int32_t *)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotSupported;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetDeviceInfo(int32_t id, Zabrel_DeviceInfo *device)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!device || !CDataCenter::instance()->copyDeviceById(static_cast<uint32_t>(id), device))
        return ZabrelClient_DeviceNotExist;
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetDeviceByID(const char *serialKey, Zabrel_DeviceInfo *device)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!serialKey)
        return ZabrelClient_NotFound;
    return copyDevice(CDataCenter::instance()->findDeviceByCloudSerial(QByteArray(serialKey)), device,
                      ZabrelClient_NotFound);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetDeviceByCloudID(const char *serial, Zabrel_DeviceInfo *device)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!serial)
        return ZabrelClient_NotFound;
    return copyDevice(CDataCenter::instance()->findDeviceByCloudId(QByteArray(serial)), device, ZabrelClient_NotFound);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetFirstDevice(Zabrel_DeviceInfo *device, int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    // Starts a walk that Zabrel_Client_GetNextDevice carries on. The caller hands over no
    // position, so the place in the list is kept behind the facade.
    return copyDevice(CDataCenter::instance()->firstDevice(), device, ZabrelClient_NotFound);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_GetNextDevice(Zabrel_DeviceInfo *device, int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return copyDevice(CDataCenter::instance()->nextDevice(), device, ZabrelClient_NotFound);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_AddDeviceByIP(const char *address, int32_t port, const char *user,
                                                           const char *password, int32_t vendor, const char *name,
                                                           int32_t groupId, int32_t analogChannels, int32_t deviceType)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!address)
        return ZabrelClient_InvalidParam;
    const int32_t refused = refuseAdd(password, {name, user, address});
    if (refused < 1)
        return refused;
    Zabrel_DeviceInfo device = newDevice(user, password);
    // Without a name the device is named after its address.
    setText(device.Name, name ? name : address);
    setText(device.Address, address);
    // An address with a colon, as IPv6 text has, gets log-in type 5; any other gets 0.
    device.LoginType = std::strchr(address, ':') ? 5 : 0;
    device.Port = static_cast<uint32_t>(port);
    device.Vendor = static_cast<uint32_t>(vendor);
    device.GroupID = static_cast<uint32_t>(groupId);
    // Only an ONVIF device takes the channel count and type from the caller; for other vendors the
    // two arguments are ignored and the defaults stay.
    if (vendorIsOnvif(device.Vendor)) {
        device.AnalogChan = static_cast<uint32_t>(analogChannels);
        device.DeviceType = static_cast<uint32_t>(deviceType);
    }
    LanDeviceFacts lan;
    IDeviceLoginService *service = CDataCenter::instance()->deviceLoginService();
    // What the local network search knows is optional: without a service or a match the device is
    // added all the same, with no MAC or serial set here.
    if (service && service->findLanDeviceByAddress(QByteArray(address), &lan)) {
        setText(device.MAC, lan.mac);
        setText(device.CloudID, lan.serial);
    }
    return CDataCenter::instance()->addDevice(&device, 1);
}

namespace {
// For a cloud account, binds the device of a "serial_MAC" key to the account: the cloud's answer
// (1 or more) or its error mapped; 1 when no cloud account is logged in (nothing to bind).
int32_t bindToCloudAccount(const QByteArray &serial, const char *user, const char *password, const char *name)
{
    // Answering Success lets an add go on with its local part when there is no cloud account.
    if (!isCloudAccount())
        return ZabrelClient_Success;
    ICloudClient *cloud = CDataCenter::instance()->cloudClient();
    if (!cloud)
        return ZabrelClient_ConnectServerError;
    // A scratch record: the texts pass through its fields first, so the cloud is sent them as the
    // local record would hold them. The port sent is the default from initDeviceInfo.
    Zabrel_DeviceInfo device = newDevice(user, password);
    setText(device.Name, name ? QByteArray(name) : serial);
    CloudAddDeviceRecord record{};
    storeTextToField(record.serial, sizeof record.serial, serial);
    storeTextToField(record.name, sizeof record.name, text(device.Name));
    storeTextToField(record.address, sizeof record.address, QByteArray(kCloudPlaceholderAddress));
    storeTextToField(record.port, sizeof record.port, QByteArray::number(device.Port));
    storeTextToField(record.userName, sizeof record.userName, text(device.UserName));
    storeTextToField(record.password, sizeof record.password, text(device.Password));
    const Zabrel_UserInfo account = loginedUser();
    const int32_t bound = cloud->addDevice(record, account.Name, account.Password);
    // Only failures are translated; an answer of 1 or more goes back unchanged.
    return bound < 1 ? mapSdkError(bound) : bound;
}

// The checks of the add by key: the key's serial, or the refusal.
// The rules of the row are checked here too, before a cloud account binds the device.
int32_t checkAddByKey(const char *serialKey, const char *password, const char *name, const char *user, int32_t vendor,
                      QByteArray *serial, QByteArray *mac)
{
    // Device limit, text lengths and password come first, then the key's form, then the row rules;
    // the first refusal ends the check, and nothing has been stored by then.
    const int32_t refused = refuseAdd(password, {name, user});
    if (refused < 1)
        return refused;
    if (!splitSerialKey(serialKey, serial, mac))
        return ZabrelClient_InvalidParam;
    // Built like the record of addKeyedDevice before its local network lookup, apart from the
    // group, so the rules see nearly the row that would be stored. Keep the two in step.
    Zabrel_DeviceInfo device = newDevice(user, password);
    setText(device.Name, name ? QByteArray(name) : *serial);
    setText(device.CloudID, *serial);
    device.LoginType = 2;
    device.Vendor = static_cast<uint32_t>(vendor);
    // The predicate says yes to each number it is asked about, so that part of the rules cannot
    // refuse here; the facade applies its own rules when the record is added.
    const QString problem = DeviceRowRules::problem(DeviceRowRules::rowOf(device), [](qlonglong) { return true; });
    if (!problem.isEmpty()) {
        writeStoreLog(QStringLiteral("Add device refused: %1").arg(problem));
        return ZabrelClient_InvalidParam;
    }
    return ZabrelClient_Success;
}

// The local part of the add by key: the record stored and its log-in queued.
int32_t addKeyedDevice(const char *serialKey, const QByteArray &serial, const QByteArray &mac, const char *user,
                       const char *password, int32_t vendor, const char *name, int32_t groupId)
{
    Zabrel_DeviceInfo device = newDevice(user, password);
    setText(device.Name, name ? QByteArray(name) : serial);
    setText(device.CloudID, serial);
    device.LoginType = 2;
    device.Vendor = static_cast<uint32_t>(vendor);
    CDataCenter *facade = CDataCenter::instance();
    LanDeviceFacts lan;
    IDeviceLoginService *service = facade->deviceLoginService();
    // On a local match the address and port come from the search but the MAC from the key, and the
    // log-in type changes from 2 to -1, which as uint32_t is 0xFFFFFFFF.
    if (service && service->lanDeviceByKey(QString::fromUtf8(serialKey), &lan)) {
        setText(device.Address, lan.address);
        device.Port = lan.tcpPort;
        setText(device.MAC, mac);
        device.LoginType = static_cast<uint32_t>(-1);
    }
    device.GroupID = static_cast<uint32_t>(groupId);
    return facade->addDevice(&device, 1);
}
} // namespace

// Adds by key in three steps: check, bind, store. The order matters: the cloud is asked only about
// a row that passed the checks, and the local record is written only after the cloud has accepted
// the device.
extern "C" KOVALIN_API int32_t Zabrel_Client_AddDeviceByID(const char *serialKey, const char *user,
                                                           const char *password, int32_t vendor, const char *name,
                                                           int32_t groupId)
{
    KV_API_ENTER(ZabrelClient_Failure);
    QByteArray serial, mac;
    const int32_t checked = checkAddByKey(serialKey, password, name, user, vendor, &serial, &mac);
    if (checked < 1)
        return checked;
    const int32_t bound = bindToCloudAccount(serial, user, password, name);
    if (bound < 1)
        return bound;
    return addKeyedDevice(serialKey, serial, mac, user, password, vendor, name, groupId);
}

// The binding half of Zabrel_Client_AddDeviceByID; it stores nothing locally. Without a cloud
// account it answers Success after the checks.
extern "C" KOVALIN_API int32_t Zabrel_Client_BindDeviceToCloud(const char *serialKey, const char *user,
                                                               const char *password, const char *name)
{
    KV_API_ENTER(ZabrelClient_Failure);
    QByteArray serial, mac;
    // No vendor is given to this export, so the row is checked with vendor 0.
    const int32_t checked = checkAddByKey(serialKey, password, name, user, 0, &serial, &mac);
    if (checked < 1)
        return checked;
    return bindToCloudAccount(serial, user, password, name);
}

// The local half of Zabrel_Client_AddDeviceByID, for a device that is bound already; the cloud is
// not asked.
extern "C" KOVALIN_API int32_t Zabrel_Client_AddBoundDeviceByID(const char *serialKey, const char *user,
                                                                const char *password, int32_t vendor, const char *name,
                                                                int32_t groupId)
{
    KV_API_ENTER(ZabrelClient_Failure);
    QByteArray serial, mac;
    const int32_t checked = checkAddByKey(serialKey, password, name, user, vendor, &serial, &mac);
    if (checked < 1)
        return checked;
    return addKeyedDevice(serialKey, serial, mac, user, password, vendor, name, groupId);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_AddDeviceByUUID(const char *serial, const char *user, const char *password,
                                                             int32_t, const char *name, int32_t groupId)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!serial)
        return ZabrelClient_InvalidParam;
    const int32_t refused = refuseAdd(password, {name, user, serial});
    if (refused < 1)
        return refused;
    Zabrel_DeviceInfo device = newDevice(user, password);
    setText(device.Name, name ? name : serial);
    setText(device.CloudID, serial);
    // Log-in type 4 keeps later edits away from the cloud, as Zabrel_Client_EditDevice skips its
    // cloud call for it. The vendor argument is ignored and the default stays.
    device.LoginType = 4;
    device.GroupID = static_cast<uint32_t>(groupId);
    return CDataCenter::instance()->addDevice(&device, 1);
}

// Works in the order password check, row rules, cloud, local store. Each step can refuse, and the
// store comes last, so a refusal from an earlier step leaves the local record unchanged.
extern "C" KOVALIN_API int32_t Zabrel_Client_EditDevice(int32_t id, const Zabrel_DeviceInfo *device)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!device)
        return ZabrelClient_InvalidParam;
    CDataCenter *facade = CDataCenter::instance();
    const Zabrel_DeviceInfo *current = facade->getDeviceById(static_cast<uint32_t>(id));
    if (!current)
        return ZabrelClient_NotFound;
    if (refusesPassword(QStringLiteral("Edit device %1").arg(id),
                        fieldText(device->Password, sizeof device->Password).constData()))
        return ZabrelClient_InvalidParam;
    // Starts from the stored record, so fields that are not copied below keep their stored values
    // whatever the caller's record holds in them.
    Zabrel_DeviceInfo changed = *current;
    std::memcpy(changed.UserName, device->UserName, sizeof changed.UserName);
    std::memcpy(changed.Password, device->Password, sizeof changed.Password);
    std::memcpy(changed.Name, device->Name, sizeof changed.Name);
    std::memcpy(changed.Address, device->Address, sizeof changed.Address);
    std::memcpy(changed.CloudID, device->CloudID, sizeof changed.CloudID);
    changed.LoginType = device->LoginType;
    changed.Port = device->Port;
    changed.GroupID = device->GroupID;
    // The row's rules before the cloud is asked: a refused edit changes nothing anywhere.
    const QString problem = DeviceRowRules::changeProblem(*current, changed);
    if (!problem.isEmpty()) {
        writeStoreLog(QStringLiteral("Edit device %1 refused: %2").arg(id).arg(problem));
        return ZabrelClient_InvalidParam;
    }
    // Devices of log-in type 4 skip the cloud. For the others the group is reset to 0, so a group
    // asked for under a cloud account does not reach the store.
    if (isCloudAccount() && changed.LoginType != 4) {
        changed.GroupID = 0;
        ICloudClient *cloud = facade->cloudClient();
        if (!cloud)
            return ZabrelClient_ConnectServerError;
        CloudDeviceEntry entry{};
        // The device is named to the cloud by the stored CloudID, not the changed one, because the
        // cloud still has it under the old serial.
        storeTextToField(entry.deviceId, sizeof entry.deviceId, text(current->CloudID));
        storeTextToField(entry.alias, sizeof entry.alias, text(changed.Name));
        storeTextToField(entry.userName, sizeof entry.userName, text(changed.UserName));
        storeTextToField(entry.password, sizeof entry.password, text(changed.Password));
        const Zabrel_UserInfo account = loginedUser();
        const int32_t done = cloud->changeDevInfo(&entry, account.Name, account.Password);
        if (done < 1)
            return mapSdkError(done);
    }
    return facade->editDevice(static_cast<uint32_t>(id), &changed);
}

// Edits user, password and name only, in the record found by key; the other fields are kept and no
// cloud call is made here. All four texts are required, and a null one gives NotFound.
extern "C" KOVALIN_API int32_t Zabrel_Client_EditDeviceByID(const char *serialKey, const char *user,
                                                            const char *password, const char *name, int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!serialKey || !user || !password || !name)
        return ZabrelClient_NotFound;
    // A text longer than its field is refused, never cut.
    for (const char *text : {user, password, name}) {
        if (!DeviceRowRules::textFits(text))
            return ZabrelClient_InvalidParam;
    }
    if (refusesPassword(QStringLiteral("Edit device"), password))
        return ZabrelClient_InvalidParam;
    CDataCenter *facade = CDataCenter::instance();
    const Zabrel_DeviceInfo *current = facade->findDeviceByCloudSerial(QByteArray(serialKey));
    if (!current)
        return ZabrelClient_NotFound;
    Zabrel_DeviceInfo changed = *current;
    setText(changed.UserName, user);
    setText(changed.Password, password);
    setText(changed.Name, name);
    facade->editDevice(current->ID, &changed);
    return ZabrelClient_Success;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RemoveDevice(int32_t id)
{
    KV_API_ENTER(ZabrelClient_Failure);
    CDataCenter *facade = CDataCenter::instance();
    // Under a cloud account the device is deleted there first. If that fails the local record
    // stays, so the call can be repeated.
    if (isCloudAccount()) {
        const Zabrel_DeviceInfo *device = facade->getDeviceById(static_cast<uint32_t>(id));
        if (!device)
            return ZabrelClient_DeviceNotExist;
        ICloudClient *cloud = facade->cloudClient();
        if (!cloud)
            return ZabrelClient_ConnectServerError;
        const Zabrel_UserInfo account = loginedUser();
        // The QByteArray made from the serial lives until the end of this statement, long enough
        // for the call that reads its data.
        const int32_t done = cloud->deleteDevice(text(device->CloudID).constData(), account.Name, account.Password);
        if (done < 1)
            return mapSdkError(done);
    }
    return facade->removeDevice(static_cast<uint32_t>(id));
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RemoveDeviceByID(const char *serialKey)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!serialKey)
        return ZabrelClient_NotDone;
    // Goes straight to the local store; no cloud call is made here, unlike in the removal by id.
    return CDataCenter::instance()->removeDeviceBySerial(QByteArray(serialKey)) ? ZabrelClient_Success
                                                                                : ZabrelClient_NotDone;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_RemoveAllDevice()
{
    KV_API_ENTER(ZabrelClient_Failure);
    // One answer covers the whole list, and no cloud call is made here either.
    return CDataCenter::instance()->removeAllDevices() ? ZabrelClient_Success : ZabrelClient_NotDone;
}

extern "C" KOVALIN_API int32_t Zabrel_Client_ExportDevicesDB(QString folder)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CDataCenter::instance()->exportDevices(folder);
}

extern "C" KOVALIN_API int32_t Zabrel_Client_ImportDevicesDB(QString folder)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return CDataCenter::instance()->importDevices(folder);
}
