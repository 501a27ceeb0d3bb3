#pragma once
// The recent video of one live channel, kept so that an alarm or motion recording can begin
// before the event: whole groups of pictures (a key frame and the frames up to the next one),
// as few as cover the pre-record time, never more than kMaxBytes. Frame times are the stream's
// own (video frames over the key frame's frame rate), so the span written is the span the file
// plays. Not locked: the decode channel guards it with its parser lock (docs/pre-record.md).

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "Trevel.h"

class CPreRecordBuffer
{
public:
    static constexpr int32_t kMaxSeconds = 30;
    static constexpr size_t kMaxBytes = 8u << 20;

    // 0 turns the buffer off and frees what it holds; more than kMaxSeconds counts as that.
    void setSeconds(int32_t seconds);
    int32_t seconds() const { return m_seconds; }

    // A parsed, usable frame of the stream with the channel's running number of it. Frames
    // before the first key frame are not kept.
    void add(const TrevelFrameInfo &frame, uint64_t serial);
    void clear();

    // Every held frame with its number, oldest first; the frame record points into the buffer.
    void forEach(const std::function<void(const TrevelFrameInfo &, uint64_t serial)> &write) const;
    // Play time of the held video in milliseconds.
    uint32_t heldMs() const;
    size_t heldBytes() const { return m_bytes; }
    size_t groups() const { return m_groups.size(); }

private:
    struct Group
    {
        std::vector<uint8_t> bytes;
        std::vector<TrevelFrameInfo> frames; // `frame` holds the offset into bytes
        std::vector<uint64_t> serials;
        uint32_t videoFrames = 0;
        uint32_t frameRate = 0;
        uint32_t ms() const { return frameRate ? uint32_t(uint64_t(videoFrames) * 1000 / frameRate) : 0; }
    };
    void trim();

    int32_t m_seconds = 0;
    std::deque<Group> m_groups;
    size_t m_bytes = 0;
    bool m_waitForKey = true;
};
