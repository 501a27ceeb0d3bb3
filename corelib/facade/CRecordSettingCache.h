#pragma once
// Record settings and window plans in memory: the main program's record settings (record
// disks, space to leave free, file length, overwrite), the record-plan program's settings, the
// record folder that scheduled recordings go to, and the weekly plan of each video window.
// The plan checks that the recording model runs decide here whether a window or a device
// channel records now, and start or stop it through the registered IRecordControl.
//
// Lock order: the cache lock, then a window plan's own lock, then the record index's store
// lock. No control call is made with a lock held.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QStringList>

#include "zabrel_api_recording.h"

class IRecordControl;

// The cache's entry for one window: its plan and the lock that guards it.
struct WindowPlanRecord
{
    Zabrel_ThessorInfo plan{};
    QMutex lock;
};

// The main program's record settings (Record/ keys of the user's config.ini).
struct MainRecordSettings
{
    int32_t leaveSpace = 5000;
    int32_t packageTime = 0;
    bool overwrite = false;
    QStringList disks;
};

// The record-plan program's settings (Thessor/ keys of the user's config.ini).
struct PlanProgramSettings
{
    int32_t diskReserve = 5;
    int32_t filePacketTime = 60;
    bool overwrite = true;
    int32_t alarmRecordDelay = 10;
    QStringList disks;
};

class CRecordSettingCache
{
public:
    static CRecordSettingCache &instance();

    // The defaults of a new window plan: window 0, off, every day, all day.
    static Zabrel_ThessorInfo defaultPlan();

    // ---- record settings ----
    void setMainSettings(const MainRecordSettings &settings);
    MainRecordSettings mainSettings() const;
    PlanProgramSettings planSettings() const;
    // Record-plan program only: reads the Thessor/ keys of the logged-in user's config.ini.
    void load();
    // The record disks of this program (main program or record-plan program).
    QStringList recordDisks() const;
    // The overwrite switch of this program.
    bool overwriteEnabled() const;

    // The folder scheduled recordings go to, chosen by the recording model's disk check; ready
    // while a disk with room has been chosen.
    void setRecordFolder(const QString &folder, bool ready);
    QString recordFolder() const;
    bool recordFolderReady() const;

    // ---- window plans ----
    std::shared_ptr<WindowPlanRecord> findPlan(uint32_t window) const;
    // Stores a window's plan: a new entry is inserted into storage.db, then every plan is
    // copied into its entry and the row updated. The plan is then applied at once.
    void storePlan(const Zabrel_ThessorInfo &plan, const QDateTime &now = QDateTime::currentDateTime());
    // Copies the plan into the entry under the entry's lock and updates its row.
    void setPlan(WindowPlanRecord &entry, const Zabrel_ThessorInfo &plan);
    // Fills the entries from rows read out of storage.db (the loader's window-plan step).
    void fillPlans(const std::vector<Zabrel_ThessorInfo> &rows);
    // Every window plan, in window order, taken under the cache lock; the entries stay valid
    // while the caller holds them, so the plans can be applied with no cache lock held.
    std::vector<std::shared_ptr<WindowPlanRecord>> windowPlans() const;
    // Forgets every window plan (another user logs in).
    void clearWindowPlans();

    // ---- plan checks ----
    void setRecordControl(IRecordControl *control) { m_control.store(control); }
    // Starts or stops the window's scheduled recording as its plan says for `now`.
    void applyWindowPlan(WindowPlanRecord &entry, const QDateTime &now);
    // Starts or stops the device channel's scheduled recording as its week says for `now`.
    void applyDevicePlan(const ThessorTimeInfo &times, const QDateTime &now);

    // That day's flag of the plan, day 1 Monday .. 7 Sunday.
    static bool isDayOn(const Zabrel_ThessorInfo &plan, int dayOfWeek);
    // True when the window plan asks for recording at `now` (end second included; a plan of
    // 0 to 0 is the whole day).
    static bool windowPlanRecords(const Zabrel_ThessorInfo &plan, const QDateTime &now);
    // The first of today's six periods that carries `typeBit` and covers `now` (start
    // included, end excluded), or -1. The week's day 0 is Sunday.
    static int coveringPeriod(const ThessorTimeInfo &times, const QDateTime &now, uint32_t typeBit);

private:
    CRecordSettingCache() = default;

    mutable QMutex m_lock;
    MainRecordSettings m_main;
    PlanProgramSettings m_plan;
    QString m_recordFolder;
    bool m_folderReady = false;
    std::map<uint32_t, std::shared_ptr<WindowPlanRecord>> m_windowPlans;
    std::atomic<IRecordControl *> m_control{nullptr};
};
