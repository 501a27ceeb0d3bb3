/*
 * Keeps record settings, the record folder and window plans behind one cache lock, and turns plans
 * into start and stop calls. Stored rows enter through fillPlans, which applies nothing; a changed
 * plan goes through storePlan into the map, the store and then applyWindowPlan. Device weeks are
 * not kept here: applyDevicePlan works on the one its caller passes. The checks themselves are
 * static and depend only on the plan and the time given.
 */
#include "CRecordSettingCache.h"

#include <QMutexLocker>

#include "CDataCenter.h"
#include "CIniFile.h"
#include "CStorageManager.h"
#include "IRecordControl.h"
#include "SettingRanges.h"
#include "zabrel_api_init.h"

namespace {
constexpr int kLastSecondOfDay = 86399;

bool isRecordPlanProgram()
{
    return CDataCenter::instance()->clientType() == ZabrelClientType_Thessor;
}

// Whole seconds, fraction dropped: 00:01:00.900 gives 60. The result runs from 0 to 86399.
int secondOfDay(const QDateTime &now)
{
    return now.time().msecsSinceStartOfDay() / 1000;
}
} // namespace

CRecordSettingCache &CRecordSettingCache::instance()
{
    static CRecordSettingCache cache;
    return cache;
}

Zabrel_ThessorInfo CRecordSettingCache::defaultPlan()
{
    // Value initialisation leaves Wnd, Enable and Begin at 0. With bDaysWeek set the day flags are
    // not consulted, but they are set too, so clearing bDaysWeek alone still leaves every day on.
    Zabrel_ThessorInfo plan{};
    plan.DaysOfWeek = 1;
    plan.End = kLastSecondOfDay;
    plan.bDaysWeek = 1;
    plan.bMon = plan.bTue = plan.bWedn = plan.bThur = plan.bFri = plan.bSat = plan.bSun = 1;
    return plan;
}

// ---------------------------------------------------------------------------------------------
// Record settings

void CRecordSettingCache::setMainSettings(const MainRecordSettings &settings)
{
    QMutexLocker lock(&m_lock);
    m_main = settings;
}

MainRecordSettings CRecordSettingCache::mainSettings() const
{
    QMutexLocker lock(&m_lock);
    return m_main;
}

PlanProgramSettings CRecordSettingCache::planSettings() const
{
    QMutexLocker lock(&m_lock);
    return m_plan;
}

void CRecordSettingCache::load()
{
    // Both early returns leave the settings of an earlier load in place.
    if (!isRecordPlanProgram())
        return;
    const QString folder = CDataCenter::instance()->userFolder();
    if (folder.isEmpty())
        return;
    const CIniFile ini(folder + QStringLiteral("/config.ini"));
    PlanProgramSettings settings;
    const auto number = [&ini](const QString &key, int fallback, SettingRanges::Range range) {
        return CIniFile::inRange(ini.value(key, fallback), fallback, range.lowest, range.highest);
    };
    settings.diskReserve = number(QStringLiteral("Thessor/DiskReserveSpace"), 5, SettingRanges::kDiskReserveGigabytes);
    settings.filePacketTime = number(QStringLiteral("Thessor/FilePacketTime"), 60, SettingRanges::kPacketMinutes);
    settings.overwrite = ini.value(QStringLiteral("Thessor/OverWrite"), true).toBool();
    settings.alarmRecordDelay = number(QStringLiteral("Thessor/AlarmRecordDelayTime"), 10,
                                       SettingRanges::kAlarmRecordDelaySeconds);
    // QSettings hands a value with commas back as a list; either way the parts are the disks,
    // empty parts kept.
    const QVariant disks = ini.value(QStringLiteral("Thessor/DiskNo"), QString());
    const QString joined = disks.userType() == QMetaType::QStringList ? disks.toStringList().join(QLatin1Char(','))
                                                                      : disks.toString();
    // Splitting an empty string would give a list with one empty entry, so the list is left empty
    // instead. A value of "0,,2" gives three entries, the middle one empty.
    if (!joined.isEmpty())
        settings.disks = joined.split(QLatin1Char(','));
    // The file is read into a local first, so the lock covers only the assignment and readers get
    // either the old settings or the new ones as a whole.
    QMutexLocker lock(&m_lock);
    m_plan = settings;
}

QStringList CRecordSettingCache::recordDisks() const
{
    // Asked before locking, so that no call into the data centre happens under the cache lock.
    const bool planProgram = isRecordPlanProgram();
    QMutexLocker lock(&m_lock);
    return planProgram ? m_plan.disks : m_main.disks;
}

bool CRecordSettingCache::overwriteEnabled() const
{
    const bool planProgram = isRecordPlanProgram();
    QMutexLocker lock(&m_lock);
    return planProgram ? m_plan.overwrite : m_main.overwrite;
}

void CRecordSettingCache::setRecordFolder(const QString &folder, bool ready)
{
    QMutexLocker lock(&m_lock);
    m_recordFolder = folder;
    m_folderReady = ready;
}

QString CRecordSettingCache::recordFolder() const
{
    QMutexLocker lock(&m_lock);
    return m_recordFolder;
}

bool CRecordSettingCache::recordFolderReady() const
{
    QMutexLocker lock(&m_lock);
    return m_folderReady;
}

// ---------------------------------------------------------------------------------------------
// Window plans

std::shared_ptr<WindowPlanRecord> CRecordSettingCache::findPlan(uint32_t window) const
{
    QMutexLocker lock(&m_lock);
    const auto it = m_windowPlans.find(window);
    return it == m_windowPlans.end() ? nullptr : it->second;
}

void CRecordSettingCache::storePlan(const Zabrel_ThessorInfo &plan, const QDateTime &now)
{
    // Taken first: opening the store may raise an event, which no lock may be held for.
    CStorageManager *store = CStorageManager::instance();
    std::shared_ptr<WindowPlanRecord> entry;
    {
        QMutexLocker lock(&m_lock);
        std::shared_ptr<WindowPlanRecord> &slot = m_windowPlans[plan.Wnd];
        // A new window gets its row inserted while the cache lock is held, so the row is requested
        // before setPlan updates it and a second caller for the same window finds the entry
        // instead of inserting again.
        if (!slot) {
            slot = std::make_shared<WindowPlanRecord>();
            slot->plan = plan;
            slot->plan.Unused5 = 0;
            store->insertPlan(slot->plan);
        }
        // The shared pointer keeps the entry alive after the lock is released, even if
        // clearWindowPlans empties the map meanwhile.
        entry = slot;
    }
    // Runs for new and existing entries alike, outside the cache lock, because applyWindowPlan
    // takes that lock again through recordFolder and makes control calls.
    setPlan(*entry, plan);
    applyWindowPlan(*entry, now);
}

void CRecordSettingCache::setPlan(WindowPlanRecord &entry, const Zabrel_ThessorInfo &plan)
{
    CStorageManager *store = CStorageManager::instance();
    // Held across the store update, so that two writers of one entry cannot update its row in a
    // different order from the entry itself.
    QMutexLocker lock(&entry.lock);
    entry.plan = plan;
    entry.plan.Unused5 = 0;
    store->updatePlan(entry.plan);
}

void CRecordSettingCache::fillPlans(const std::vector<Zabrel_ThessorInfo> &rows)
{
    QMutexLocker lock(&m_lock);
    // Entries without a row are left as they are, and of two rows for one window the later one
    // wins. Nothing is written back to the store.
    for (const Zabrel_ThessorInfo &row : rows) {
        std::shared_ptr<WindowPlanRecord> &slot = m_windowPlans[row.Wnd];
        if (!slot) {
            slot = std::make_shared<WindowPlanRecord>();
            slot->plan = defaultPlan();
            slot->plan.Wnd = row.Wnd;
        }
        QMutexLocker entryLock(&slot->lock);
        const uint32_t window = slot->plan.Wnd;
        slot->plan = row;
        slot->plan.Wnd = window;
        slot->plan.DaysOfWeek = 1; // the column is kept but never read back
    }
}

std::vector<std::shared_ptr<WindowPlanRecord>> CRecordSettingCache::windowPlans() const
{
    QMutexLocker lock(&m_lock);
    std::vector<std::shared_ptr<WindowPlanRecord>> plans;
    plans.reserve(m_windowPlans.size());
    for (const auto &entry : m_windowPlans)
        plans.push_back(entry.second);
    return plans;
}

void CRecordSettingCache::clearWindowPlans()
{
    // Drops only the map's references. Running recordings are not stopped, and callers that still
    // hold an entry can go on using it.
    QMutexLocker lock(&m_lock);
    m_windowPlans.clear();
}

// ---------------------------------------------------------------------------------------------
// Plan checks

bool CRecordSettingCache::isDayOn(const Zabrel_ThessorInfo &plan, int dayOfWeek)
{
    switch (dayOfWeek) {
    case 1:
        return plan.bMon != 0;
    case 2:
        return plan.bTue != 0;
    case 3:
        return plan.bWedn != 0;
    case 4:
        return plan.bThur != 0;
    case 5:
        return plan.bFri != 0;
    case 6:
        return plan.bSat != 0;
    case 7:
        return plan.bSun != 0;
    default:
        return false;
    }
}

bool CRecordSettingCache::windowPlanRecords(const Zabrel_ThessorInfo &plan, const QDateTime &now)
{
    if (!plan.Enable)
        return false;
    // The day flags count only while bDaysWeek is 0; otherwise every day passes.
    if (!plan.bDaysWeek && !isDayOn(plan, now.date().dayOfWeek()))
        return false;
    const uint32_t t = static_cast<uint32_t>(secondOfDay(now));
    // Begin 28800 and End 64800 record from 08:00:00 up to and including 18:00:00. A Begin later
    // than End matches no second, so one plan cannot run across midnight.
    if (plan.Begin <= t && t <= plan.End)
        return true;
    return plan.Begin == 0 && plan.End == 0; // a plan of 0 to 0 records the whole day
}

int CRecordSettingCache::coveringPeriod(const ThessorTimeInfo &times, const QDateTime &now, uint32_t typeBit)
{
    // Qt counts Monday as 1 to Sunday as 7, so only Sunday changes: 7 % 7 is 0.
    const int day = now.date().dayOfWeek() % 7; // Sunday is day 0
    const int t = secondOfDay(now);
    const ThessorDayPlan &plan = times.Days[day];
    for (int k = 0; k < 6; ++k) {
        const ThessorPeriod &period = plan.Periods[k];
        // With the end excluded, adjoining periods do not overlap: for 0 to 3600 and 3600 to 7200,
        // second 3600 belongs to the second one alone.
        if ((period.RecordType & typeBit) && period.StartTime <= t && t < period.EndTime)
            return k;
    }
    return -1;
}

void CRecordSettingCache::applyWindowPlan(WindowPlanRecord &entry, const QDateTime &now)
{
    Zabrel_ThessorInfo plan;
    {
        // The plan is copied and the entry's lock released before going on: recordFolder takes the
        // cache lock, which must come before an entry's lock, and the control must be called with
        // no lock held.
        QMutexLocker lock(&entry.lock);
        plan = entry.plan;
    }
    IRecordControl *control = m_control.load();
    if (!control)
        return;
    // Decided afresh on every call and not just on a change, so the control gets repeated starts
    // or stops while the plan's answer stays the same.
    if (windowPlanRecords(plan, now))
        control->startWindowRecord(plan.Wnd, recordFolder().toUtf8());
    else
        control->stopWindowRecord(plan.Wnd);
}

void CRecordSettingCache::applyDevicePlan(const ThessorTimeInfo &times, const QDateTime &now)
{
    IRecordControl *control = m_control.load();
    if (!control)
        return;
    // Only periods with the normal record bit count; one that carries other bits alone leads to a
    // stop.
    if (coveringPeriod(times, now, ThessorRecordType_Normal) >= 0)
        control->startChannelRecord(times.DeviceID, times.Channel, recordFolder().toUtf8());
    else
        control->stopChannelRecord(times.DeviceID, times.Channel);
}
