#include "CAnswerBuffers.h"

#include <algorithm>

std::vector<CAnswerBuffers::Entry> &CAnswerBuffers::orphans()
{
    // Never destroyed: a library thread may still fill one of them while the process ends.
    static auto *kept = new std::vector<Entry>;
    return *kept;
}

void CAnswerBuffers::dropStaleOrphans()
{
    std::vector<Entry> &kept = orphans();
    kept.erase(std::remove_if(kept.begin(), kept.end(), [](const Entry &e) { return e.age.hasExpired(kStaleMs); }),
               kept.end());
}

CAnswerBuffers::~CAnswerBuffers()
{
    dropStaleOrphans();
    std::vector<Entry> &kept = orphans();
    for (Entry &e : m_entries)
        kept.push_back(std::move(e));
}

char *CAnswerBuffers::take(long device, Kind kind)
{
    dropStaleOrphans();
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
