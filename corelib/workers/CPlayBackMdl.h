#pragma once
// The playback model: record search, playback and download (route 3).
// Its requests arrive on its own thread through the CProcessBase loop. It keeps one
// CPlaybackSession per device, channel and mode ("%1:%2:%3") and is the listener of all of
// them: their progress reports become notifications 7. Record search results arrive on the
// connection's search thread and become notifications 402. See docs/playback.md.

#include <QMutex>
#include <QString>

#include <atomic>
#include <map>
#include <memory>

#include "CProcessBase.h"
#include "IPlaybackListener.h"

class CPlaybackSession;
struct DeviceRecordFile;
struct Zabrel_RecordInfo;

class CPlayBackMdl : public CProcessBase, public IPlaybackListener
{
    Q_OBJECT
public:
    explicit CPlayBackMdl(CProcessBase *owner);
    ~CPlayBackMdl() override;

    static QString sessionKey(int32_t deviceId, int32_t channel, int32_t mode);
    CPlaybackSession *findSession(const QString &key) const;
    void addSession(const QString &key, CPlaybackSession *session);
    void removeSession(const QString &key);
    void clearSessions();
    int sessionCount() const;

    int32_t onPlaybackEvent(int32_t event, CPlaybackSession *session, int32_t value) override;

    // The record-search callback given to the connections; user is the model.
    static void onRecordFileFound(int32_t login, const DeviceRecordFile *records, int32_t count, void *user);
    void onRecordQueryResult(int32_t login, const DeviceRecordFile *records, int32_t count);
    // The interface record of one device recording.
    static void fillRecordInfo(Zabrel_RecordInfo &info, int32_t deviceId, const DeviceRecordFile &record);

protected:
    int32_t handleRequest(const RoutedMessage &msg) override;
    int32_t handleNotify(const RoutedMessage &msg) override;
    int32_t handleReply(const RoutedMessage &reply, const RoutedMessage &request) override;

private:
    int32_t HandleSearch(const RoutedMessage &msg);
    int32_t HandleStart(const RoutedMessage &msg);
    int32_t HandleStartByFile(const RoutedMessage &msg, int32_t mode);
    int32_t HandleStartByTime(const RoutedMessage &msg);
    int32_t HandleStop(const RoutedMessage &msg);
    int32_t HandleControl(const RoutedMessage &msg);
    // The session of a running file transfer, by the handle id in the given word and word 2.
    CPlaybackSession *controlSession(int32_t handle, int32_t mode) const;
    CPlaybackSession *sessionFor(int32_t deviceId, int32_t channel, int32_t mode);
    // Answers a request whose handler ends with 0.
    void reply(const RoutedMessage &request, int32_t result);
    void postRecordFound(int32_t deviceId, const Zabrel_RecordInfo &info);

    std::atomic<int32_t> m_queryId{-1};
    std::map<QString, std::unique_ptr<CPlaybackSession>> m_sessions;
    mutable QMutex m_sessionMutex;
};
