#pragma once
// The client's device list and device groups. A local account keeps them in devices.db in the
// user folder; a cloud account keeps them in memory only. Device records are handed out by
// pointer and stay allocated after their device is removed (marked Removed), so a worker that
// still holds one never reads freed memory.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include <QByteArray>
#include <QStringList>
#include <mutex>

#include "CDeviceBackupFile.h"
#include "CSqliteStore.h"
#include "zabrel_records.h"

class CDeviceInfoManager : public CSqliteStore
{
    Q_OBJECT
public:
    // The store of the logged-in user (folder and account type from the data facade).
    static CDeviceInfoManager *instance();
    static void UnInstance();
    // Closes the store of the previous user; its device records stay allocated (marked
    // Removed) until the library shuts down, because workers may still hold them.
    static void releaseForUserSwitch();
    // Frees the records kept by releaseForUserSwitch(); only at shut-down.
    static void freeRetiredRecords();

    // A store on `folder` + "/devices.db" for account type 0, in memory only otherwise.
    CDeviceInfoManager(const QString &folder, uint32_t accountType);
    ~CDeviceInfoManager() override;

    bool isLocal() const { return m_accountType == 0; }

    // The record every new device starts from.
    static void initDeviceInfo(Zabrel_DeviceInfo *device);

    bool insertDevice(Zabrel_DeviceInfo *device);
    bool insertGroup(Zabrel_DeviceGroupInfo *group);
    bool updateDevice(const Zabrel_DeviceInfo *device);
    bool deleteDevice(uint32_t id);
    bool deleteGroup(uint32_t id);

    Zabrel_DeviceInfo *getDevice(uint32_t id) const;
    // A copy of the stored record taken under the device lock (the log-in model changes the
    // log-in handle and status under it at any time); false when there is no such device.
    bool copyDevice(uint32_t id, Zabrel_DeviceInfo *out) const;
    // Runs `use` on the record in the store of now under the device lock (reads and small merges
    // that must not interleave with an edit); false when there is no store, no such device or
    // `use` says so. The workers call it from their threads: the store is held for the call, so
    // a user switch or the shut-down deletes it only before or after. `use` must not call the
    // store again.
    static bool withDeviceLocked(uint32_t id, const std::function<bool(Zabrel_DeviceInfo &)> &use);
    Zabrel_DeviceInfo *findDeviceByName(const QByteArray &name) const;
    Zabrel_DeviceInfo *findDeviceByAddress(const QByteArray &address) const;
    Zabrel_DeviceInfo *findDeviceByCloudSerial(const QByteArray &text) const;
    Zabrel_DeviceInfo *findDeviceByCloudId(const QByteArray &cloudId) const;
    Zabrel_DeviceInfo *findDeviceByLoginHandle(int32_t handle) const;
    Zabrel_DeviceInfo *findDeviceByUpgradeHandle(uint32_t handle) const;
    Zabrel_DeviceInfo *deviceAt(int index) const;
    int deviceCount() const;
    // The ids in the order deviceAt() gives them, in one walk (deviceAt walks from the first).
    std::vector<uint32_t> deviceIds() const;
    // The devices of one group (at most DeviceRowRules::kMaxGroupDevices once loaded).
    int groupDeviceCount(uint32_t groupId) const;

    Zabrel_DeviceGroupInfo *getGroup(uint32_t id) const;
    Zabrel_DeviceGroupInfo *findGroupByName(const QByteArray &name) const;
    int groupCount() const;

    // Every device / group in ID order, for walks of the library's own that must not move the
    // callers' cursor.
    std::vector<Zabrel_DeviceInfo *> allDevices() const;
    std::vector<Zabrel_DeviceGroupInfo *> allGroups() const;

    // One cursor per map for all callers; an entry erased under the cursor moves it on.
    Zabrel_DeviceInfo *firstDevice();
    Zabrel_DeviceInfo *nextDevice();
    Zabrel_DeviceGroupInfo *firstGroup();
    Zabrel_DeviceGroupInfo *nextGroup();

    bool readAllDevices();
    bool readAllGroups();
    // Moves the devices no group list shows (their group has no row, or holds more than its
    // list carries) into listed groups, in memory and in the file; the lines of the notice
    // (raiseDeviceListMended), empty when nothing moved.
    QStringList placeUnlistedDevices();

    // The device list file "devices.backup" in `folder`: 0 done, -1 the file cannot be opened.
    int exportDevices(const QString &folder);
    // Imports its rows into devices.db and the device list; 0 when the file was
    // read to its end, -1 when it cannot be opened. `report` counts what became of the lines.
    int importDevices(const QString &folder, DeviceImportReport *report = nullptr);

private:
    void createTables();
    static QStringList tableSql();
    // The first name numberedName(base, number ...) that no group has.
    QByteArray freeGroupName(const QByteArray &base, int number) const;
    void adoptRecord(Zabrel_DeviceInfo *record); // into the map, with a capability block
    static void releaseRecord(Zabrel_DeviceInfo *record);
    static QVariantList rowValues(const Zabrel_DeviceInfo *device);
    template <typename Pred> Zabrel_DeviceInfo *findDevice(Pred pred) const;

    uint32_t m_accountType = 0;
    mutable std::recursive_mutex m_deviceLock;
    std::map<uint32_t, Zabrel_DeviceInfo *> m_devices;
    std::map<uint32_t, Zabrel_DeviceInfo *>::iterator m_deviceCursor;
    mutable std::recursive_mutex m_groupLock;
    std::map<uint32_t, Zabrel_DeviceGroupInfo *> m_groups;
    std::map<uint32_t, Zabrel_DeviceGroupInfo *>::iterator m_groupCursor;
};
