/*
 * Turns the bytes of a stream or a file into pictures, sound and callbacks on one decode thread
 * per port. Callers queue chunks and change settings under m_mutex, while run() feeds the parser
 * and handleFrame() sends each frame on by its type. Video passes through decodeVideo(),
 * handlePicture() and present() to the window's sink, and audio goes to the shared hub. The lock
 * is released around stream parsing, decoding, callbacks and picture work, so port state may
 * change there and is checked again afterwards. Raising m_generation tells the thread that the
 * data it holds is out of date. A source has to be opened before the play controls are accepted.
 */
#include "VispelPort.h"

#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "TrevelParser.h"
#include "VispelAudioHub.h"
#include "VispelBmpWriter.h"
#include "VispelClock.h"
#include "VispelCorePacking.h"
#include "VispelFileSource.h"
#include "VispelG711.h"
#include "VispelLatePolicy.h"
#include "VispelMemoryTrim.h"
#include "VispelPrivateHeader.h"
#include "VispelSinkRegistry.h"
#include "VispelSourceStamp.h"
#include "zabrel_streampolicy.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

namespace {
constexpr uint32_t kParserBuffer = 4 * 1024 * 1024;
constexpr size_t kSpareChunks = 8;            // recycled input buffers per port
constexpr size_t kPacketPoolStep = 64 * 1024; // packet buffers grow in these steps
// A decode thread without data (or paused) waits for the next input or control change, which
// notifies under the port lock; the bound only limits how long a lost wake-up could go unseen.
constexpr auto kIdleWait = std::chrono::milliseconds(2000);
// Decode threads run at the priority of the thread that opened their port: nicer, they lost
// their share of the cores to other programs of normal priority (16 main streams beside eight
// busy programs on 4 cores kept 25 fps in every window in 1 round of 3 five levels nicer, and in
// 3 of 3 at the same level, as the ffmpeg programs did), while the GUI thread kept its goals
// either way (docs/frame-sink.md). KV_DECODE_NICE_STEP runs them that many levels nicer, for
// comparisons.
constexpr int kDecodeNiceStep = 0;

// The environment is read once, on the first call, and the result holds for the whole process. A
// text of "25" gives 19, "-3" gives 0, and a text without a number also gives 0 because atoi
// returns that.
int decodeNiceStep()
{
    static const int step = [] {
        const char *text = std::getenv("KV_DECODE_NICE_STEP");
        return text && *text ? std::clamp(std::atoi(text), 0, 19) : kDecodeNiceStep;
    }();
    return step;
}

// On Linux the nice value belongs to a single thread, so passing the thread id changes the calling
// decode thread and leaves the rest of the process as it is.
void lowerPriority()
{
    if (decodeNiceStep() == 0)
        return;
    const auto tid = id_t(syscall(SYS_gettid));
    // getpriority can return -1 as a real nice value, so only errno tells a failure apart, and it
    // has to be cleared first.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, tid);
    // 19 is the nicest level Linux has: a thread at 5 with a step of 17 ends at 19, not 22.
    if (errno == 0)
        setpriority(PRIO_PROCESS, tid, std::min(19, nice + decodeNiceStep()));
}
} // namespace

VispelPort::VispelPort(int32_t number)
    : m_number(number)
{
}

VispelPort::~VispelPort()
{
    // The thread goes first because it uses the decoder and the record file. It normally frees the
    // decoder on its own way out, and the FFmpeg free calls accept the null pointers left behind.
    stopThread();
    releaseDecoder();
    av_frame_free(&m_lastPicture);
    if (m_record)
        std::fclose(m_record);
}

// ---- source ----------------------------------------------------------------------------

bool VispelPort::startThread(Source source, uint32_t bufferBytes, std::unique_ptr<VispelFileSource> file)
{
    // Called before the lock is taken, since stopThread() locks the same mutex, which is not
    // recursive.
    stopThread();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_source = source;
    m_bufferBytes = bufferBytes;
    m_file = std::move(file);
    m_fileEnded = false;
    m_chunks.clear();
    m_queuedKeys = 0;
    m_queuedBytes = 0;
    m_streamMode = 0;
    m_playing = false;
    m_paused = false;
    m_speed = 0;
    m_steps = 0;
    m_nextDueUs = 0;
    m_width = m_height = 0;
    m_frameTime = 0;
    m_stats = {};
    m_sequence = 0;
    // Has to be cleared before the thread is created, or run() would leave its loop at once. The
    // new thread blocks on m_mutex until this function returns, so it sees all the fields set
    // here.
    m_stop = false;
    ++m_generation;
    m_thread = std::thread(&VispelPort::run, this);
    // Remembers that portStarted() was reported, so that stopThread() reports exactly one
    // portClosed() for it.
    m_counted = true;
    VispelMemoryTrim::instance().portStarted();
    m_lastError = VispelOk;
    return true;
}

// Ends the decode thread and empties the port. The thread handle is moved out under the lock but
// joined without it, because the thread needs the lock to see m_stop. A call from the decode
// thread itself, out of a callback, cannot join itself, so the handle then stays in m_thread for a
// later call.
void VispelPort::stopThread()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_wake.notify_all();
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            thread = std::move(m_thread);
    }
    if (thread.joinable())
        thread.join();
    bool counted = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) {
            // Closed from one of its own callbacks earlier: that thread has ended by now or is ending.
            m_thread.join();
        }
        m_source = Source::None;
        m_file.reset();
        m_chunks.clear();
        m_queuedKeys = 0;
        m_queuedBytes = 0;
        m_playing = false;
        av_frame_free(&m_lastPicture);
        // The exchange lets only the first of several stops report the close, for example
        // closeStream() followed by the destructor.
        counted = std::exchange(m_counted, false);
    }
    if (counted)
        VispelMemoryTrim::instance().portClosed();
}

bool VispelPort::openStream(uint32_t bufferBytes)
{
    // The size is the limit input() holds the queue to, so with zero every chunk would be refused.
    if (bufferBytes == 0) {
        setLastError(VispelErrorParam);
        return false;
    }
    {
        // The check has its own scope because startThread() locks the same mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source != Source::None) {
            m_lastError = VispelErrorState;
            return false;
        }
    }
    return startThread(Source::Stream, bufferBytes, nullptr);
}

bool VispelPort::setStreamMode(int32_t mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::Stream || (mode != 0 && mode != 1)) {
        m_lastError = VispelErrorState;
        return false;
    }
    m_streamMode = mode;
    return true;
}

// Copies the bytes into a queued chunk and returns; parsing and decoding follow on the decode
// thread. The caller keeps its buffer and may reuse it as soon as this returns.
bool VispelPort::input(const uint8_t *data, uint32_t length)
{
    if (!data || length == 0) {
        setLastError(VispelErrorParam);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::Stream) {
        m_lastError = VispelErrorState;
        return false;
    }
    // Written ahead of the queue check, so the record also receives chunks that are refused below.
    if (m_record)
        std::fwrite(data, 1, length, m_record);
    const bool key = TrevelParser::startsKeyFrame(data, length);
    // The frames after a refused one refer to it and would decode to broken pictures: a port
    // that refused a video frame takes no other one until a key frame.
    const bool dependent = !key && length >= 4 && TrevelParser::headerLengthAt(data) != 0 && data[3] == 0xFD;
    // With a limit of 1000000 bytes and 990000 queued, a chunk of 10000 still fits and one of
    // 20000 is refused. While the port waits for a key frame, chunks that are neither key nor
    // dependent video, such as audio, are still taken if they fit.
    if (m_queuedBytes + length > m_bufferBytes || (m_refusedUntilKey && dependent)) {
        // A refused key frame or dependent frame starts the wait for the next key frame; a refused
        // chunk of another kind does not, as no picture depends on it.
        m_refusedUntilKey = m_refusedUntilKey || key || dependent;
        m_lastError = VispelErrorBuffer;
        return false;
    }
    if (key)
        m_refusedUntilKey = false;
    Chunk chunk;
    if (!m_spareChunks.empty()) { // a buffer of an earlier chunk, so the copy allocates nothing
        chunk.bytes = std::move(m_spareChunks.back());
        m_spareChunks.pop_back();
    }
    chunk.bytes.assign(data, data + length);
    chunk.timeUs = VispelClock::nowUs();
    // A device sends a frame at a time: a chunk that starts with a key frame's header tells a
    // port that fell behind where it can take up the stream again (VispelLatePolicy).
    chunk.key = key;
    // The flag counts as 0 or 1. m_queuedKeys has to match the number of key chunks in m_chunks,
    // so feed() subtracts the same flag, and whatever clears the queue sets the count to zero.
    m_queuedKeys += chunk.key;
    // keepsUp() measures the lag of a frame against this time.
    m_newestInputUs = chunk.timeUs;
    m_queuedBytes += length;
    m_chunks.push_back(std::move(chunk));
    m_wake.notify_all();
    return true;
}

bool VispelPort::closeStream()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source != Source::Stream) {
            m_lastError = VispelErrorState;
            return false;
        }
    }
    stopThread();
    return true;
}

bool VispelPort::openFile(const std::string &path)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source != Source::None) {
            m_lastError = VispelErrorState;
            return false;
        }
    }
    // Opened before any thread is started, so a file that cannot be opened leaves the port closed
    // as it was.
    std::unique_ptr<VispelFileSource> file = VispelFileSource::open(path);
    if (!file) {
        setLastError(VispelErrorFile);
        return false;
    }
    startThread(Source::File, kParserBuffer, std::move(file));
    VispelFileRefCallback ref = nullptr;
    void *user = nullptr;
    {
        // The callback and its user pointer are copied under the lock and called without it, so
        // the callback may call back into the port without blocking on m_mutex. It runs on the
        // thread that opened the file.
        std::lock_guard<std::mutex> lock(m_mutex);
        ref = m_fileRefCb;
        user = m_fileRefUser;
    }
    if (ref)
        ref(m_number, user);
    return true;
}

bool VispelPort::closeFile()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source != Source::File) {
            m_lastError = VispelErrorState;
            return false;
        }
    }
    stopThread();
    return true;
}

// ---- play controls ---------------------------------------------------------------------

bool VispelPort::play(uintptr_t window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == Source::None) {
        m_lastError = VispelErrorState;
        return false;
    }
    // A window of 0 keeps the one given earlier, so play can be resumed without naming it again.
    if (window)
        m_window = window;
    m_playing = true;
    m_paused = false;
    // Zero makes waitTurn() show the next picture at once and count time from there, instead of
    // catching up on the time spent stopped or paused.
    m_nextDueUs = 0;
    m_wake.notify_all();
    return true;
}

bool VispelPort::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == Source::None) {
        m_lastError = VispelErrorState;
        return false;
    }
    // The source and the thread stay. feed() stops reading a file, while stream data is still
    // parsed and decoded, so the decoder keeps its reference pictures for a later play().
    m_playing = false;
    m_paused = false;
    m_steps = 0;
    m_wake.notify_all();
    return true;
}

bool VispelPort::pause(bool paused)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == Source::None) {
        m_lastError = VispelErrorState;
        return false;
    }
    m_paused = paused;
    m_nextDueUs = 0;
    m_wake.notify_all();
    return true;
}

bool VispelPort::changeSpeed(int32_t step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == Source::None) {
        m_lastError = VispelErrorState;
        return false;
    }
    // Each step doubles or halves the pace in waitTurn(), so the limits of -4 and 4 mean a
    // sixteenth of the normal speed and sixteen times it.
    m_speed = std::clamp(m_speed + step, -4, 4);
    m_wake.notify_all();
    return true;
}

bool VispelPort::stepForward()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == Source::None || !m_playing) {
        m_lastError = VispelErrorState;
        return false;
    }
    // A step is a pause plus one permit. feed() reads a paused file only while permits are left,
    // and waitTurn() uses up one for each picture it lets through.
    m_paused = true;
    ++m_steps;
    m_wake.notify_all();
    return true;
}

bool VispelPort::refresh()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_source != Source::None;
}

bool VispelPort::resetSource()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == Source::None) {
        m_lastError = VispelErrorState;
        return false;
    }
    // Drops the input not parsed yet. The raised generation then makes run() replace the parser,
    // flush the decoder and wait for a key frame, and pictures still being decoded from the old
    // data are thrown away.
    m_chunks.clear();
    m_queuedKeys = 0;
    m_queuedBytes = 0;
    ++m_generation;
    m_wake.notify_all();
    return true;
}

bool VispelPort::setPlayPos(float position)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The range test is written as a negation so that NaN, which fails both comparisons, is
    // refused too.
    if (m_source != Source::File || !(position >= 0.f && position <= 1.f)) {
        m_lastError = m_source != Source::File ? VispelErrorState : VispelErrorParam;
        return false;
    }
    // The seek happens under the lock, as does the read in feed(), so the two cannot use the file
    // source at the same time.
    if (!m_file->seek(position)) {
        m_lastError = VispelErrorFile;
        return false;
    }
    // Lets feed() read again when the file had already played to its end.
    m_fileEnded = false;
    ++m_generation;
    m_nextDueUs = 0;
    m_wake.notify_all();
    return true;
}

float VispelPort::playPos() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::File)
        return 0.f;
    // Once the end was reached the position is exactly 1, whatever the file source itself reports.
    return m_fileEnded ? 1.f : m_file->position();
}

int64_t VispelPort::frameTime() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frameTime;
}

int32_t VispelPort::queuedBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int32_t(m_queuedBytes);
}

int32_t VispelPort::sourceRemain() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The number of bytes input() would still take before it refuses a chunk for lack of room.
    return m_source == Source::Stream ? int32_t(m_bufferBytes - m_queuedBytes) : 0;
}

int32_t VispelPort::lastError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastError;
}

void VispelPort::setLastError(int32_t error) const
{
    // Takes the lock itself, so code that already holds m_mutex has to write m_lastError directly;
    // calling this there would deadlock.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastError = error;
}

bool VispelPort::setPlayOption(int32_t option)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_playOption = option;
    return true;
}

// ---- picture settings ------------------------------------------------------------------

bool VispelPort::setDisplayRegion(const VispelRect *rect, bool enable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The rectangle is needed only for switching the region on, so null is accepted together with
    // enable false.
    if (enable && !rect) {
        m_lastError = VispelErrorParam;
        return false;
    }
    m_regionOn = enable;
    m_region = enable ? *rect : VispelRect{0, 0, 0, 0};
    return true;
}

bool VispelPort::setColour(const VispelColour &colour)
{
    // One value outside 0 to 128 refuses the whole set, and the earlier colour stays in force.
    auto valid = [](int32_t v) { return v >= 0 && v <= 128; };
    if (!valid(colour.brightness) || !valid(colour.contrast) || !valid(colour.saturation) || !valid(colour.hue)) {
        setLastError(VispelErrorParam);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_colour = colour;
    return true;
}

VispelColour VispelPort::colour() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_colour;
}

bool VispelPort::pictureSize(int32_t *width, int32_t *height) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!width || !height) {
        m_lastError = VispelErrorParam;
        return false;
    }
    *width = m_width;
    *height = m_height;
    // The width stays 0 from the start of a source until its first decoded picture. The outputs
    // have been written by now, so on this failure the caller finds zeros in them.
    if (m_width == 0) {
        m_lastError = VispelErrorNoPicture;
        return false;
    }
    return true;
}

bool VispelPort::setDecodeMode(int32_t mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_decodeMode = mode;
    return true;
}

bool VispelPort::setFluency(int32_t level)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (level < 1 || level > 7) {
        m_lastError = VispelErrorParam;
        return false;
    }
    // Read by keepsUp() for each real-time video frame, so a new level applies from the next one
    // on.
    m_fluency = level;
    return true;
}

bool VispelPort::setRender(bool render)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_render = render;
    return true;
}

bool VispelPort::setPortOption(int32_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_portOption = value;
    return true;
}

bool VispelPort::setSound(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sound = on;
    return true;
}

bool VispelPort::setVolume(uint16_t volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_volume = volume;
    return true;
}

uint16_t VispelPort::volume() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_volume;
}

// ---- files out -------------------------------------------------------------------------

bool VispelPort::catchPicture(const std::string &path)
{
    AVFrame *picture = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The clone is a new reference to the same picture buffers. It keeps them alive while the
        // conversion and the file writing run without the lock, even if the decode thread replaces
        // m_lastPicture meanwhile.
        if (m_lastPicture)
            picture = av_frame_clone(m_lastPicture);
    }
    if (!picture) {
        setLastError(VispelErrorNoPicture);
        return false;
    }
    std::vector<uint8_t> bgr;
    int32_t stride = 0;
    // The file is written only after the conversion succeeded, so a failed one leaves no file
    // behind.
    const bool ok = VispelPictureProcessor::toBgr24(picture, &bgr, &stride)
                    && VispelBmpWriter::write(path, bgr.data(), stride, picture->width, picture->height);
    av_frame_free(&picture);
    if (!ok)
        setLastError(VispelErrorFile);
    return ok;
}

bool VispelPort::startDataRecord(const std::string &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::Stream || m_record) {
        m_lastError = VispelErrorState;
        return false;
    }
    // Append mode keeps what an existing file holds and adds the new data after it.
    m_record = std::fopen(path.c_str(), "ab");
    if (!m_record) {
        m_lastError = VispelErrorFile;
        return false;
    }
    return true;
}

bool VispelPort::stopDataRecord()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_record) {
        m_lastError = VispelErrorState;
        return false;
    }
    std::fclose(m_record);
    m_record = nullptr;
    return true;
}

// ---- callbacks -------------------------------------------------------------------------

bool VispelPort::setDecodeCallback(VispelDecodeCallback callback, void *user)
{
    // Function and user pointer change under one lock, so the decode thread always copies a
    // matching pair. It calls its copy after unlocking, so a callback replaced here may still run
    // once more for a frame in progress. The same holds for the setters below.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_decodeCb = callback;
    m_decodeUser = user;
    return true;
}

bool VispelPort::setDrawCallback(VispelDrawCallback callback, void *user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_drawCb = callback;
    m_drawUser = user;
    return true;
}

bool VispelPort::setInfoCallback(VispelInfoFrameCallback callback, void *user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_infoCb = callback;
    m_infoUser = user;
    return true;
}

bool VispelPort::setFileEndCallback(VispelFileEndCallback callback, void *user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fileEndCb = callback;
    m_fileEndUser = user;
    return true;
}

bool VispelPort::setFileRefCallback(VispelFileRefCallback callback, void *user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fileRefCb = callback;
    m_fileRefUser = user;
    return true;
}

VispelPortStats VispelPort::stats() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    VispelPortStats stats = m_stats;
    // These two are settings that outlive a source, whereas m_stats is cleared at each start, so
    // they are filled in on reading.
    stats.fluency = m_fluency;
    stats.render = m_render;
    return stats;
}

// ---- decode thread ---------------------------------------------------------------------

void VispelPort::run()
{
    // Named so that a look at the process's threads (top -H, /proc) tells the decoders apart.
    pthread_setname_np(pthread_self(), "kv-decode");
    lowerPriority();
    VispelCorePacking::instance().threadEntered();
    std::unique_lock<std::mutex> lock(m_mutex);
    // Differs from any generation in practice, so the first pass of the loop creates the parser.
    uint64_t generation = ~uint64_t(0);
    while (!m_stop) {
        if (generation != m_generation) {
            generation = m_generation;
            // A new parser also forgets the half frame that was collected from the old position.
            m_parser = std::make_unique<TrevelParser>(kParserBuffer);
            // The decoder is kept for the next data, but its reference pictures belong to the old.
            // Without the flush and the wait for a key frame, new frames would be predicted from
            // the wrong pictures.
            if (m_decoder)
                avcodec_flush_buffers(m_decoder);
            m_waitKey = true;
            m_late.reset();
        }
        if (const int64_t pause = VispelCorePacking::instance().takePause()) {
            // This thread had more than its fair share of the CPU: the other ports take it
            // meanwhile.
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(pause);
            // The predicate keeps new input from ending the pause early, though each input()
            // notifies; only a stop or a new generation does.
            m_wake.wait_until(lock, until, [&] { return m_stop || generation != m_generation; });
            continue;
        }
        // One frame is handled per pass, and new bytes are fed only when the parser has no
        // complete frame left. A stop or reset is therefore noticed between any two frames.
        if (const TrevelFrameInfo *frame = m_parser->next()) {
            handleFrame(lock, *frame, m_parserTimeUs);
            continue;
        }
        // feed() may release the lock, and a notification sent in that time finds nobody waiting.
        // Checking both conditions again avoids sleeping the full bound while a stop or a seek is
        // pending.
        if (!feed(lock) && !m_stop && generation == m_generation)
            m_wake.wait_for(lock, kIdleWait);
    }
    m_parser.reset();
    releaseDecoder();
    m_processor.release();
    m_spareChunks.clear();
    m_spareChunks.shrink_to_fit();
    VispelCorePacking::instance().threadLeaving();
}

// Gives the parser its next piece of input. Returns true when asking the parser again is
// worthwhile, and false when the caller should wait or look at the generation. The lock is held on
// entry and on return.
bool VispelPort::feed(std::unique_lock<std::mutex> &lock)
{
    if (m_source == Source::Stream) {
        if (m_chunks.empty())
            return false;
        Chunk chunk = std::move(m_chunks.front());
        m_chunks.pop_front();
        m_queuedKeys -= chunk.key;
        m_queuedBytes -= chunk.bytes.size();
        // The arrival time of the chunk goes along with the frames the parser yields next, as the
        // start point for measuring their lag.
        m_parserTimeUs = chunk.timeUs;
        const uint64_t generation = m_generation;
        lock.unlock();
        // Parsed without the lock so that callers of input() do not wait for it. The chunk has
        // left the queue already, so a reset cannot free the bytes in use.
        m_parser->input(chunk.bytes.data(), uint32_t(chunk.bytes.size()));
        lock.lock();
        // Clearing a vector keeps its capacity, which is what input() reuses. Beyond the limit the
        // buffer is simply freed with the chunk.
        if (m_spareChunks.size() < kSpareChunks) {
            chunk.bytes.clear();
            m_spareChunks.push_back(std::move(chunk.bytes));
        }
        return generation == m_generation;
    }
    // A file is read only when its pictures are wanted: while playing, or while paused with a step
    // still to be shown.
    if (m_source != Source::File || m_fileEnded || !m_playing || (m_paused && m_steps == 0))
        return false;
    std::vector<uint8_t> piece;
    if (m_file->read(&piece)) {
        m_parserTimeUs = VispelClock::nowUs();
        m_parser->input(piece.data(), uint32_t(piece.size()));
        return true;
    }
    // Set before the callback runs, so that a seek made inside the callback can clear it again and
    // reading goes on.
    m_fileEnded = true;
    VispelFileEndCallback end = m_fileEndCb;
    void *user = m_fileEndUser;
    lock.unlock();
    if (end)
        end(m_number, user);
    lock.lock();
    return false;
}

void VispelPort::handleFrame(std::unique_lock<std::mutex> &lock, const TrevelFrameInfo &frame, int64_t inputTimeUs)
{
    if (!frame.usable) {
        ++m_stats.unusable;
        // The broken frame may have been one that later frames refer to, so video is skipped until
        // the next key frame.
        m_waitKey = true;
        return;
    }
    ++m_stats.framesIn;
    if (frame.frameType == TrevelVideo) {
        decodeVideo(lock, frame, inputTimeUs);
    } else if (frame.frameType == TrevelAudio) {
        playAudio(lock, frame);
    } else if (m_infoCb) {
        VispelInfoFrameCallback info = m_infoCb;
        void *user = m_infoUser;
        // The callback gets a pointer into the parsed frame, not a copy of the payload.
        const uint8_t *p = frame.frame;
        lock.unlock();
        info(m_number, 0, p[4], p + frame.headerLength, int32_t(frame.payloadLength), user);
        lock.lock();
    }
}

bool VispelPort::ensureDecoder(uint32_t codec)
{
    // The decoder is kept as long as the codec stays the same; a stream that changes codec gets a
    // new one. Any codec value other than TrevelH265 is decoded as H.264.
    if (m_decoder && m_decoderCodec == codec)
        return true;
    releaseDecoder();
    const AVCodec *decoder = avcodec_find_decoder(codec == TrevelH265 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264);
    if (!decoder)
        return false;
    m_decoder = avcodec_alloc_context3(decoder);
    // FFmpeg's frame threading would hold pictures back by several frames, so each port decodes on
    // its own thread alone.
    m_decoder->thread_count = 1;
    m_decoder->flags |= AV_CODEC_FLAG_LOW_DELAY;
    m_framePool.attach(m_decoder);
    if (avcodec_open2(m_decoder, decoder, nullptr) < 0) {
        // Freeing also sets the pointer to null, so the next video frame tries to open a decoder
        // again.
        avcodec_free_context(&m_decoder);
        return false;
    }
    m_decoderCodec = codec;
    m_packet = av_packet_alloc();
    m_picture = av_frame_alloc();
    return true;
}

void VispelPort::releaseDecoder()
{
    avcodec_free_context(&m_decoder);
    av_packet_free(&m_packet);
    av_frame_free(&m_picture);
    m_framePool.reset();                  // freed once the last picture lets go of its buffers
    av_buffer_pool_uninit(&m_packetPool); // freed once the decoder let go of its last buffer
    m_packetPoolSize = 0;
    m_decoderCodec = 0;
}

bool VispelPort::fillPacket(const uint8_t *payload, uint32_t length)
{
    // Packets of a port come from one pool of buffers sized for the largest frame seen, so a
    // frame costs one copy and no allocation; a larger frame starts a larger pool.
    const size_t needed = size_t(length) + AV_INPUT_BUFFER_PADDING_SIZE;
    if (needed > m_packetPoolSize) {
        av_buffer_pool_uninit(&m_packetPool);
        // Rounds up to a whole step: a payload of 100000 bytes with 64 bytes of padding needs
        // 100064 and gets a pool of 131072 byte buffers. Slightly larger frames then do not start
        // a new pool each time.
        m_packetPoolSize = (needed + kPacketPoolStep - 1) / kPacketPoolStep * kPacketPoolStep;
        m_packetPool = av_buffer_pool_init(m_packetPoolSize, nullptr);
        if (!m_packetPool) {
            m_packetPoolSize = 0;
            return false;
        }
    }
    av_packet_unref(m_packet);
    // The buffer is reference counted, so the decoder can hold on to it after the packet is
    // released, and it returns to the pool when the last reference goes.
    m_packet->buf = av_buffer_pool_get(m_packetPool);
    if (!m_packet->buf)
        return false;
    m_packet->data = m_packet->buf->data;
    m_packet->size = int(length);
    std::memcpy(m_packet->data, payload, length);
    // FFmpeg's bit readers may read past the end of the data, so the padding has to exist and be
    // zero.
    std::memset(m_packet->data + length, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    return true;
}

void VispelPort::decodeVideo(std::unique_lock<std::mutex> &lock, const TrevelFrameInfo &frame, int64_t inputTimeUs)
{
    // Type 0 is the key frame. It ends the wait after a reset or broken frame and brings a fresh
    // frame rate and time.
    if (frame.videoFrameType == 0) {
        m_waitKey = false;
        if (frame.frameRate > 0)
            m_frameRate = frame.frameRate;
        m_frameTime = VispelPrivateHeader::secondsOf(frame.timeWord);
        m_framesSinceKey = 0;
    } else if (m_frameTime > 0 && m_frameRate > 0 && ++m_framesSinceKey % m_frameRate == 0) {
        // Between key frames the clock advances by counting: at 25 frames per second, the 25th and
        // the 50th frame after the key frame each add one second. The count is taken before frames
        // are dropped below, so dropping does not slow the clock.
        ++m_frameTime;
    }
    if (m_waitKey)
        return;
    // Paced ports are timed by waitTurn() and drop nothing here; only the others are tested for
    // lateness. Dropping before the decoder is used saves the decoding work.
    if (!paced() && !keepsUp(frame, inputTimeUs)) {
        ++m_stats.droppedLate;
        VispelCorePacking::instance().frameLate();
        return;
    }
    if (!ensureDecoder(frame.codec)) {
        m_lastError = VispelErrorDecoder;
        return;
    }
    // Remembered before unlocking, so that pictures finished after a reset or a seek can be
    // recognised as old and discarded.
    const uint64_t generation = m_generation;
    lock.unlock();
    bool ok = fillPacket(frame.frame + frame.headerLength, frame.payloadLength);
    if (ok) {
        if (frame.videoFrameType == 0)
            m_packet->flags |= AV_PKT_FLAG_KEY;
        ok = avcodec_send_packet(m_decoder, m_packet) == 0;
        av_packet_unref(m_packet);
    }
    lock.lock();
    if (!ok) {
        m_lastError = VispelErrorDecoder;
        return;
    }
    // One packet may yield no picture, one or several, so pictures are taken until the decoder
    // reports that it has none ready or failed.
    for (;;) {
        lock.unlock();
        const int rc = avcodec_receive_frame(m_decoder, m_picture);
        lock.lock();
        if (rc != 0)
            break;
        if (generation == m_generation && !m_stop) {
            handlePicture(lock, m_picture, inputTimeUs);
            // Kept for snapshots: the decoded picture's own references move over, so keeping it
            // allocates nothing.
            if (!m_lastPicture)
                m_lastPicture = av_frame_alloc();
            if (m_lastPicture) {
                // av_frame_move_ref overwrites its destination without releasing it, so the
                // previous picture has to be let go first or its buffers would leak.
                av_frame_unref(m_lastPicture);
                av_frame_move_ref(m_lastPicture, m_picture);
            }
        }
        av_frame_unref(m_picture);
    }
}

bool VispelPort::keepsUp(const TrevelFrameInfo &frame, int64_t inputTimeUs)
{
    // How far a real-time frame may lag behind the newest input before the port counts as
    // behind (VispelLatePolicy), by the port's fluency level.
    const int64_t bound = ZabrelStreamPolicy::lateBoundUs(m_fluency);
    // The second value is the time of one frame in microseconds, 40000 at 25 frames per second. A
    // rate of 0 counts as 1 to avoid dividing by zero.
    m_late.setBounds(bound, 1000000 / int64_t(std::max<uint32_t>(1, m_frameRate)));
    VispelLatePolicy::Frame f;
    f.key = frame.videoFrameType == 0;
    f.newerWaiting = !m_chunks.empty();
    f.keyWaiting = m_queuedKeys > 0;
    // The distance between the arrivals of the newest chunk and of this frame's chunk: 5000000
    // against 4700000 is a lag of 300000 microseconds. It is 0 while the port works on the newest
    // input.
    f.lagUs = m_newestInputUs - inputTimeUs;
    // The slices are looked at only when the frame is late already.
    if (!f.key && f.newerWaiting && f.lagUs > bound)
        f.reference = VispelLatePolicy::isReference(frame.codec == TrevelH265, frame.frame + frame.headerLength,
                                                    frame.payloadLength);
    return m_late.decode(f);
}

void VispelPort::handlePicture(std::unique_lock<std::mutex> &lock, AVFrame *picture, int64_t inputTimeUs)
{
    ++m_stats.decoded;
    m_width = picture->width;
    m_height = picture->height;

    // Comes before the check for playing, so the callback also gets the pictures of a stream that
    // is open but not playing.
    if (m_decodeCb) {
        VispelDecodeCallback cb = m_decodeCb;
        void *user = m_decodeUser;
        const uint8_t *const planes[3] = {picture->data[0], picture->data[1], picture->data[2]};
        const int32_t strides[3] = {picture->linesize[0], picture->linesize[1], picture->linesize[2]};
        // m_frameTime counts whole seconds, so the milliseconds passed on are multiples of 1000.
        const int64_t timeMs = m_frameTime * 1000;
        lock.unlock();
        cb(m_number, planes, strides, picture->width, picture->height, timeMs, 3, user);
        lock.lock();
    }
    if (!m_playing)
        return;
    if (paced()) {
        if (!waitTurn(lock, m_generation))
            return;
    } else {
        // A real-time picture that arrives during a pause is dropped, not held, so resuming
        // continues with current pictures.
        if (m_paused)
            return;
    }
    if (!m_render)
        return;
    // present() locks m_mutex itself, so holding it here would deadlock.
    lock.unlock();
    present(picture, inputTimeUs);
    lock.lock();
}

// Waits until a paced picture is due. True means show it; false means drop it, because the port
// stopped, was reset or no longer plays.
bool VispelPort::waitTurn(std::unique_lock<std::mutex> &lock, uint64_t generation)
{
    for (;;) {
        if (m_stop || generation != m_generation || !m_playing)
            return false;
        if (m_paused) {
            if (m_steps > 0) {
                --m_steps;
                return true;
            }
            m_wake.wait_for(lock, kIdleWait);
            continue;
        }
        const int64_t now = VispelClock::nowUs();
        int64_t interval = 1000000 / int64_t(std::max<uint32_t>(1, m_frameRate));
        // At 25 frames per second the interval is 40000 microseconds; speed 2 makes it 10000 and
        // speed -1 makes it 80000.
        interval = m_speed >= 0 ? interval >> m_speed : interval << -m_speed;
        if (m_nextDueUs == 0 || now >= m_nextDueUs) {
            // Counting from the due time keeps small delays from adding up: due at 5000000 and
            // shown at 5010000, the next is due at 5040000. More than a second late, the schedule
            // restarts from now, so a picture shown at 6500000 is followed at 6540000 without a
            // burst to catch up.
            m_nextDueUs = (m_nextDueUs == 0 || now - m_nextDueUs > 1000000) ? now + interval : m_nextDueUs + interval;
            return true;
        }
        // Waits at most 10 ms at a time, and each round looks again at stop, pause and the due
        // time.
        const int64_t wait = std::min<int64_t>(m_nextDueUs - now, 10000);
        m_wake.wait_for(lock, std::chrono::microseconds(wait));
    }
}

void VispelPort::present(AVFrame *picture, int64_t inputTimeUs)
{
    // Settings are read once per picture; the picture work runs without the port lock.
    uintptr_t window;
    VispelColour colour;
    bool regionOn;
    VispelRect region;
    VispelDrawCallback draw;
    void *drawUser;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        window = m_window;
        colour = m_colour;
        regionOn = m_regionOn;
        region = m_region;
        draw = m_drawCb;
        drawUser = m_drawUser;
    }
    // The shared pointer keeps the sink alive until this picture is delivered, even if the
    // registry lets go of it meanwhile.
    std::shared_ptr<ZabrelFrameSink> sink = VispelSinkRegistry::instance().find(window);
    if (!sink && !draw)
        return;
    // Colour changes need a copy of the picture; a neutral colour shows the decoded one.
    AVFrame *coloured = colour.isNeutral() ? nullptr : VispelPictureProcessor::withColour(picture, colour);
    // When withColour() gives no picture, the decoded one is shown unchanged.
    const AVFrame *shown = coloured ? coloured : picture;
    ZabrelSinkFormat format = sink ? sink->sinkFormat() : ZabrelSinkFormat{};
    ZabrelVideoFrame out;
    out.port = m_number;
    out.inputTimeUs = inputTimeUs;
    for (int i = 0; i < picture->nb_side_data && !out.sourceTimeUs; ++i) // the encoder may write one too
        if (picture->side_data[i]->type == AV_FRAME_DATA_SEI_UNREGISTERED)
            out.sourceTimeUs = VispelSourceStamp::parse(picture->side_data[i]->data, picture->side_data[i]->size);
    const bool converted = m_processor.convert(shown, regionOn ? &region : nullptr, format, &out);
    // Gives up only this function's reference, and accepts the null of a neutral colour.
    av_frame_free(&coloured);
    if (!converted)
        return;
    if (draw) {
        // The callback paints straight onto an RGB picture. QPainter cannot paint on separate YUV
        // planes, so for that layout it gets a transparent image of the same size, handed on as
        // the overlay.
        QImage *target = &out.image;
        if (out.layout == ZabrelPixelLayout::Yuv420Planes) {
            out.overlay = QImage(out.width, out.height, QImage::Format_ARGB32_Premultiplied);
            out.overlay.fill(Qt::transparent);
            target = &out.overlay;
        }
        // The painter lives only inside this block, so painting has ended before the image is
        // moved to the sink.
        QPainter painter(target);
        draw(m_number, &painter, drawUser);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Pictures that only go to the draw callback are numbered too, but only those with a sink
        // count as presented.
        out.sequence = ++m_sequence;
        if (sink)
            ++m_stats.presented;
    }
    if (sink) {
        // Taken directly before the handover, so the difference from inputTimeUs covers the port's
        // own waiting, decoding and conversion.
        out.deliverTimeUs = VispelClock::nowUs();
        sink->presentFrame(std::move(out));
    }
}

void VispelPort::playAudio(std::unique_lock<std::mutex> &lock, const TrevelFrameInfo &frame)
{
    if (!m_sound || !m_playing)
        return;
    const int32_t count = int32_t(frame.payloadLength);
    // A-law holds one sample per byte, so the payload length is also the number of samples. The
    // vector is a member so that its memory is reused from frame to frame.
    m_pcm.resize(size_t(count));
    VispelG711::decodeAlaw(frame.frame + frame.headerLength, count, m_pcm.data());
    // 0xFFFF is full volume and needs no scaling. At 32767, a sample of 10000 becomes 4999. The
    // largest product, 32768 times 65534, is 2147418112 and still fits in int32_t.
    if (m_volume != 0xFFFF) {
        for (int16_t &s : m_pcm)
            s = int16_t(int32_t(s) * int32_t(m_volume) / 65535);
    }
    std::vector<int16_t> pcm = m_pcm;
    lock.unlock();
    // Played without the lock, so a slow audio output does not hold up input() or the controls.
    VispelAudioHub::instance().play(m_number, pcm.data(), count, int32_t(frame.samplesPerSecond));
    lock.lock();
}
