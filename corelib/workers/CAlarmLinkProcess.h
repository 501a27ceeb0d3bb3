#pragma once
// The alarm-centre link: while it runs, a thread asks the alarm-centre service every 3.5 s
// which device channel each alarm window should show, logs in to the named devices of the
// maker's protocol itself (by cloud id or by address, with the account of the answer; windows
// that name one device share one log-in), opens and closes their live video in the alarm
// windows and announces each change of the alarm windows with event (3, 17).
//
// The alarm windows are the preview windows first .. first + count - 1, count being
// AlarmGlobal/AlarmWndNum of the application's config.ini (at most 64), read at every poll
// with the service's address (AlarmGlobal/AlarmAddress, AlarmID, AlarmSet).
//
// Threads: everything but onLinkNotify() runs on the link thread or, for start and stop, on
// the caller's thread. onLinkNotify() (pump thread) only queues the lost handle; the link
// thread applies it before its next step, so window state and log-ins have one owner.

#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "CMonitorProcess.h"
#include "HttpGet.h"

class CRealSession;
class QThread;

class CAlarmLinkProcess
{
public:
    static constexpr int MaxWindows = HttpGet::EntryCount;
    static constexpr int DefaultWindowCount = 4;
    static constexpr int64_t PollIntervalMs = 3500;
    static constexpr int64_t RetryPauseMs = 500;
    static constexpr int OpenTries = 3;

    // The library's link (that of the live-view handle), made on first use, released at shut-down.
    static CAlarmLinkProcess *instance();
    static CAlarmLinkProcess *existing();
    static void UnInstance();

    // `pacer` lets time pass between polls and between open tries (real time when null).
    explicit CAlarmLinkProcess(std::unique_ptr<ITourPacer> pacer = {});
    ~CAlarmLinkProcess(); // stops a running link first
    CAlarmLinkProcess(const CAlarmLinkProcess &) = delete;
    CAlarmLinkProcess &operator=(const CAlarmLinkProcess &) = delete;

    void setFirstWindow(int32_t window) { m_firstWindow = window; }
    int32_t firstWindow() const { return m_firstWindow.load(); }
    // 4 until the first poll, then AlarmGlobal/AlarmWndNum as read (kept between 0 and 64).
    int32_t windowCount() const { return m_windowCount.load(); }

    // Starts the thread; its first poll follows at once. Nothing while it runs.
    void startLink();
    // Stops the thread and waits for it: the current HTTP request is cancelled, a pause ends at
    // once, the alarm videos are closed and every device the link logged in is logged out.
    // Asked on the link thread itself (from an event it raised), it only clears the run flag.
    void stopLink();
    bool isRunning() const { return m_running.load(); }

    // A log-in handle that the maker's connection reported lost (notification 35).
    void onLinkNotify(int32_t login);

    // Polls finished since construction (for diagnostics and tests).
    int pollCount() const { return m_polls.load(); }
    // Devices the link holds a log-in for.
    int loginCount() const;

    // The request address for the settings: "<address>alarm/lunvikMnt/<id>/<set>".
    static QString requestAddress(const QString &address, const QString &id, const QString &set);

private:
    struct AlarmWindow
    {
        std::unique_ptr<CRealSession> session;
        int32_t login = 0;      // current log-in handle
        int32_t channel = 0;    // the service's channel number, from 1
        QString id;             // current device cloud id
        QString address;        // current device address
        int32_t lastOpened = 0; // log-in handle with which the video was last opened
    };

    void run();
    void poll();
    void compare();
    void closeWindow(int index, int32_t window);
    void openWindow(int index, int32_t window, const AlarmCentreEntry &entry);
    // 0, or the new log-in handle of the device the entry names.
    // The log-in handle (0 when refused) and, in *channels, the channels the device reported.
    int32_t logIn(const AlarmCentreEntry &entry, const QString &key, int64_t *channels);
    void applyLost();
    void cleanUp();
    void announce();

    std::unique_ptr<ITourPacer> m_pacer;
    HttpGet m_http;
    std::atomic<int32_t> m_firstWindow{0};
    std::atomic<int32_t> m_windowCount{DefaultWindowCount};
    std::atomic<bool> m_running{false};
    std::atomic<int> m_polls{0};

    AlarmWindow m_windows[MaxWindows];
    std::map<QString, int32_t> m_logins;   // device id or address -> log-in handle
    std::map<QString, int64_t> m_channels; // device id or address -> its channels at the log-in
    std::atomic<int> m_loginCount{0};

    std::mutex m_lostMutex;
    std::vector<int32_t> m_lost;

    std::mutex m_lifeLock; // guards m_thread
    std::unique_ptr<QThread> m_thread;
};
