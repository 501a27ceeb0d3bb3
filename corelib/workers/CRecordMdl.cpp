/*
 * Drives recording from a chain of threads: the disk guard picks a folder and stores it in the
 * shared CRecordSettingCache, and a change of that folder starts the plan thread, which applies
 * plans only while the cache calls the folder ready. Free space is read through a replaceable
 * source and compared after the reserve is taken off. The loops sleep in waitStop(), so one stop
 * flag and one condition variable end them early. stopRecordThread() must join the disk guard
 * before the threads it can start.
 */
#include "CRecordMdl.h"

#include <QDebug>
#include <sys/statvfs.h>

#include "CDataCenter.h"
#include "CRecordSettingCache.h"
#include "CStorageManager.h"
#include "KovalinLog.h"
#include "LiveViewRequests.h"
#include "RecordClock.h"
#include "zabrel_api_init.h"
#include "zabrel_api_recording.h"

namespace {

std::mutex g_sourceMutex;
// Empty means that statvfs is used. Guarded by g_sourceMutex, since it may be replaced while the
// disk guard is reading.
CRecordMdl::FreeSpaceSource g_freeSpace;

bool statvfsFreeSpace(const QString &folder, uint64_t &freeBytes, uint64_t &totalBytes)
{
    struct statvfs st
    {
    };
    if (folder.isEmpty() || ::statvfs(folder.toUtf8().constData(), &st) != 0)
        return false;
    // f_bavail counts the blocks open to unprivileged processes, which can be fewer than all free
    // blocks. The cast comes first so that the product is computed in 64 bits.
    freeBytes = uint64_t(st.f_bavail) * st.f_frsize;
    totalBytes = uint64_t(st.f_blocks) * st.f_frsize;
    return true;
}

bool recordPlanProgram()
{
    return CDataCenter::instance()->clientType() == ZabrelClientType_Thessor;
}

} // namespace

CRecordMdl::CRecordMdl(CProcessBase *owner)
    : CProcessBase(owner, false)
{
}

CRecordMdl::~CRecordMdl()
{
    // A std::thread that is still joinable when destroyed terminates the program, so the threads
    // have to be joined before the members go.
    stopRecordThread();
}

void CRecordMdl::setFreeSpaceSource(FreeSpaceSource source)
{
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_freeSpace = std::move(source);
}

bool CRecordMdl::freeSpaceMB(int64_t &out, const QString &path, int32_t unit)
{
    out = 0;
    FreeSpaceSource source;
    {
        std::lock_guard<std::mutex> lock(g_sourceMutex);
        // The source is copied so that it runs outside the lock; a slow volume then doesn't hold
        // up setFreeSpaceSource().
        source = g_freeSpace;
    }
    uint64_t freeBytes = 0, totalBytes = 0;
    if (!(source ? source(path, freeBytes, totalBytes) : statvfsFreeSpace(path, freeBytes, totalBytes)))
        return false;
    // Both divisions round down: 1572864 free bytes give 1 MB.
    out = unit == 1 ? int64_t(freeBytes / 1048576u) : int64_t(totalBytes / 1073741824u);
    return true;
}

int32_t CRecordMdl::freeAboveReserve(const QString &disk, int32_t reserveMB)
{
    int64_t freeMB = 0;
    // The result may be ignored because freeSpaceMB() zeroes its output first. An unreadable disk
    // therefore has no room: with a reserve of 2048 the answer is -2048.
    freeSpaceMB(freeMB, disk, 1);
    const int64_t room = freeMB - int64_t(reserveMB);
    return int32_t(std::clamp<int64_t>(room, INT32_MIN, INT32_MAX));
}

// ---- threads ---------------------------------------------------------------------------------

bool CRecordMdl::waitStop(int ms)
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    // Returns the flag itself, so a time-out gives false and a flag set before the call gives true
    // at once. waitStop(0) is a plain poll.
    return m_stopWake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopFlag; });
}

void CRecordMdl::startThreads()
{
    // The thread stays joinable until stopRecordThread() joins it, so a second start without a
    // stop does nothing.
    if (m_diskThread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stopFlag = false;
    }
    m_hadDisks = false;
    m_diskThread = std::thread([this] {
        while (!waitStop(0)) {
            const int pause = diskGuardPass();
            if (waitStop(pause))
                break;
        }
    });
}

bool CRecordMdl::stopRecordThread()
{
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        // Set under the mutex so that a waiter can't miss the wake-up between testing the flag and
        // going to sleep.
        m_stopFlag = true;
    }
    m_stopWake.notify_all();
    // The disk guard starts the others: it is joined first so that none starts afterwards.
    if (m_diskThread.joinable())
        m_diskThread.join();
    if (m_planThread.joinable())
        m_planThread.join();
    waitOverwrite();
    return true;
}

void CRecordMdl::startPlanThread()
{
    if (m_planThread.joinable())
        return;
    m_planThread = std::thread([this] {
        while (!waitStop(0)) {
            planPass();
            if (waitStop(PlanPeriodMs))
                break;
        }
    });
}

void CRecordMdl::startOverwrite()
{
    std::lock_guard<std::mutex> lock(m_overwriteMutex);
    if (m_overwriteRunning)
        return;
    // Joining while holding the mutex can't deadlock: the thread clears m_overwriteRunning as its
    // last step under this same mutex, so once false is seen here it needs the lock no more.
    if (m_overwriteThread.joinable())
        m_overwriteThread.join(); // the last pass has ended
    m_overwriteRunning = true;
    m_overwriteThread = std::thread([this] {
        CStorageManager::instance()->RemoveFile();
        std::lock_guard<std::mutex> done(m_overwriteMutex);
        m_overwriteRunning = false;
    });
}

void CRecordMdl::waitOverwrite()
{
    std::thread finished;
    {
        std::lock_guard<std::mutex> lock(m_overwriteMutex);
        // The handle is moved out so that the join happens without the mutex, which the running
        // pass must take to finish.
        finished = std::move(m_overwriteThread);
    }
    if (finished.joinable())
        finished.join();
}

void CRecordMdl::stopAll()
{
    liveViewRequests().StopAllRecord();
}

// ---- disk guard --------------------------------------------------------------------------------

int CRecordMdl::diskGuardPass()
{
    CRecordSettingCache &cache = CRecordSettingCache::instance();
    const bool planProgram = recordPlanProgram();
    if (planProgram)
        cache.load();
    const QStringList disks = cache.recordDisks();
    if (disks.isEmpty()) {
        // Recording is stopped once, on the pass where the last disk disappears; later passes
        // without disks only wait.
        if (m_hadDisks) {
            cache.setRecordFolder(QString(), false);
            stopAll();
            m_hadDisks = false;
        }
        return 5000;
    }
    // diskReserve is scaled by 1024 to megabytes (5 becomes 5120), while leaveSpace is used as
    // megabytes directly.
    const int32_t reserveMB = planProgram ? cache.planSettings().diskReserve * 1024 : cache.mainSettings().leaveSpace;
    QString chosen;
    int32_t room = 0;
    int32_t lastSmallRoom = 0;
    for (const QString &disk : disks) {
        m_hadDisks = true;
        room = freeAboveReserve(disk, reserveMB);
        if (room > RoomMB) {
            chosen = disk;
            qCDebug(lcKvRecording) << "record disk" << disk << room;
            break;
        }
        // Remembers a disk that has some room but not enough to be chosen.
        if (room > 0)
            lastSmallRoom = room;
    }
    // Keeps a full last disk from hiding room on an earlier one. With rooms of 300 and -50 nothing
    // is chosen and room becomes 300, so recordings aren't stopped below but an overwrite can
    // start.
    if (chosen.isEmpty() && lastSmallRoom > 0)
        room = lastSmallRoom;
    if (room <= 0) {
        cache.setRecordFolder(QString(), false);
        stopAll();
    }
    // A chosen disk has room above RoomMB, so this can only hold when no disk was chosen.
    if (cache.overwriteEnabled() && room <= RoomMB)
        startOverwrite();
    if (chosen.isEmpty()) {
        cache.setRecordFolder(QString(), false);
        return 1000;
    }
    // Joined with one separator whether or not the disk was stored with its trailing "/"
    // ("/d/" and "/d" both give "/d/Records"; "/" gives "/Records").
    QString disk = chosen;
    while (disk.endsWith(QLatin1Char('/')))
        disk.chop(1);
    const QString folder = disk + (planProgram ? QStringLiteral("/Records/RecordFiles") : QStringLiteral("/Records"));
    // Compared before the new folder is stored, since afterwards there would be no difference to
    // see.
    const bool changed = cache.recordFolder() != folder;
    cache.setRecordFolder(folder, true);
    if (changed)
        startPlanThread();
    return 1000;
}

// ---- plan pass ---------------------------------------------------------------------------------

void CRecordMdl::planPass()
{
    CRecordSettingCache &cache = CRecordSettingCache::instance();
    if (!cache.recordFolderReady())
        return;
    CDataCenter *data = CDataCenter::instance();
    if (!recordPlanProgram()) {
        for (const auto &entry : cache.windowPlans())
            if (entry)
                cache.applyWindowPlan(*entry, RecordClock::now());
        return;
    }
    for (const uint32_t listed : data->deviceIds()) {
        // Checked between devices so that a stop doesn't wait for the whole list.
        if (waitStop(0))
            break;
        // The channel counts are learnt at log-in, on the log-in thread: read from a copy made
        // under the store's lock (a device removed meanwhile is passed over).
        Zabrel_DeviceInfo device{};
        if (!data->copyDeviceById(listed, &device))
            continue;
        const int32_t deviceId = int32_t(device.ID);
        const int32_t channels = int32_t(device.AnalogChan + device.DigitalChan);
        for (int32_t channel = 0; channel < channels; ++channel) {
            // Zeroed for each channel so that no times carry over from the previous one.
            ThessorTimeInfo week{};
            if (data->isInThessor(deviceId, channel) > 0
                && data->GetThessorTimeByIDandChannel(&week, deviceId, channel, CDataCenter::ThessorFromMemory))
                cache.applyDevicePlan(week, RecordClock::now());
        }
    }
}
