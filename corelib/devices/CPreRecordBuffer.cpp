#include "CPreRecordBuffer.h"

#include <algorithm>

void CPreRecordBuffer::setSeconds(int32_t seconds)
{
    m_seconds = std::clamp(seconds, 0, kMaxSeconds);
    if (m_seconds == 0)
        clear();
}

void CPreRecordBuffer::clear()
{
    m_groups.clear();
    m_groups.shrink_to_fit();
    m_bytes = 0;
    m_waitForKey = true;
}

void CPreRecordBuffer::add(const TrevelFrameInfo &frame, uint64_t serial)
{
    if (m_seconds == 0 || !frame.frame || frame.length == 0)
        return;
    const bool video = frame.frameType == TrevelVideo;
    const bool key = video && frame.videoFrameType == 0;
    if (key) {
        m_groups.emplace_back();
        m_groups.back().frameRate = frame.frameRate;
        m_waitForKey = false;
    } else if (m_waitForKey || m_groups.empty()) {
        return;
    }
    Group &g = m_groups.back();
    TrevelFrameInfo kept = frame;
    kept.frame = reinterpret_cast<const uint8_t *>(uintptr_t(g.bytes.size()));
    g.bytes.insert(g.bytes.end(), frame.frame, frame.frame + frame.length);
    g.frames.push_back(kept);
    g.serials.push_back(serial);
    if (video)
        ++g.videoFrames;
    m_bytes += frame.length;
    trim();
}

void CPreRecordBuffer::trim()
{
    // The oldest group goes while the groups after it still cover the pre-record time.
    uint32_t total = 0;
    for (const Group &g : m_groups)
        total += g.ms();
    const uint32_t wanted = uint32_t(m_seconds) * 1000;
    while (m_groups.size() >= 2 && total - m_groups.front().ms() >= wanted) {
        total -= m_groups.front().ms();
        m_bytes -= m_groups.front().bytes.size();
        m_groups.pop_front();
    }
    // Over the byte bound the oldest groups go, down to the one being received; one group
    // larger than the bound alone is dropped whole, and the next key frame starts again.
    while (m_bytes > kMaxBytes && m_groups.size() >= 2) {
        m_bytes -= m_groups.front().bytes.size();
        m_groups.pop_front();
    }
    if (m_bytes > kMaxBytes) {
        clear();
        m_waitForKey = true;
    }
}

void CPreRecordBuffer::forEach(const std::function<void(const TrevelFrameInfo &, uint64_t serial)> &write) const
{
    for (const Group &g : m_groups)
        for (size_t i = 0; i < g.frames.size(); ++i) {
            TrevelFrameInfo f = g.frames[i];
            f.frame = g.bytes.data() + uintptr_t(f.frame);
            write(f, g.serials[i]);
        }
}

uint32_t CPreRecordBuffer::heldMs() const
{
    uint32_t total = 0;
    for (const Group &g : m_groups)
        total += g.ms();
    return total;
}
