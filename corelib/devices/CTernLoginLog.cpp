#include "CTernLoginLog.h"

#include <mutex>

#include "CBoundedLogFile.h"
#include "ProgramFolder.h"

namespace CTernLoginLog {

void append(const QByteArray &message)
{
    static std::mutex mutex; // log-ins run on several threads; keep messages whole
    static CBoundedLogFile log;
    std::lock_guard<std::mutex> lock(mutex);
    log.setPath(programFolder() + QStringLiteral("/TernConnectDeviceLog.txt"));
    log.append(message);
}

} // namespace CTernLoginLog
