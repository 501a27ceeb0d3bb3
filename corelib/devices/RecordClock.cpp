#include "RecordClock.h"

#include <mutex>

namespace {
std::mutex g_mutex;
RecordClock::Source g_source;
} // namespace

QDateTime RecordClock::now()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_source ? g_source() : QDateTime::currentDateTime();
}

uint32_t RecordClock::seconds()
{
    return uint32_t(now().toSecsSinceEpoch());
}

void RecordClock::setSource(Source source)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_source = std::move(source);
}
