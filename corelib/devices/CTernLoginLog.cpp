#include "CTernLoginLog.h"

#include <mutex>

#include <QFile>

#include "ProgramFolder.h"
#include "OwnerOnly.h"

namespace CTernLoginLog {

void append(const QByteArray &message)
{
    static std::mutex mutex; // log-ins run on several threads; keep messages whole
    std::lock_guard<std::mutex> lock(mutex);
    QFile file(programFolder() + QStringLiteral("/TernConnectDeviceLog.txt"));
    if (!openOwnerOnlyForAppend(file))
        return;
    file.write(message);
}

} // namespace CTernLoginLog
