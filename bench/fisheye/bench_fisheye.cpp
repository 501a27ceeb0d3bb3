// Fish-eye dewarping of a 1080p stream into four views (a rectangle, a panorama, a grid of four
// and the ball, 960 x 540 each): CPU time per picture on the CPU path and on the OpenGL path
// (process time, so the threads of a software OpenGL count too), against plain decoding of the
// same stream. The clip is the emulator's fish-eye main stream. OpenGL needs a display: run it
// under xvfb-run with QT_QPA_PLATFORM=xcb for the OpenGL figures.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <ctime>
#include <vector>

#include "BenchFigures.h"
#include "Fennow.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// Measures what dewarping adds to decoding by running the same clip through the decoder up to
// three times: with an empty callback, with four views on the CPU path and, where available, with
// four on the OpenGL path. decodeClip drives FFmpeg and lends each picture to the callback;
// measure wraps it in two clocks and divides by the picture count. main subtracts the plain run
// from each dewarping run, so the plain run has to come first and yield pictures.
constexpr int kLoops = 4;
constexpr int kViewWidth = 960;
constexpr int kViewHeight = 540;

// CPU time summed over all threads of the process, so it can grow faster than the wall clock when
// several threads work.
double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double wallSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Decodes the clip kLoops times on one thread, handing every picture to f.
template <typename F> int decodeClip(const QString &path, F &&f)
{
    int pictures = 0;
    for (int loop = 0; loop < kLoops; ++loop) {
        AVFormatContext *ctx = nullptr;
        // A clip that cannot be opened gives 0 pictures, which measure and main take as failure.
        if (avformat_open_input(&ctx, path.toUtf8().constData(), nullptr, nullptr) < 0)
            return 0;
        avformat_find_stream_info(ctx, nullptr);
        const AVCodec *codec = avcodec_find_decoder(ctx->streams[0]->codecpar->codec_id);
        AVCodecContext *dec = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(dec, ctx->streams[0]->codecpar);
        // Has to be set before avcodec_open2, which starts the decoder's threads; one thread keeps
        // the decoding share steady between runs.
        dec->thread_count = 1;
        avcodec_open2(dec, codec, nullptr);
        AVPacket *pkt = av_packet_alloc();
        AVFrame *pic = av_frame_alloc();
        auto drain = [&] {
            // One packet may yield no picture or several, so this reads until the decoder wants
            // more input or has ended.
            while (avcodec_receive_frame(dec, pic) == 0) {
                ++pictures;
                // The picture is only lent: its planes may be reused after the unref, so f must
                // finish with them before it returns.
                f(pic);
                av_frame_unref(pic);
            }
        };
        while (av_read_frame(ctx, pkt) >= 0) {
            avcodec_send_packet(dec, pkt);
            drain();
            av_packet_unref(pkt);
        }
        // A null packet marks the end of the stream and makes the decoder give up the pictures it
        // still holds back for reordering.
        avcodec_send_packet(dec, nullptr);
        drain();
        av_packet_free(&pkt);
        av_frame_free(&pic);
        avcodec_free_context(&dec);
        avformat_close_input(&ctx);
    }
    return pictures;
}

struct Figures
{
    double cpuMs = 0;
    double wallMs = 0;
    int pictures = 0;
};

template <typename F> Figures measure(const QString &path, F &&perPicture)
{
    const double cpu0 = processSeconds();
    const double wall0 = wallSeconds();
    Figures f;
    f.pictures = decodeClip(path, perPicture);
    // Guards the division; without pictures the times stay 0. Opening the clip and setting up the
    // decoder are spread over the pictures too: 3 s of CPU time over 200 pictures gives 15 ms
    // each.
    if (f.pictures > 0) {
        f.cpuMs = (processSeconds() - cpu0) * 1000 / f.pictures;
        f.wallMs = (wallSeconds() - wall0) * 1000 / f.pictures;
    }
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QByteArray tools = qgetenv("KV_TOOLS_DIR");
    // An unset and an empty variable both select the out folder beside the program's own.
    // applicationDirPath needs the application object made above.
    const QString clip = QDir(tools.isEmpty() ? QCoreApplication::applicationDirPath() + "/../out"
                                              : QString::fromUtf8(tools))
                             .filePath("zvemu-clips/fisheye_1920x1080.h264");
    const Figures plain = measure(clip, [](AVFrame *) {});
    if (plain.pictures == 0) {
        std::printf("bench_fisheye: cannot decode %s\n", qPrintable(clip));
        return 1;
    }
    std::printf("fish-eye 1080p, %d pictures\n", plain.pictures);
    std::printf("  plain decoding:                 %7.2f ms CPU per picture (%6.2f ms wall)\n", plain.cpuMs,
                plain.wallMs);
    bench::figure(QStringLiteral("fish-eye 1080p: plain decoding, CPU per picture"),
                  QString::asprintf("%.2f ms", plain.cpuMs), QStringLiteral("reference"));
    for (bool openGL : {false, true}) {
        const int shapes[4] = {5, 3, 7, 0};
        std::vector<FennowHandle> views;
        for (int shape : shapes) {
            FennowHandle view = nullptr;
            Fennow_Create(&view);
            Fennow_UseOpenGL(view, openGL ? 1 : 0);
            Fennow_Prepare(view);
            Fennow_Init(view, kViewWidth, kViewHeight);
            Fennow_SetShape(view, shape);
            views.push_back(view);
        }
        // The request above may not be met, so the first view is asked, standing for all four.
        // Skipping the run keeps another path's time from being printed as OpenGL.
        if (openGL && !Fennow_UsesOpenGL(views[0])) {
            std::printf(
                "  OpenGL path:                    not available here (run under xvfb-run with QT_QPA_PLATFORM=xcb)\n");
        } else {
            const Figures dewarped = measure(clip, [&](AVFrame *pic) {
                const uint8_t *planes[3] = {pic->data[0], pic->data[1], pic->data[2]};
                // Rows may be padded, so a stride can exceed the picture width and is passed along
                // with it.
                const int32_t strides[3] = {pic->linesize[0], pic->linesize[1], pic->linesize[2]};
                for (FennowHandle view : views) {
                    Fennow_SetYUV420PTexture(view, planes, strides, pic->width, pic->height);
                    Fennow_Drawself(view);
                }
            });
            // With 10 ms for plain decoding and 26 ms here, dewarping is 16 ms for the four views
            // together.
            std::printf(
                "  decoding + four views, %-6s: %7.2f ms CPU per picture (%6.2f ms wall), dewarping %.2f ms CPU\n",
                openGL ? "OpenGL" : "CPU", dewarped.cpuMs, dewarped.wallMs, dewarped.cpuMs - plain.cpuMs);
            bench::figure(QStringLiteral("fish-eye 1080p: decoding + four 960x540 views, %1 path, CPU per picture")
                              .arg(openGL ? QStringLiteral("OpenGL") : QStringLiteral("CPU")),
                          QString::asprintf("%.2f ms (%.1fx plain decoding)", dewarped.cpuMs,
                                            dewarped.cpuMs / plain.cpuMs),
                          QStringLiteral("none named"));
        }
        // Runs also when the OpenGL run was skipped, and before the next path creates its own
        // views.
        for (FennowHandle view : views)
            Fennow_Release(view);
    }
    return 0;
}
