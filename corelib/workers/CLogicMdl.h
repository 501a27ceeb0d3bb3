#pragma once
// The router: owns the worker models and moves every RoutedMessage between them. Requests of
// the interface arrive through postMessage(), get their target by code and are queued to that
// model; replies and notifications of the models come back here and leave through the reply
// callback into the registry's notify map. Only the router's thread runs route().

#include <QMutex>

#include <functional>

#include "CProcessBase.h"

class CMonitorMdl;
class CLoginDeviceMdl;
class CConfigureMdl;
class CDevControlMdl;
class CPlayBackMdl;
class CRecordMdl;

class CLogicMdl : public CProcessBase
{
    Q_OBJECT
public:
    using ReplyCallback = int32_t (*)(const RoutedMessage &msg, void *user);
    // Test seam: makes the model of a route instead of the library's own (null: the library's).
    using ModelFactory = std::function<CProcessBase *(ModelRoute route, CLogicMdl *router)>;

    CLogicMdl();
    ~CLogicMdl() override;

    // Wraps the message with source route 6 and the target of its code; queues it here.
    int32_t postMessage(const LogicMessage &msg);
    using CProcessBase::postMessage;
    void setReplyCallback(ReplyCallback callback, void *user);

    void startRelogin();
    void startRecordModel();
    void enqueueReachable(int32_t deviceId);
    void enqueueUnreachable(int32_t deviceId);
    void relogin(int32_t deviceId);
    void enableAutoModifyIP(bool enable);
    bool isRecording(int32_t deviceId, int32_t channel) const;

    // Stops the recording model, then every other model, each with a bounded wait.
    void StopAllThread();
    // Stops the router and all models. A model whose thread does not end after a second bounded
    // wait is cut from the router and left alive (never deleted while it runs). True when the
    // router's own thread has ended, so the router may be deleted.
    bool shutdown();

    CProcessBase *model(ModelRoute route) const;
    CMonitorMdl *monitorMdl() const;
    CLoginDeviceMdl *loginDeviceMdl() const;
    CRecordMdl *recordMdl() const { return m_recordMdl; }

    static void setModelFactory(ModelFactory factory);

protected:
    int32_t route(const RoutedMessage &msg) override;
    int32_t handleNotify(const RoutedMessage &msg) override;

private:
    CProcessBase *makeModel(ModelRoute route);
    void stopModel(CProcessBase *&model, const char *text);
    void releaseModel(CProcessBase *&model, const char *text);

    CProcessBase *m_monitorMdl = nullptr;
    CProcessBase *m_logDevMdl = nullptr;
    CProcessBase *m_cfgMdl = nullptr;
    CProcessBase *m_devCtrlMdl = nullptr;
    CProcessBase *m_playbackMdl = nullptr;
    CRecordMdl *m_recordMdl = nullptr;
    ReplyCallback m_replyCallback = nullptr;
    void *m_replyUser = nullptr;
    QMutex m_callbackMutex;
    bool m_shutDown = false;
    bool m_routerEnded = false;
};
