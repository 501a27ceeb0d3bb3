#include "CAnswerBuffers.h"

#include <algorithm>

char *CAnswerBuffers::take(long device, Kind kind)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Entry &e) { return e.device == device && e.kind == kind; });
    if (it != m_entries.end()) {
        if (!it->age.hasExpired(kStaleMs))
            return nullptr;
        m_entries.erase(it); // the library dropped that request long ago
    }
    const int size = kind == ChannelNames ? kChannelNamesBytes : kDecoderStatusBytes;
    Entry e{device, kind, std::make_unique<char[]>(size_t(size)), QElapsedTimer()};
    e.age.start();
    char *buffer = e.bytes.get();
    m_entries.push_back(std::move(e));
    return buffer;
}

bool CAnswerBuffers::owns(const char *buffer) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry &e) { return e.bytes.get() == buffer; });
}

bool CAnswerBuffers::release(char *buffer)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) { return e.bytes.get() == buffer; });
    if (it == m_entries.end())
        return false;
    m_entries.erase(it);
    return true;
}
