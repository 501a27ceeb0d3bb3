#include "VispelLatePolicy.h"

#include <algorithm>

void VispelLatePolicy::setBounds(int64_t boundUs, int64_t intervalUs)
{
    m_boundUs = std::max<int64_t>(0, boundUs);
    // Skipping to the next key frame throws away up to a second of a stream: it pays only when
    // the port is further behind than that. With other programs on the same CPUs a decode thread
    // often waits a tenth of a second for one; at twice the fluency bound the ports then skipped
    // to key frames over and over and showed 14 frames a second where as many paced ffmpeg
    // programs showed 22 to 24 (bench_live, 16 main streams on 4 loaded cores); at a second
    // they showed as many as the programs.
    m_catchUpUs = std::max({2 * m_boundUs, m_boundUs + 2 * std::max<int64_t>(0, intervalUs), kCatchUpFloorUs});
}

bool VispelLatePolicy::decode(const Frame &frame)
{
    if (frame.key) {
        m_skippingToKey = false;
        return true;
    }
    if (m_skippingToKey)
        return false;
    if (!frame.newerWaiting || frame.lagUs <= m_boundUs)
        return true;
    if (!frame.reference)
        return false;
    if (frame.lagUs <= m_catchUpUs && !frame.keyWaiting)
        return true;
    m_skippingToKey = true;
    return false;
}

bool VispelLatePolicy::isReference(bool hevc, const uint8_t *data, uint32_t length)
{
    // An H.265 sub-layer non-reference picture may still be referred to by a higher temporal
    // sub-layer, which the access unit alone does not tell: every H.265 picture counts.
    if (hevc || !data)
        return true;
    bool picture = false;
    for (uint32_t i = 0; i + 3 < length; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1)
            continue;
        const uint8_t header = data[i + 3];
        const int type = header & 0x1F;
        if (type >= 1 && type <= 5) { // coded slices
            if (header & 0x60)        // nal_ref_idc
                return true;
            picture = true;
        }
        i += 3;
    }
    return !picture;
}
