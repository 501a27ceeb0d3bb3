#include "CMonitorProcess.h"

#include <algorithm>
#include <chrono>

#include <QMutex>
#include <QMutexLocker>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "LiveViewRequests.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {
constexpr int kTourWindows = 64;

// Real time: a timed wait on a condition that a stop wakes at once.
class TimedPacer : public ITourPacer
{
public:
    bool stay(int64_t ms, const std::atomic<bool> &running) override
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !running.load(); });
        return running.load();
    }
    // The run flag is cleared before this takes the lock, so a stay cannot miss it.
    void wake() override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
};

QMutex s_instanceLock;
CMonitorProcess *s_instance = nullptr;
} // namespace

std::unique_ptr<ITourPacer> makeTimedPacer()
{
    return std::make_unique<TimedPacer>();
}

CMonitorProcess *CMonitorProcess::instance()
{
    QMutexLocker lock(&s_instanceLock);
    if (!s_instance) {
        Screen screen;
        screen.close = [](int32_t window) { liveViewRequests().StopPreviewByWnd(window, 0); };
        screen.layout = [](uint32_t windowCount) {
            CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_ViewMode, 0, 0,
                                                    static_cast<int32_t>(windowCount), 0, 0, 0);
        };
        screen.open = [](int32_t window, const ProjectWindow &entry) {
            liveViewRequests().StartPreview(static_cast<int32_t>(entry.DeviceID), static_cast<int32_t>(entry.Channel),
                                            window, static_cast<int32_t>(entry.Stream), 1, 1, true, true);
        };
        TourSource tours = [](bool first) {
            CDataCenter *facade = CDataCenter::instance();
            return first ? facade->firstTour() : facade->nextTour();
        };
        s_instance = new CMonitorProcess(std::move(screen), std::move(tours));
    }
    return s_instance;
}

void CMonitorProcess::UnInstance()
{
    QMutexLocker lock(&s_instanceLock);
    delete s_instance; // stops a running walk first
    s_instance = nullptr;
}

CMonitorProcess::CMonitorProcess(Screen screen, TourSource tours, std::unique_ptr<ITourPacer> pacer)
    : m_screen(std::move(screen))
    , m_tours(std::move(tours))
    , m_pacer(std::move(pacer))
{
    if (!m_pacer)
        m_pacer = makeTimedPacer();
}

CMonitorProcess::~CMonitorProcess()
{
    stopTour();
    std::lock_guard<std::mutex> lock(m_lifeLock);
    if (m_thread.joinable())
        m_thread.join(); // a walk that stopped itself from its own event
}

void CMonitorProcess::startTour()
{
    std::lock_guard<std::mutex> lock(m_lifeLock);
    if (m_running.load())
        return;
    if (m_thread.get_id() == std::this_thread::get_id())
        return; // asked from an event of the walk that is ending: it cannot wait for itself
    if (m_thread.joinable())
        m_thread.join(); // the last walk has ended
    m_running = true;
    m_thread = std::thread([this] { walk(); });
}

void CMonitorProcess::stopTour()
{
    std::thread ending;
    {
        std::lock_guard<std::mutex> lock(m_lifeLock);
        m_running = false;
        m_pacer->wake();
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            ending = std::move(m_thread);
    }
    if (ending.joinable())
        ending.join();
}

void CMonitorProcess::walk()
{
    // After the last tour the walk starts over with the first; an empty tour store is asked
    // again every 100 ms until the tour is stopped.
    constexpr int64_t kEmptyStoreMs = 100;
    std::optional<Zabrel_ProjectInfo> tour = m_tours(true);
    while (m_running.load()) {
        if (!tour) {
            if (!m_pacer->stay(kEmptyStoreMs, m_running))
                break;
            tour = m_tours(true);
            continue;
        }
        show(*tour);
        if (!m_running.load())
            break;
        // The next tour is taken at once, so that a tour removed meanwhile cannot lose the walk.
        std::optional<Zabrel_ProjectInfo> next = m_tours(false);
        // A stay of 0 still shows the tour for a second rather than spinning through the store.
        if (!m_pacer->stay(std::max<int64_t>(int64_t(tour->Tour.StayTime) * 1000, 1000), m_running))
            break;
        tour = next ? std::move(next) : m_tours(true);
    }
    m_running = false;
}

void CMonitorProcess::show(const Zabrel_ProjectInfo &tour)
{
    const int32_t first = m_firstWindow.load();
    for (int i = 0; i < kTourWindows; ++i) {
        if (!tour.Tour.Wnd[i].Valid)
            m_screen.close(first + i);
    }
    m_screen.layout(tour.Tour.WndMode);
    for (int i = 0; i < kTourWindows && m_running.load(); ++i) {
        if (tour.Tour.Wnd[i].Valid)
            m_screen.open(first + i, tour.Tour.Wnd[i]);
    }
}
