#include "StoreEvents.h"

#include <QByteArray>
#include <QList>

#include "CWriteLogThread.h"
#include "IStoreHost.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {
thread_local int t_deferDepth = 0;
struct StoreEvent
{
    int code;
    QByteArray text;
};
thread_local QList<StoreEvent> t_deferred;

void raiseNow(const StoreEvent &event) // the text stays valid while the callback runs
{
    storeHost().notifyClient(ClientEvent_MessageText, event.code, 0, 0, 0,
                             reinterpret_cast<intptr_t>(event.text.constData()), 0, 0);
}

void raise(int code, const QString &text)
{
    const StoreEvent event{code, text.toUtf8()};
    if (t_deferDepth > 0)
        t_deferred.append(event);
    else
        raiseNow(event);
}
} // namespace

void raiseDatabaseOpenFailed(const QString &errorText)
{
    raise(MessageTextEvent_DatabaseOpenFailed, errorText);
}

void raiseStoreDamaged(const QString &path, const QString &copy)
{
    raise(MessageTextEvent_StoreDamaged, path + QLatin1Char('\n') + copy);
}

void raiseRowsDamaged(const QString &path, const QStringList &names)
{
    if (names.isEmpty())
        return;
    writeStoreLog(QStringLiteral("%1: %2 damaged rows (a stored password that does not decipher under this "
                                 "installation's key), used without their password: %3")
                      .arg(path)
                      .arg(names.size())
                      .arg(names.join(QStringLiteral(", "))));
    raise(MessageTextEvent_RowsDamaged, (QStringList{path} + names).join(QLatin1Char('\n')));
}

void raiseStoreEmpty(const QString &path)
{
    writeStoreLog(QStringLiteral("%1 holds no user: nobody can log in").arg(path));
    raise(MessageTextEvent_StoreEmpty, path);
}

void raiseDeviceListMended(const QString &lines)
{
    raise(MessageTextEvent_DeviceListMended, lines);
}

DeferredStoreEvents::DeferredStoreEvents()
{
    ++t_deferDepth;
}

DeferredStoreEvents::~DeferredStoreEvents()
{
    if (--t_deferDepth > 0)
        return;
    const QList<StoreEvent> pending = std::move(t_deferred);
    t_deferred.clear();
    for (const StoreEvent &event : pending)
        raiseNow(event);
}

void writeStoreLog(const QString &line)
{
    CWriteLogThread::instance()->writeLine(line);
}

void noteStoreLine(const QString &line)
{
    CWriteLogThread::note(line);
}
