/*
 * Turns bare H.264 bytes into private frames and feeds them to the port's normal input. Each port
 * number has its own stream object, because the parser carries an unfinished unit from one call to
 * the next. Resetting a port drops that object, and the next input starts with a fresh parser.
 */
#include "VispelBareStream.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "Vispel.h"
#include "VispelPrivateHeader.h"

namespace {

constexpr uint32_t kAssumedFps = 25;

uint32_t nowWord()
{
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // The tm fields count years from 1900 and months from 0, hence the two additions.
    return VispelPrivateHeader::timeWord(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                         local.tm_min, local.tm_sec);
}

std::mutex g_mutex;
std::map<int32_t, std::shared_ptr<VispelBareStream>> g_streams;

} // namespace

VispelBareStream::VispelBareStream()
{
    m_parser = av_parser_init(AV_CODEC_ID_H264);
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (codec)
        m_context = avcodec_alloc_context3(codec);
}

VispelBareStream::~VispelBareStream()
{
    if (m_parser)
        av_parser_close(m_parser);
    avcodec_free_context(&m_context);
}

bool VispelBareStream::isKeyUnit(const uint8_t *data, uint32_t length)
{
    // Written as i + 3 < length so that lengths under 4 skip the loop without wrapping below zero.
    for (uint32_t i = 0; i + 3 < length; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            // The low five bits are the NAL type: 0x65 gives 5, an IDR slice, and 0x67 gives 7, a
            // parameter set, while 0x41 gives 1 and the search goes on.
            const uint8_t type = data[i + 3] & 0x1F;
            if (type == 5 || type == 7)
                return true;
            i += 2;
        }
    }
    return false;
}

bool VispelBareStream::feed(const uint8_t *data, uint32_t length, std::vector<uint8_t> *out)
{
    if (!m_parser || !m_context || !data)
        return false;
    while (length > 0) {
        uint8_t *unit = nullptr;
        int unitLength = 0;
        const int used = av_parser_parse2(m_parser, m_context, &unit, &unitLength, data, int(length), AV_NOPTS_VALUE,
                                          AV_NOPTS_VALUE, 0);
        if (used < 0)
            return false;
        data += used;
        length -= uint32_t(used);
        if (unitLength > 0) {
            const uint32_t n = uint32_t(unitLength);
            // The parser's unit is only good until its next call, so it is appended at once.
            // Negative sizes are raised to 0 before the cast to unsigned.
            VispelPrivateHeader::append(out, isKeyUnit(unit, n), uint32_t(std::max(0, m_parser->width)),
                                        uint32_t(std::max(0, m_parser->height)), kAssumedFps, nowWord(), unit, n);
        }
        // No bytes taken and no unit returned means no progress, and the loop would otherwise
        // never end.
        if (used == 0 && unitLength == 0)
            break;
    }
    return true;
}

int32_t Vispel_InputBareData(int32_t port, const uint8_t *data, uint32_t length)
{
    std::shared_ptr<VispelBareStream> stream;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto &slot = g_streams[port];
        if (!slot)
            slot = std::make_shared<VispelBareStream>();
        // The copied pointer keeps the stream alive if a reset erases the slot while feed runs
        // outside the lock. Calls for one port must therefore come one at a time.
        stream = slot;
    }
    std::vector<uint8_t> frames;
    if (!stream->feed(data, length, &frames))
        return 0;
    // Bytes that complete no unit yet are still a success.
    return frames.empty() ? 1 : Vispel_InputData(port, frames.data(), uint32_t(frames.size()));
}

int32_t Vispel_ResetBareData(int32_t port)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_streams.erase(port);
    return 1;
}
