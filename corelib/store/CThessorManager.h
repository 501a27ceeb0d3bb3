#pragma once
// thessor.db in the user folder: the record-plan program's plan. Table Devices holds one row
// per plan slot (1 to 36; an empty slot has device and channel -1; rows are overwritten, never
// deleted), table Time one row per planned channel and week day. Both are cached in memory,
// each cache under its own lock, so that everything the record-plan program consults while it
// runs is answered without a statement. Device passwords are enciphered in the file and clear
// in memory.

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include <QMutex>
#include <QString>

#include "CSqliteStore.h"
#include "zabrel_api_recording.h"

class CThessorManager : public CSqliteStore
{
    Q_OBJECT
public:
    enum class Source { Database, Cache };

    static CThessorManager *instance();
    // Deletes the store and the retired ones (library shut-down).
    static void UnInstance();
    // Another user logs in: the store is emptied and retired, the next instance() opens the new
    // user's file.
    static void releaseForUserSwitch();

    // A store on `folder` + "/thessor.db"; tables are created for account type 0 only. With
    // an empty folder no file is opened.
    CThessorManager(const QString &folder, uint32_t accountType,
                    const QString &connectionName = QStringLiteral("thessor"));
    ~CThessorManager() override;

    // Writes the slot device.ID (a new row when there is none) and caches it.
    bool saveDevice(ThessorDeviceInfo device);
    // Copies the slots that hold a channel, in slot order, at most 36; the number copied.
    int getAllDevices(ThessorDeviceInfo *out);
    // Loads the first 36 slots into the cache; true.
    bool readAllDevices();
    bool findDevice(int32_t deviceId) const;
    // The lowest slot that holds the channel, 0 when none does.
    int32_t findDeviceChannel(int32_t deviceId, int32_t channel) const;
    // 1 when the highest slot holding the channel opens the sub stream, else 0.
    int32_t streamType(int32_t deviceId, int32_t channel) const;

    // Writes the week of times->DeviceID / times->Channel (the cache shows it after the next
    // load); true.
    bool saveTime(const ThessorTimeInfo *times);
    // Deletes the week of a channel from the file (not from the cache); true.
    bool removeTime(const ThessorTimeInfo *times);
    // Loads every week into the cache; true when at least one row was taken.
    bool readAllTimes();
    // The week of a channel; false when there is none (`out` left as it was, for the cache).
    bool getTime(ThessorTimeInfo *out, int32_t deviceId, int32_t channel, Source source) const;

private:
    void createTable(const QString &sql);
    bool updateDevice(const ThessorDeviceInfo &device);
    bool updateTime(const ThessorTimeInfo &times, int weekDay);
    void cacheDevice(const ThessorDeviceInfo &device);
    static QString timeKey(int32_t deviceId, int32_t channel);

    uint32_t m_accountType = 0;
    mutable QMutex m_deviceLock;
    std::map<int32_t, std::unique_ptr<ThessorDeviceInfo>> m_devices;
    std::set<int32_t> m_damageSaid; // rows whose unreadable password was said (loader thread)
    mutable QMutex m_timeLock;
    std::map<QString, std::unique_ptr<ThessorTimeInfo>> m_times;
};
