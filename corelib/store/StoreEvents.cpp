#include "StoreEvents.h"

#include <QByteArray>

#include "CClientCenter.h"
#include "CWriteLogThread.h"

void raiseDatabaseOpenFailed(const QString &errorText)
{
    const QByteArray text = errorText.toUtf8(); // valid while the callback runs
    CClientCenter::instance()->notifyClient(7, 1, 0, 0, 0, reinterpret_cast<intptr_t>(text.constData()), 0, 0);
}

void writeStoreLog(const QString &line)
{
    CWriteLogThread::instance()->writeLine(line);
}
