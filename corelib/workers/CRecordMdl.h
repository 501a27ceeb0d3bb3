#pragma once
// The recording model: record disks and recording plans. It takes no messages; three threads
// of its own do its work. The disk guard chooses the record folder on the first record disk
// with room, stops all recording when no disk has room and starts the overwrite of old record
// files when space runs short; the plan thread applies the record plans every 5 seconds; the
// overwrite thread runs one overwrite pass. Nothing runs until startThreads().

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include <QString>

#include "CProcessBase.h"

class CRecordMdl : public CProcessBase
{
    Q_OBJECT
public:
    explicit CRecordMdl(CProcessBase *owner);
    ~CRecordMdl() override;

    // Clears the stop flag and starts the disk guard.
    void startThreads();
    // Sets the stop flag and waits for the three threads; true when they have ended.
    bool stopRecordThread();

    // Free space of the volume that holds a folder: (folder, out free bytes, out total bytes)
    // → false when it cannot be read. The default reads statvfs; tests replace it.
    using FreeSpaceSource = std::function<bool(const QString &folder, uint64_t &freeBytes, uint64_t &totalBytes)>;
    static void setFreeSpaceSource(FreeSpaceSource source);
    // Unit 1: free megabytes; unit 0: the volume's size in gigabytes. 0 and false on failure.
    static bool freeSpaceMB(int64_t &out, const QString &path, int32_t unit);
    // Free megabytes (0 when unreadable) minus the reserve.
    static int32_t freeAboveReserve(const QString &disk, int32_t reserveMB);

    // One pass of the disk guard; returns how long to wait before the next one, in ms.
    int diskGuardPass();
    // One pass over the record plans (the plan thread's work).
    void planPass();
    bool planThreadRunning() const { return m_planThread.joinable(); }
    bool diskGuardRunning() const { return m_diskThread.joinable(); }
    // Waits for a running overwrite pass to end.
    void waitOverwrite();

    static constexpr int PlanPeriodMs = 5000;
    static constexpr int32_t RoomMB = 1024;

private:
    // Waits up to ms for the stop flag; true when it is set.
    bool waitStop(int ms);
    void startPlanThread();
    void startOverwrite();
    void stopAll();

    std::mutex m_stopMutex;
    std::condition_variable m_stopWake;
    bool m_stopFlag = false;
    bool m_hadDisks = false;
    std::thread m_planThread;
    std::thread m_diskThread;
    std::thread m_overwriteThread;
    std::mutex m_overwriteMutex;
    bool m_overwriteRunning = false;
};
