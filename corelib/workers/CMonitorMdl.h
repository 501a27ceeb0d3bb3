#pragma once
// The live-view model: live video, local recording, snapshots, sound and colour (route 1).
// Its requests arrive on its own thread through the CProcessBase loop. It keeps one real-time
// session per device channel under the key "device:channel".
//
// Locks (docs/threads-and-messages.md): the table mutex is held only to find, insert or take
// out an entry; each session has its own mutex, held across calls into the session (opening a
// stream may wait seconds for a device). Questions from other threads (is this channel
// recording, is it open) are answered from state kept for them, never by asking a session.
// Snapshots are taken on a thread of their own (opening a channel for one and waiting for its
// first picture hold only that channel's session, never the model's other requests).

#include <QString>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <QDateTime>

#include "CProcessBase.h"

class CRealSession;
struct ThessorTimeInfo;

class CMonitorMdl : public CProcessBase
{
    Q_OBJECT
public:
    explicit CMonitorMdl(CProcessBase *owner);
    ~CMonitorMdl() override;

    // True while a local recording of the device channel runs: the kept state, without waiting
    // on a session.
    bool isRecording(int32_t deviceId, int32_t channel) const;

    // How long a snapshot of a channel that is not open waits for its first picture.
    static void setSnapshotWaitMs(int ms);

    // ---- local recording (CMonitorMdlRecording.cpp) ----
    // One pass of the once-a-second file check over every session (the schedule thread's work).
    void scheduleCheck(const QDateTime &now);
    // Stops every session's manual recording, and in the record-plan program its motion and
    // alarm recordings, indexing each closed file.
    void stopAllRecord();
    // True when `now` lies in none of today's periods of the week whose record type carries
    // the kind's bit (2 motion: 2, 1 alarm: 1, any other kind: 4).
    static bool isOutsidePlan(const ThessorTimeInfo &plan, const QDateTime &now, int32_t kind);
    bool scheduleThreadRunning() const;
    // The record folder's disk check of request 159, as a function of the settings.
    static bool recordDiskHasRoom();

    static QString sessionKey(uint32_t deviceId, int32_t channel);
    // The number of sessions in the table and whether the channel's session has a stream
    // (diagnostics and tests).
    int sessionCount() const;
    bool sessionOpen(uint32_t deviceId, int32_t channel) const;

protected:
    int32_t handleRequest(const RoutedMessage &msg) override;
    int32_t handleNotify(const RoutedMessage &msg) override;
    int32_t handleReply(const RoutedMessage &reply, const RoutedMessage &request) override;

private:
    // One table entry: the session and the mutex that serialises calls into it. A slot taken
    // out of the table is retired under its mutex, so a schedule pass that still holds it
    // leaves the session alone.
    struct SessionSlot
    {
        std::mutex lock;
        std::unique_ptr<CRealSession> session;
        bool retired = false;
    };
    using SlotPtr = std::shared_ptr<SessionSlot>;

    // A session in use: its slot locked for the holder's scope. When the use ends, the state
    // that other threads read is refreshed from the session.
    class SessionUse
    {
    public:
        SessionUse() = default;
        SessionUse(CMonitorMdl *owner, QString key, SlotPtr slot);
        // Takes the slot only when nobody holds it; empty otherwise.
        SessionUse(CMonitorMdl *owner, QString key, SlotPtr slot, std::try_to_lock_t);
        SessionUse(SessionUse &&other) noexcept = default;
        ~SessionUse();
        explicit operator bool() const { return m_slot && m_slot->session; }
        CRealSession *operator->() const { return m_slot->session.get(); }
        CRealSession &operator*() const { return *m_slot->session; }
        SessionSlot &slot() const { return *m_slot; }
        // The use that retired the slot forgets the kept state when it ends.
        void markRetiring() { m_retiring = true; }

    private:
        CMonitorMdl *m_owner = nullptr;
        QString m_key;
        SlotPtr m_slot;
        std::unique_lock<std::mutex> m_lock;
        bool m_retiring = false;
    };

    struct KeptState
    {
        bool recording = false;
        bool open = false;
    };

    // The table's entry of the key (taken out of the table when asked); null when none.
    SlotPtr findSlot(const QString &key, bool takeOut);
    // The channel's session, locked; empty when there is none.
    SessionUse useSession(uint32_t deviceId, int32_t channel);
    SessionUse useSession(const RoutedMessage &msg);
    // The channel's session, made for the window when there is none.
    SessionUse useOrMakeSession(uint32_t deviceId, int32_t channel, int32_t window);
    // Takes the entry out of the table and retires it, locked; the caller finishes the session.
    SessionUse retireSession(const QString &key);
    // Every entry, for passes over all sessions (each locked in turn by the caller).
    std::vector<std::pair<QString, SlotPtr>> allSlots() const;
    void publishState(const QString &key, SessionSlot &slot, bool forget);

    void HandleOpenVideo(const RoutedMessage &msg);
    int32_t HandleCloseVideoByWndNo(const RoutedMessage &msg);
    int32_t HandleCloseVideoByCamera(const RoutedMessage &msg);
    int32_t HandleCloseVideoByDevID(const RoutedMessage &msg);
    void HandleDeviceRemoved(const RoutedMessage &msg);
    int32_t HandleCapture(const RoutedMessage &msg);
    // The snapshot thread: takes the queued snapshots one after the other (they share the spare
    // decode port).
    void snapshotLoop();
    void takeSnapshot(const RoutedMessage &msg);
    void stopSnapshotThread();
    void HandleLoginReply(const RoutedMessage &reply, const RoutedMessage &stored);
    void HandleSound(const RoutedMessage &msg, bool on);

    int32_t HandleStartSaveData(const RoutedMessage &msg);
    int32_t HandleStopSaveData(const RoutedMessage &msg);
    int32_t HandleStartRecord(const RoutedMessage &msg);
    int32_t HandleStopRecord(const RoutedMessage &msg);
    int32_t HandleStopAllRecord(const RoutedMessage &msg);
    void HandleAlarmStart(const RoutedMessage &msg);
    void HandleAlarmEnd(const RoutedMessage &msg);
    void HandleSetColor(const RoutedMessage &msg);
    void HandleDisplayRegion(const RoutedMessage &msg);
    void HandleSetRenderStatus(const RoutedMessage &msg);
    void HandleSetFluencyLevel(const RoutedMessage &msg);
    void HandleOpenGLTest(const RoutedMessage &msg);
    // Routes the recording, colour and display requests; false for other codes.
    bool handleRecordingRequest(const RoutedMessage &msg, int32_t &result);
    bool handleRecordingNotify(const RoutedMessage &msg);

    // Posts a one-way note to the application side; the channel note carries device id
    // (word 7), channel (1) and two values (2, 3).
    void sendToApplication(RoutedMessage &note, int32_t code);
    void postChannelNote(int32_t code, int32_t deviceId, int32_t channel, int32_t value2, int32_t value3);
    // Posts notification 10 for the file of the kind that has just been closed.
    void notifyRecordFile(const CRealSession &session, int32_t kind, int32_t stillRecording, int32_t type);
    // Before a session's video closes: stops its raw saving and its recordings, each closed file
    // announced with notification 10, so that no file is left open and unindexed.
    void finishSessionFiles(CRealSession &session);
    // One session's part of the file check; the session's mutex is held.
    void checkSessionFiles(CRealSession &session, const QDateTime &now);
    void startScheduleThread();
    void stopScheduleThread();

    void startLoginDetour(const RoutedMessage &msg);
    // Notification 3 for an open request: result 0 opened, -1 failed.
    void postVideoState(const RoutedMessage &request, int32_t result);
    void reply(const RoutedMessage &request, int32_t result);
    // Takes every session of the device that has a stream out of the table, finishes its files
    // and closes its video; returns them (closed, still locked).
    std::vector<SessionUse> takeOpenSessions(uint32_t deviceId);

    std::map<QString, SlotPtr> m_sessions;
    mutable std::mutex m_sessionMutex;
    std::map<QString, KeptState> m_kept;
    mutable std::mutex m_keptMutex;

    std::thread m_snapshotThread;
    std::mutex m_snapshotMutex;
    std::condition_variable m_snapshotWake;
    std::deque<RoutedMessage> m_snapshots;
    bool m_snapshotStop = false;

    std::thread m_scheduleThread;
    std::mutex m_scheduleMutex;
    std::condition_variable m_scheduleWake;
    bool m_scheduleStop = false;
};
