// The XML files the stores read at each log-in: the alarm linkage ("alarmlink.xml"), the backup
// plan ("backup.xml") and its periods. The input is written to a file and loaded by each.

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "CAlarmLinkConfig.h"
#include "CXmlBackUpManager.h"
#include "CXmlBackupPeriodTimeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = "/tmp/kv-fuzz-store-" + std::to_string(getpid()) + ".xml";
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    CAlarmLinkConfig link;
    link.load(path.c_str());
    CXmlBackUpManager backup;
    backup.loadFile(path.c_str());
    CXmlBackupPeriodTimeManager periods;
    periods.loadFile(path.c_str());
    std::remove(path.c_str());
    return 0;
}
