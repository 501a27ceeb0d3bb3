#pragma once
// What a real-time port does with the next video frame when it may have fallen behind its input:
// decide before decoding, so that no frame is decoded only to be dropped.
//
// A frame is late when newer input already waits and the frame's input time lags the newest
// input by more than the port's fluency bound. A late non-reference frame is skipped (nothing
// depends on it). A reference frame is still decoded and shown up to the catch-up bound
// (twice the fluency bound, at least two frame intervals more, and at least a second), unless a
// newer key frame already waits: then the port takes the stream up there at once, which costs
// only frames that were late already. Past the catch-up bound the port skips every frame up to
// the next key frame, which is always decoded and shown. So a port that cannot keep up shows
// the start of every key-frame interval as far as it can decode it before the next one comes,
// in proportion to the time it has, never falls further behind than a key-frame interval, and
// never shows nothing; the CPU it leaves goes to the other ports.

#include <cstdint>

class VispelLatePolicy
{
public:
    struct Frame
    {
        bool key = false;
        bool reference = true;
        bool newerWaiting = false; // newer input is queued behind this frame
        int64_t lagUs = 0;         // newest input time minus this frame's input time
        bool keyWaiting = false;   // a newer key frame is among that input
    };

    // boundUs: how late a picture may be (the fluency level's bound); intervalUs: the stream's
    // frame interval.
    void setBounds(int64_t boundUs, int64_t intervalUs);
    // True when the frame is to be decoded (and shown), false when it is skipped.
    bool decode(const Frame &frame);
    // After a reset of the source: the decoder waits for a key frame anyway.
    void reset() { m_skippingToKey = false; }
    bool skippingToKey() const { return m_skippingToKey; }

    // Whether an access unit (Annex B) holds a picture other pictures may refer to; anything not
    // known to be a non-reference picture counts as one.
    static bool isReference(bool hevc, const uint8_t *data, uint32_t length);

private:
    static constexpr int64_t kCatchUpFloorUs = 1000000;
    int64_t m_boundUs = 100000;
    int64_t m_catchUpUs = kCatchUpFloorUs;
    bool m_skippingToKey = false;
};
