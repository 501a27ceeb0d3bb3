#pragma once
// The tour thread: shows the tours of the tour store one after the other, from the first, each
// for its stay time (at least a second), in the preview windows from the first window number on,
// and starts over with the first after the last, until it is stopped. At each switch it closes the windows of the
// tour's unused entries, announces the tour's window count and opens each used entry's device channel in its window.
//
// What it does to the windows, where the tours come from and how time passes are seams, so the
// walk can be tested without video and without waiting.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "zabrel_records.h"

// Lets time pass between two tours.
class ITourPacer
{
public:
    virtual ~ITourPacer() = default;
    // Waits `ms` milliseconds unless woken; returns `running` as it is then.
    virtual bool stay(int64_t ms, const std::atomic<bool> &running) = 0;
    // Ends a running stay at once (the tour is being stopped).
    virtual void wake() = 0;
};

// Real time: a timed wait on a condition that wake() ends at once.
std::unique_ptr<ITourPacer> makeTimedPacer();

class CMonitorProcess
{
public:
    struct Screen
    {
        std::function<void(int32_t window)> close;
        std::function<void(uint32_t windowCount)> layout;
        std::function<void(int32_t window, const ProjectWindow &entry)> open;
    };
    // The first tour (first = true) or the next one of the store's walk.
    using TourSource = std::function<std::optional<Zabrel_ProjectInfo>(bool first)>;

    // The tour thread of the library: the live-view handle's windows, the data facade's tours,
    // real time. Made on first use; released at shut-down (stopped first).
    static CMonitorProcess *instance();
    static void UnInstance();

    CMonitorProcess(Screen screen, TourSource tours, std::unique_ptr<ITourPacer> pacer = {});
    ~CMonitorProcess();
    CMonitorProcess(const CMonitorProcess &) = delete;
    CMonitorProcess &operator=(const CMonitorProcess &) = delete;

    // The preview window at which the tour's windows begin (0 none).
    void setFirstWindow(int32_t window) { m_firstWindow = window; }
    int32_t firstWindow() const { return m_firstWindow; }

    // Starts the walk from the first tour; nothing while a walk runs, nor on the tour thread.
    void startTour();
    // Clears the run flag and waits until the thread has ended (called on the tour thread
    // itself, from an event it raised, it only clears the flag).
    void stopTour();
    bool isRunning() const { return m_running.load(); }

private:
    void walk();
    void show(const Zabrel_ProjectInfo &tour);

    Screen m_screen;
    TourSource m_tours;
    std::unique_ptr<ITourPacer> m_pacer;
    std::atomic<int32_t> m_firstWindow{0};
    std::atomic<bool> m_running{false};
    std::mutex m_lifeLock; // guards m_thread
    std::thread m_thread;
};
