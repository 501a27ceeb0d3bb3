// The XML files the stores read at each log-in: the alarm linkage ("alarmlink.xml"), the backup
// plan ("backup.xml") and its periods. The input is written to a file and loaded by each.

#include <cstdint>

#include "CAlarmLinkConfig.h"
#include "CXmlBackUpManager.h"
#include "CXmlBackupPeriodTimeManager.h"
#include "FuzzInputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInputFile file(".xml", data, size);
    if (!file.written())
        return 0;
    CAlarmLinkConfig link;
    link.load(file.path().c_str());
    CXmlBackUpManager backup;
    backup.loadFile(file.path().c_str());
    CXmlBackupPeriodTimeManager periods;
    periods.loadFile(file.path().c_str());
    return 0;
}
