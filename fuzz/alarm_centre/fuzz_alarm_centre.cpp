// The alarm centre's answer: the JSON body read into the table of alarm windows, and the same
// body masked for the debug output.

#include <cstdint>

#include <QByteArray>

#include "HttpGet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    HttpGet http;
    http.readAnswer(body);
    for (int i = 0; i < HttpGet::EntryCount; ++i)
        (void)http.entry(i).chNo;
    (void)HttpGet::maskedForLog(body);
    return 0;
}
