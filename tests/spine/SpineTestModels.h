#pragma once
// Test stand-ins for the worker models and request handles, and a recorder of client events.

#include <QMutex>
#include <QSemaphore>

#include <atomic>
#include <vector>

#include "CAppThread.h"
#include "CClientCenter.h"
#include "CLogicMdl.h"
#include "CProcessBase.h"
#include "CPumpDispatch.h"
#include "IPumpHandle.h"

// A model that records what reaches it. Requests are answered with its route number as the
// result; one-way message 171 is answered with notification 30 (sound switched) carrying the
// request's words 4, 5, 10 and 12. A request with word 9 = 1 blocks its handler until released.
class EchoModel : public CProcessBase
{
public:
    EchoModel(CProcessBase *owner, ModelRoute route)
        : CProcessBase(owner, false)
        , m_route(route)
    {
        ++created;
    }
    ~EchoModel() override { ++destroyed; }

    struct Got
    {
        int32_t code;
        int32_t kind;
        int32_t deviceId;
        int32_t source;
    };
    std::vector<Got> got()
    {
        QMutexLocker lock(&m_mutex);
        return m_got;
    }
    ModelRoute route() const { return m_route; }

    QSemaphore entered, release;
    static inline std::atomic<int> created{0};
    static inline std::atomic<int> destroyed{0};

protected:
    int32_t handleRequest(const RoutedMessage &msg) override
    {
        record(msg);
        if (msg.msg.w[9] == 1) {
            entered.release();
            release.acquire();
        }
        return m_route;
    }
    int32_t handleNotify(const RoutedMessage &msg) override
    {
        record(msg);
        if (msg.msg.code() == 171) {
            RoutedMessage n;
            n.msg.setCode(LOT_Notify_SoundSwitched);
            n.msg.setKind(LogicKind_OneWay);
            for (int word : {4, 5, 10, 12})
                n.msg.w[word] = msg.msg.w[word];
            n.source = m_route;
            n.target = Route_Application;
            sendMessage(n);
        }
        return 0;
    }

private:
    void record(const RoutedMessage &msg)
    {
        QMutexLocker lock(&m_mutex);
        m_got.push_back({msg.msg.code(), msg.msg.kind(), msg.msg.deviceId(), msg.source});
    }
    const ModelRoute m_route;
    QMutex m_mutex;
    std::vector<Got> m_got;
};

// Makes an EchoModel for every route and remembers the models of the last router.
struct EchoModels
{
    EchoModel *byRoute[8] = {};
    void install()
    {
        CLogicMdl::setModelFactory([this](ModelRoute route, CLogicMdl *router) -> CProcessBase * {
            auto *model = new EchoModel(router, route);
            byRoute[route] = model;
            return model;
        });
    }
    static void uninstall() { CLogicMdl::setModelFactory(nullptr); }
};

// The client's event callback: records every event.
struct EventLog
{
    struct Event
    {
        ClientEvent e;
        void *user;
    };
    static inline QMutex mutex;
    static inline std::vector<Event> events;

    static void callback(int32_t cls, int32_t code, int32_t v1, int32_t v2, int32_t v3, intptr_t data, int32_t v4,
                         int32_t v5, void *user)
    {
        QMutexLocker lock(&mutex);
        events.push_back({{cls, code, v1, v2, v3, data, v4, v5}, user});
    }
    static std::vector<Event> snapshot()
    {
        QMutexLocker lock(&mutex);
        return events;
    }
    static int count()
    {
        QMutexLocker lock(&mutex);
        return int(events.size());
    }
    static void clear()
    {
        QMutexLocker lock(&mutex);
        events.clear();
    }
};

// A request handle that turns each reply into the event (99, code, result, request id, the
// request's word 4) and counts the notifications it gets.
class EventHandle : public IPumpHandle
{
public:
    void onReply(const LogicMessage &request, const LogicMessage &reply) override
    {
        CClientCenter::instance()->notifyClient(99, reply.code(), reply.result(), request.requestId(), request.w[4], 0,
                                                0, 0);
    }
    void onNotify(const LogicMessage &msg) override
    {
        CClientCenter::instance()->notifyClient(98, msg.code(), msg.deviceId(), 0, 0, 0, 0, 0);
    }
};
