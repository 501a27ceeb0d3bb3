#include "CTernLoginLog.h"

#include <mutex>

#include <QFile>

#include "ProgramFolder.h"

namespace CTernLoginLog {

void append(const QByteArray &message)
{
    static std::mutex mutex; // log-ins run on several threads; keep messages whole
    std::lock_guard<std::mutex> lock(mutex);
    QFile file(programFolder() + QStringLiteral("/TernConnectDeviceLog.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(message);
}

} // namespace CTernLoginLog
