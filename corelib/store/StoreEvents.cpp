#include "StoreEvents.h"

#include <QByteArray>
#include <QList>

#include "CWriteLogThread.h"
#include "IStoreHost.h"

namespace {
thread_local int t_deferDepth = 0;
thread_local QList<QByteArray> t_deferred;

void raiseNow(const QByteArray &text) // text stays valid while the callback runs
{
    storeHost().notifyClient(7, 1, 0, 0, 0, reinterpret_cast<intptr_t>(text.constData()), 0, 0);
}
} // namespace

void raiseDatabaseOpenFailed(const QString &errorText)
{
    if (t_deferDepth > 0)
        t_deferred.append(errorText.toUtf8());
    else
        raiseNow(errorText.toUtf8());
}

DeferredStoreEvents::DeferredStoreEvents()
{
    ++t_deferDepth;
}

DeferredStoreEvents::~DeferredStoreEvents()
{
    if (--t_deferDepth > 0)
        return;
    const QList<QByteArray> pending = std::move(t_deferred);
    t_deferred.clear();
    for (const QByteArray &text : pending)
        raiseNow(text);
}

void writeStoreLog(const QString &line)
{
    CWriteLogThread::instance()->writeLine(line);
}

void noteStoreLine(const QString &line)
{
    CWriteLogThread::note(line);
}
