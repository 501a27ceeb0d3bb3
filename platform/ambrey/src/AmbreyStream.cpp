#include "AmbreyStream.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include "VispelPrivateHeader.h"

namespace ambrey {

namespace {

using Clock = std::chrono::steady_clock;

int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

bool startsAnnexB(const uint8_t *data, int size)
{
    return (size >= 3 && data[0] == 0 && data[1] == 0 && data[2] == 1)
           || (size >= 4 && data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] == 1);
}

// True when the Annex B unit holds a NAL unit of the given type.
bool hasNal(const uint8_t *data, int size, int type)
{
    for (int i = 0; i + 3 < size; ++i)
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1 && (data[i + 3] & 0x1f) == type)
            return true;
    return false;
}

uint32_t localTimeWord()
{
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return VispelPrivateHeader::timeWord(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                         local.tm_min, local.tm_sec);
}

} // namespace

AmbreyStream::AmbreyStream(int32_t handle, std::string url, AmbreyRealDataCallBack callback, void *user)
    : m_handle(handle)
    , m_url(std::move(url))
    , m_callback(callback)
    , m_user(user)
{
}

AmbreyStream::~AmbreyStream()
{
    stop();
}

void AmbreyStream::start()
{
    m_thread = std::thread([this] { run(); });
}

void AmbreyStream::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

int AmbreyStream::interrupted(void *self)
{
    auto *s = static_cast<AmbreyStream *>(self);
    return (s->m_stop.load() || nowNs() > s->m_deadlineNs.load()) ? 1 : 0;
}

void AmbreyStream::run()
{
    while (!m_stop.load()) {
        readOnce();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(kRetryMs), [this] { return m_stop.load(); });
    }
}

void AmbreyStream::readOnce()
{
    const int64_t stall = int64_t(kStallMs) * 1000000;
    AVFormatContext *context = avformat_alloc_context();
    if (!context)
        return;
    context->interrupt_callback.callback = &AmbreyStream::interrupted;
    context->interrupt_callback.opaque = this;
    context->probesize = 256 * 1024;
    context->max_analyze_duration = 2 * AV_TIME_BASE;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    av_dict_set(&options, "timeout", "5000000", 0); // socket waits, microseconds
    m_deadlineNs = nowNs() + stall;
    const int opened = avformat_open_input(&context, m_url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0)
        return; // avformat_open_input frees the context on failure
    m_deadlineNs = nowNs() + stall;
    int video = -1;
    if (avformat_find_stream_info(context, nullptr) >= 0)
        video = av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0 || context->streams[video]->codecpar->codec_id != AV_CODEC_ID_H264) {
        avformat_close_input(&context);
        return;
    }
    const AVStream *stream = context->streams[video];
    const AVCodecParameters *codec = stream->codecpar;
    AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = AVRational{0, 0};
    const uint32_t fps = rate.den > 0 ? uint32_t(std::clamp(rate.num / rate.den, 1, 31)) : 25;
    const bool headersAnnexB = codec->extradata && startsAnnexB(codec->extradata, codec->extradata_size);

    AVPacket *packet = av_packet_alloc();
    std::vector<uint8_t> frame;
    std::vector<uint8_t> unit;
    while (!m_stop.load() && packet) {
        m_deadlineNs = nowNs() + stall;
        if (av_read_frame(context, packet) < 0)
            break;
        if (packet->stream_index == video && packet->size > 0 && startsAnnexB(packet->data, packet->size)) {
            const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0 || hasNal(packet->data, packet->size, 5);
            unit.clear();
            // A key unit without its parameter sets gets them from the session description.
            if (key && headersAnnexB && !hasNal(packet->data, packet->size, 7))
                unit.insert(unit.end(), codec->extradata, codec->extradata + codec->extradata_size);
            unit.insert(unit.end(), packet->data, packet->data + packet->size);
            frame.clear();
            VispelPrivateHeader::append(&frame, key, uint32_t(codec->width), uint32_t(codec->height), fps,
                                        localTimeWord(), unit.data(), uint32_t(unit.size()));
            AmbreyFrameInfo info{};
            info.mediaKind = 1;
            info.codec = 1;
            info.key = key ? 1 : 0;
            info.width = codec->width;
            info.height = codec->height;
            info.rateNumerator = rate.num;
            info.rateDenominator = rate.den;
            info.ptsMs = packet->pts == AV_NOPTS_VALUE
                             ? 0
                             : av_rescale_q(packet->pts, stream->time_base, AVRational{1, 1000});
            if (m_callback)
                m_callback(m_handle, &info, frame.data(), uint32_t(frame.size()), m_user);
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&context);
}

} // namespace ambrey
