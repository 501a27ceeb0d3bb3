#include "DecodeReference.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace bench {
namespace {

// The access units of the clip, read once.
std::vector<AVPacket *> readClip(const QString &path)
{
    std::vector<AVPacket *> units;
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, path.toUtf8().constData(), av_find_input_format("h264"), nullptr) != 0)
        return units;
    AVPacket *p = av_packet_alloc();
    while (av_read_frame(format, p) == 0) {
        units.push_back(av_packet_clone(p));
        av_packet_unref(p);
    }
    av_packet_free(&p);
    avformat_close_input(&format);
    return units;
}

double threadCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// One window: decodes and scales paced units for `seconds`; adds its CPU time and frames.
void window(const std::vector<AVPacket *> &units, int width, int height, double seconds, int fps,
            std::atomic<int64_t> *cpuNs, std::atomic<int> *frames)
{
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext *decoder = avcodec_alloc_context3(codec);
    decoder->thread_count = 1;
    decoder->flags |= AV_CODEC_FLAG_LOW_DELAY;
    if (avcodec_open2(decoder, codec, nullptr) < 0) {
        avcodec_free_context(&decoder);
        return;
    }
    AVFrame *picture = av_frame_alloc();
    SwsContext *scaler = nullptr;
    // Aligned as the library's pictures are, so that the scaler takes its vector paths.
    uint8_t *out = static_cast<uint8_t *>(av_malloc(size_t(width) * size_t(height) * 4));
    uint8_t *dst[4] = {out, nullptr, nullptr, nullptr};
    int dstStride[4] = {width * 4, 0, 0, 0};

    const double cpu0 = threadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const int total = int(seconds * fps);
    int done = 0;
    for (int i = 0; i < total; ++i) {
        std::this_thread::sleep_until(start + std::chrono::microseconds(int64_t(i) * 1000000 / fps));
        if (avcodec_send_packet(decoder, units[size_t(i) % units.size()]) != 0)
            continue;
        while (avcodec_receive_frame(decoder, picture) == 0) {
            scaler = sws_getCachedContext(scaler, picture->width, picture->height, AVPixelFormat(picture->format), width,
                                          height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            sws_scale(scaler, picture->data, picture->linesize, 0, picture->height, dst, dstStride);
            av_frame_unref(picture);
            ++done;
        }
    }
    *cpuNs += int64_t((threadCpuSeconds() - cpu0) * 1e9);
    *frames += done;
    sws_freeContext(scaler);
    av_free(out);
    av_frame_free(&picture);
    avcodec_free_context(&decoder);
}

} // namespace

double referenceCpuPerFrameMs(const QString &clip, int width, int height, int windows, double seconds, int fps)
{
    std::vector<AVPacket *> units = readClip(clip);
    if (units.empty())
        return 0;
    std::atomic<int64_t> cpuNs {0};
    std::atomic<int> frames {0};
    std::vector<std::thread> threads;
    for (int w = 0; w < windows; ++w)
        threads.emplace_back(window, std::cref(units), width, height, seconds, fps, &cpuNs, &frames);
    for (auto &t : threads)
        t.join();
    for (AVPacket *p : units)
        av_packet_free(&p);
    return frames > 0 ? double(cpuNs.load()) / 1e6 / frames : 0;
}

} // namespace bench
