/*
 * Finds the CPU time that decoding and scaling a clip costs per frame, in two independent ways.
 * The first reads the clip into packets once, lets one thread per window decode and scale them at
 * a fixed pace, and sums what each thread's own clock says. The second starts ffmpeg child
 * processes, keeps their output pipes drained, and compares two samples of their CPU time and
 * frame counts taken around the measured span. Both return zeros when nothing could be measured,
 * so a caller must test for zero before dividing by a result.
 */
#include "DecodeReference.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cmath>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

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
    // The caller owns the returned packets and must free each one; an empty list stands for a clip
    // that could not be opened.
    std::vector<AVPacket *> units;
    AVFormatContext *format = nullptr;
    // Raw H.264 has no container, so the demuxer is named rather than guessed. A failed open frees
    // the context itself.
    if (avformat_open_input(&format, path.toUtf8().constData(), av_find_input_format("h264"), nullptr) != 0)
        return units;
    AVPacket *p = av_packet_alloc();
    while (av_read_frame(format, p) == 0) {
        // The clone holds its own reference to the data, so unreferencing `p` for the next read
        // leaves the stored unit intact.
        units.push_back(av_packet_clone(p));
        av_packet_unref(p);
    }
    av_packet_free(&p);
    avformat_close_input(&format);
    return units;
}

// Counts the calling thread only, and not its sleeps, so both readings of a difference must come
// from the same thread.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// One window: decodes and scales paced units for `seconds`; adds its CPU time and frames.
void window(const std::vector<AVPacket *> &units, int width, int height, double seconds, int fps,
            std::atomic<int64_t> *cpuNs, std::atomic<int> *frames)
{
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext *decoder = avcodec_alloc_context3(codec);
    // With one thread the decoding runs on the caller, whose clock is the only one read; work on
    // decoder threads would go uncounted.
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

    // Read after the decoder and buffers are set up, which keeps that cost out. The scaler is
    // built at the first picture and is counted.
    const double cpu0 = threadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const int total = int(seconds * fps);
    int done = 0;
    for (int i = 0; i < total; ++i) {
        // Each deadline is counted from the start, not from the previous unit, so delays do not
        // add up: at 25 fps unit 10 is due at 400 ms, and a late thread runs on without sleeping
        // until it has caught up.
        std::this_thread::sleep_until(start + std::chrono::microseconds(int64_t(i) * 1000000 / fps));
        // The index wraps to loop the clip, so `units` must not be empty; the caller checks that.
        // A refused unit adds no frame, but its CPU time still counts.
        if (avcodec_send_packet(decoder, units[size_t(i) % units.size()]) != 0)
            continue;
        while (avcodec_receive_frame(decoder, picture) == 0) {
            // Returns the same scaler while sizes and format stay the same, so it is not rebuilt
            // for each picture.
            scaler = sws_getCachedContext(scaler, picture->width, picture->height, AVPixelFormat(picture->format),
                                          width, height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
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
    std::atomic<int64_t> cpuNs{0};
    std::atomic<int> frames{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < windows; ++w)
        threads.emplace_back(window, std::cref(units), width, height, seconds, fps, &cpuNs, &frames);
    // The threads borrow the packets and the two totals, so they must all end before the packets
    // are freed and the totals read.
    for (auto &t : threads)
        t.join();
    for (AVPacket *p : units)
        av_packet_free(&p);
    // Total CPU over total frames, not a mean of the windows: 600 ms over 4 windows of 75 frames
    // gives 2 ms.
    return frames > 0 ? double(cpuNs.load()) / 1e6 / frames : 0;
}

namespace {

// utime + stime of a process, in seconds.
double processCpuSeconds(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    // The fields after the command name (which may hold spaces) are counted from its ")".
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // Index 0 is the state, the third field of the line, so 11 and 12 are fields 14 and 15. They
    // count clock ticks: 250 + 50 at 100 ticks a second is 3 s.
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

} // namespace

ProcessReference ffmpegProcessesCpuPerFrame(const QString &clip, int width, int height, int windows, double seconds,
                                            ProcessOutput output)
{
    struct Child
    {
        pid_t pid = -1;
        int fd = -1;
        uint64_t bytes = 0;  // pictures written (Pipe)
        QByteArray pending;  // a progress report being read (Null)
        // Stays below 1 until a report arrives, which keeps the start-up wait going.
        int64_t frames = -1; // the last report's frame count (Null)
        double at = 0;       // when it came, steady seconds
    };
    const bool piped = output == ProcessOutput::Pipe;
    std::vector<Child> children(size_t(std::max(0, windows)));
    // A raw H.264 clip cannot be seeked, so ffmpeg cannot loop it: the programs read it repeated
    // in one file (each repetition starts with its parameter sets and a key frame), long enough
    // for the start-up and the measured time.
    QFile in(clip);
    QTemporaryFile looped(QDir::temp().filePath(QStringLiteral("bench-clip-XXXXXX.h264")));
    if (!in.open(QIODevice::ReadOnly) || !looped.open())
        return {};
    const QByteArray once = in.readAll();
    // The 17 s cover the longest start-up wait, the extra second and a margin: for 3 s this writes
    // 11 copies, 22 s of video.
    for (int i = 0; i < int(std::ceil((seconds + 17.0) / 2.0)) + 1; ++i) // the clips are 2 s long
        looped.write(once);
    // The programs open the file by name, so buffered bytes must reach it first.
    looped.flush();
    const QByteArray clipPath = looped.fileName().toLocal8Bit();
    const QByteArray filter = QStringLiteral("scale=%1:%2:flags=bilinear").arg(width).arg(height).toLatin1();
    for (Child &c : children) {
        int fds[2];
        // Children after a failure keep pid -1, which turns the whole result into zeros at the
        // end.
        if (pipe(fds) != 0)
            break;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::vector<const char *> argv = {"ffmpeg",
                                          "-nostdin",
                                          "-loglevel",
                                          "error",
                                          "-re",
                                          "-threads",
                                          "1",
                                          "-filter_threads",
                                          "1",
                                          "-i",
                                          clipPath.constData(),
                                          "-vf",
                                          filter.constData(),
                                          "-pix_fmt",
                                          "bgra"};
        // Both forms use standard output, the pipe's write end: for pictures here, for progress
        // reports below, where the null output writes nothing itself.
        if (piped)
            argv.insert(argv.end(), {"-f", "rawvideo", "-"});
        else
            argv.insert(argv.end(), {"-progress", "pipe:1", "-stats_period", "0.1", "-f", "null", "-"});
        argv.push_back(nullptr);
        const int rc = posix_spawnp(&c.pid, "ffmpeg", &actions, nullptr, const_cast<char **>(argv.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Closed before the next spawn, so that later children do not inherit this write end.
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            c.pid = -1;
            break;
        }
        c.fd = fds[0];
        fcntl(c.fd, F_SETFL, O_NONBLOCK);
    }
    const auto epoch = std::chrono::steady_clock::now();
    auto now = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch).count(); };
    std::vector<char> scratch(1 << 20);
    // A read may end in the middle of a line, so the rest waits in `pending`: "fra" and then
    // "me=75\n" give 75. The newest count replaces the older one, stamped with its arrival time.
    auto take = [&](Child &c, const char *data, ssize_t n) {
        if (piped) {
            c.bytes += uint64_t(n);
            return;
        }
        c.pending.append(data, int(n));
        int end;
        while ((end = int(c.pending.indexOf('\n'))) >= 0) {
            const QByteArray line = c.pending.left(end);
            c.pending.remove(0, end + 1);
            if (line.startsWith("frame=")) {
                c.frames = line.mid(6).toLongLong();
                c.at = now();
            }
        }
    };
    // Serves as the sleep of this function: the pipes must be read all the while, since a program
    // blocks once its pipe is full.
    auto drainFor = [&](double s) {
        const double end = now() + s;
        std::vector<pollfd> polls;
        for (const Child &c : children)
            if (c.fd >= 0)
                polls.push_back({c.fd, POLLIN, 0});
        while (now() < end) {
            if (poll(polls.data(), nfds_t(polls.size()), 20) <= 0)
                continue;
            for (size_t i = 0; i < polls.size(); ++i) {
                if (!(polls[i].revents & POLLIN))
                    continue;
                const ssize_t n = read(polls[i].fd, scratch.data(), scratch.size());
                if (n > 0)
                    for (Child &c : children)
                        if (c.fd == polls[i].fd)
                            take(c, scratch.data(), n);
            }
        }
    };
    const uint64_t picture = uint64_t(width) * uint64_t(height) * 4;
    // In pipe mode a partly received picture counts as a fraction: 480x270 is 518,400 bytes, so
    // 259,200 are half a frame.
    auto framesOf = [&](const Child &c) { return piped ? double(c.bytes) / double(picture) : double(c.frames); };
    struct Sample
    {
        double frames, at;
    };
    // Byte counts are current at `t`, but a reported count belongs to the moment its report came,
    // so each sample carries its own time.
    auto sample = [&](double *cpu, std::vector<Sample> *each) {
        *cpu = 0;
        each->clear();
        const double t = now();
        for (const Child &c : children) {
            if (c.pid > 0)
                *cpu += processCpuSeconds(c.pid);
            each->push_back({framesOf(c), piped ? t : c.at});
        }
    };
    // Start-up (probing, the first key frame) is not measured: until every program made a
    // picture (at most 15 s, many programs on few cores start slowly), and a second more.
    for (int waited = 0; waited < 150; ++waited) {
        if (std::all_of(children.begin(), children.end(), [&](const Child &c) { return framesOf(c) >= 1; }))
            break;
        drainFor(0.1);
    }
    drainFor(1.0);
    double cpu0 = 0, cpu1 = 0;
    std::vector<Sample> each0, each1;
    sample(&cpu0, &each0);
    drainFor(seconds);
    sample(&cpu1, &each1);
    bool complete = true;
    for (Child &c : children) {
        if (c.pid <= 0) {
            complete = false;
            continue;
        }
        // Only after the second sample, because the /proc entry goes once the process is reaped.
        kill(c.pid, SIGKILL);
        waitpid(c.pid, nullptr, 0);
        close(c.fd);
    }
    // Each program's rate between its reports nearest the two samples (a report is at most a
    // tenth of a second old), over the measured time.
    double frames = 0, slowest = -1;
    for (size_t i = 0; i < each1.size() && i < each0.size(); ++i) {
        // Counts of 100 at 4.05 s and 175 at 7.05 s give 25 fps, hence 75 frames over 3 s. Without
        // a new report the span is 0 and so is the rate.
        const double span = each1[i].at - each0[i].at;
        const double fps = span > 0 ? (each1[i].frames - each0[i].frames) / span : 0;
        frames += fps * seconds;
        slowest = slowest < 0 ? fps : std::min(slowest, fps);
    }
    ProcessReference out;
    // One program that did not start voids the figures, as the rest had less competition for the
    // cores. Otherwise 1.2 s of CPU over 300 frames is 4 ms a frame.
    if (complete && frames > 0 && windows > 0) {
        out.cpuPerFrameMs = (cpu1 - cpu0) * 1000.0 / frames;
        out.fpsPerWindow = frames / seconds / windows;
        out.slowestFps = slowest;
    }
    return out;
}

} // namespace bench
