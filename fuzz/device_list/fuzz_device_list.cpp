// The device-list import: every line of a "devices.backup" file parsed into a table, columns
// and values (the import binds those into an insert of its own; a line is never run as SQL).

#include <cstdint>

#include <QByteArray>
#include <QList>

#include "CDeviceBackupFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &line : file.split('\n')) {
        const auto parsed = CDeviceBackupFile::parseLine(line);
        if (parsed && parsed->columns.size() != parsed->values.size())
            __builtin_trap(); // a parsed line names one value per column
    }
    return 0;
}
