/*
 * Drives one player port for a window and records the stream that passes through it. Live bytes
 * enter by InputData between open and close; StartPreview installs the player callbacks and then
 * starts play. The bytes go to the player and, for Vispel vendors, through a Trevel parser whose
 * frames feed the AVI files of the manual, motion and alarm slots and the pre-record buffer.
 * Player threads call back to count, draw and feed a fish-eye render thread. m_parserMutex guards
 * the parser and the held frames, m_recordMutex the slots, m_renderMutex the render thread.
 */
#include "CDecodeSoftChannel.h"

#include <QDebug>
#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <ctime>

#include "CAviFileWriter.h"
#include "CClientCallbacks.h"
#include "COpenGLThread.h"
#include "CRenderInputGate.h"
#include "ClockSlot.h"
#include "KovalinLog.h"
#include "Trevel.h"
#include "Vispel.h"
#include "zabrel_fisheyeview.h"
#include "zabrel_framesink.h"
#include "zabrel_vendor.h"

namespace {

constexpr uint32_t kSourceBuffer = 2048000;
constexpr uint32_t kParserBuffer = 1024000;

ClockSlot g_clock;
std::atomic<int32_t> g_preRecordSeconds{0};

// Creates the folder of a path (the text before its last slash), one level.
bool makeFolderOf(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    // A bare file name, or a file directly under the root, needs no folder. For a/b/c.avi only b
    // is made, so a has to exist already.
    if (!slash || slash == path)
        return true;
    const QString folder = QString::fromUtf8(path, int(slash - path));
    return QDir(folder).exists() || QDir().mkdir(folder);
}

} // namespace

CDecodeSoftChannel::CDecodeSoftChannel(int32_t port)
    : CDecodeChannel(port)
{
    // Holds until open or openFile stores the vendor of the actual stream or file.
    m_vendor = Vendor_Tern;
}

CDecodeSoftChannel::~CDecodeSoftChannel()
{
    endRenderThread();
    closeParser();
    delete[] m_picture;
    // Files of recordings still running are closed so that nothing leaks with the channel.
    for (Slot s : {Manual, Motion, Alarm}) {
        if (rawOf(s))
            std::fclose(rawOf(s));
        rawOf(s) = nullptr;
        if (m_slots[s].avi)
            CAviFileWriter::finish(m_slots[s].avi);
        m_slots[s].avi = nullptr;
    }
    if (m_saveFile)
        std::fclose(m_saveFile);
}

bool CDecodeSoftChannel::namesAvi(const char *path)
{
    // The text after the last dot decides, and case counts: clip.avi passes, clip.AVI and
    // clip.avi.tmp do not.
    if (!path)
        return false;
    const char *dot = std::strrchr(path, '.');
    return dot && std::strcmp(dot + 1, "avi") == 0;
}

void CDecodeSoftChannel::setClock(const Clock *clock)
{
    g_clock.set(clock);
}

void CDecodeSoftChannel::closeParser()
{
    std::lock_guard<std::mutex> lock(m_parserMutex);
    if (m_parser)
        Trevel_Destroy(m_parser);
    m_parser = nullptr;
    // -1 means that no video frame has told the codec yet. recordingTap parses only at -1 or 2, so
    // without this reset a stream following one of codec 5 would never be parsed.
    m_streamCodec = -1;
    m_preRecord.clear(); // a stream opened later does not begin with this one's pictures
}

// ---- stream ------------------------------------------------------------------------------

int32_t CDecodeSoftChannel::setDecodeMode(bool flag)
{
    return Vispel_SetDecodeMode(m_port, flag ? 2 : 1);
}

void CDecodeSoftChannel::SetDisplayRegion(int32_t, QPoint topLeft, QPoint bottomRight, int32_t, int32_t, bool enable)
{
    if (!vendorHasDisplayRegion(m_vendor))
        return;
    const VispelRect rect{topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
    // Switching the region off passes no rectangle at all, where the base class passes one of
    // zeros.
    Vispel_SetDisplayRegion(m_port, 0, enable ? &rect : nullptr, 0, enable ? 1 : 0);
}

bool CDecodeSoftChannel::open(int32_t, int32_t vendor, bool realTime)
{
    // Stored before the check for an open channel, so opening again with another vendor still
    // changes how InputData treats the bytes.
    m_vendor = vendor;
    if (m_opened)
        return true;
    bool ok = false;
    if (vendorOpensStream(vendor)) {
        const uint8_t header[1] = {0};
        ok = Vispel_OpenStream(m_port, header, 1, kSourceBuffer) != 0;
        if (ok) {
            ok = Vispel_SetStreamOpenMode(m_port, realTime ? 0 : 1) != 0;
            if (!ok)
                Vispel_CloseStream(m_port); // a half-open port would refuse every later open
        }
        // The parser runs from the opening on and not from the start of a recording, so the codec
        // is known and pictures are already held when an event recording begins.
        OpenFrameParser(0);
    } else if (vendorNeedsNoPlayer(vendor)) {
        ok = true;
    }
    m_opened = ok;
    return ok;
}

bool CDecodeSoftChannel::close(int32_t)
{
    // Closing a closed channel counts as success.
    if (!m_opened)
        return true;
    bool ok = false;
    if (vendorServesBareH264(m_vendor))
        Vispel_ResetBareData(m_port);
    if (vendorOpensStream(m_vendor)) {
        ok = Vispel_CloseStream(m_port) != 0;
        closeParser();
    }
    m_opened = false;
    return ok;
}

bool CDecodeSoftChannel::openFile(int32_t, int32_t vendor, const char *path)
{
    m_vendor = vendor;
    bool ok = false;
    if (vendorPlaysFile(vendor)) {
        Vispel_SetFileRefCallBack(m_port, nullptr, this);
        ok = path && Vispel_OpenFile(m_port, path) != 0;
        Vispel_GetLastError(m_port);
    }
    m_opened = ok;
    return ok;
}

bool CDecodeSoftChannel::closeFile(int32_t)
{
    bool ok = false;
    if (vendorPlaysFile(m_vendor))
        ok = Vispel_CloseFile(m_port) != 0;
    m_opened = false;
    return ok;
}

bool CDecodeSoftChannel::StartPreview(int32_t)
{
    // Such a vendor has nothing to start in the player, so neither callbacks nor counters are
    // touched.
    if (vendorNeedsNoPlayer(m_vendor))
        return true;
    if (!vendorPlaysFile(m_vendor))
        return false;
    // A new rate window, set before the player's threads draw into it.
    m_windowStart = 0;
    m_bytesIn = 0;
    m_drawn = 0;
    m_bitRate = 0;
    m_lastLength = 0;
    m_decoded = 0;
    m_frameRate = 0;
    // Fetched anew at each start: a draw callback the main program registers during play reaches
    // this port with the next StartPreview, unless SetCallBack is called for it directly.
    const CClientCallbacks::Draw draw = CClientCallbacks::draw();
    // The callbacks are installed before Vispel_Play, so that the first decoded frames are counted
    // and drawn too.
    SetCallBack(1, nullptr, nullptr);
    SetCallBack(2, reinterpret_cast<void *>(draw.callback), draw.user);
    SetCallBack(3, nullptr, nullptr);
    Vispel_SetPlayOption(m_port, 8);
    const int32_t played = Vispel_Play(m_port, m_window);
    {
        // A fish-eye stream gets its render thread from its first lens record on.
        std::lock_guard<std::mutex> lock(m_renderMutex);
        // Until this is set renderThread makes no thread, and info packets that come earlier are
        // dropped.
        m_fishEyeAllowed = true;
    }
    if (!played)
        qCDebug(lcKvLive, "Vispel_Play:%d", Vispel_GetLastError(m_port));
    return played != 0;
}

bool CDecodeSoftChannel::StopPreview(int32_t, int32_t)
{
    if (!vendorPlaysFile(m_vendor))
        return false;
    const bool stopped = Vispel_Stop(m_port) != 0;
    // This also withdraws m_fishEyeAllowed, so an info packet that arrives late cannot make a new
    // thread.
    endRenderThread();
    return stopped;
}

bool CDecodeSoftChannel::InputData(int32_t, const uint8_t *data, uint32_t length, int32_t, int32_t second,
                                   int32_t third, int32_t last)
{
    // onDraw turns this count into the bit rate and sets it back to 0.
    m_bytesIn += length;
    m_lastLength = length;
    if (vendorServesVispel(m_vendor)) {
        // With last at 0 the player gets the data and its length; with another value it gets
        // second and third instead. The result is only the player's answer: the packet goes on to
        // the recordings even if the player refused it.
        const bool ok = last == 0 ? Vispel_InputData(m_port, data, length) != 0
                                  : Vispel_InputDataEx(m_port, data, uint32_t(second), uint32_t(third)) != 0;
        recordingTap(data, length);
        return ok;
    }
    if (vendorServesBareH264(m_vendor)) {
        const bool ok = Vispel_InputBareData(m_port, data, length) != 0;
        // This stream does not pass the parser, so no frames reach an AVI writer. The open record
        // files take the bytes as they are, whatever their ending.
        appendRaw(data, length, false);
        return ok;
    }
    appendRaw(data, length, false);
    return vendorNeedsNoPlayer(m_vendor);
}

// ---- recording tap -----------------------------------------------------------------------

FILE *&CDecodeSoftChannel::rawOf(Slot slot)
{
    // The manual slot uses the members of the base class, which is why recordPath() shows its
    // path; the other two keep theirs in m_slots. The result is a reference so that callers can
    // set or clear the handle. They hold m_recordMutex while doing so, except in the destructor.
    return slot == Manual ? m_recordFile : m_slots[slot].raw;
}

char *CDecodeSoftChannel::pathOf(Slot slot)
{
    return slot == Manual ? m_recordPath : m_slots[slot].path;
}

// One packet may complete no frame, one or several. The finished frames go to the AVI writers and
// the pre-record buffer, and the untouched bytes go to the raw files afterwards.
void CDecodeSoftChannel::recordingTap(const uint8_t *data, uint32_t length)
{
    bool recorded = false;
    std::unique_lock<std::mutex> parsing(m_parserMutex);
    const int32_t preRecord = g_preRecordSeconds.load(std::memory_order_relaxed);
    // The setting is global, while the buffer belongs to the channel and is guarded by the parser
    // lock. So each channel takes a new value over here, with its next packet.
    if (preRecord != m_preRecord.seconds())
        m_preRecord.setSeconds(preRecord);
    // Once a video frame has shown another codec than 2, the following packets are no longer
    // parsed.
    if (m_parser && (m_streamCodec == -1 || m_streamCodec == 2)) {
        Trevel_InputData(m_parser, data, length);
        while (const TrevelFrameInfo *f = Trevel_GetFrame(m_parser)) {
            if (f->length == 0)
                continue;
            if (!f->usable) {
                // Later pictures may depend on the one that was lost, so nothing more is recorded
                // until a key frame comes.
                m_keyFrameSeen = 0;
                continue;
            }
            if (f->frameType == TrevelVideo) {
                m_streamCodec = int32_t(f->codec);
                // A video frame type of 0 is a key frame; a recording that began with another
                // picture could not be decoded from its start.
                if (f->videoFrameType == 0)
                    m_keyFrameSeen = 1;
            }
            if (!m_keyFrameSeen)
                continue;
            // The codec is known only from the first video frame on, so frames of other types that
            // come before it are not recorded.
            if ((f->frameType >= 1 && f->frameType <= 3) && m_streamCodec == 2) {
                std::lock_guard<std::mutex> lock(m_recordMutex);
                // Counted even when no file is open: writePreRecord compares these numbers to find
                // out which held frames a slot has already written.
                ++m_frameSerial;
                for (Slot s : {Manual, Motion, Alarm})
                    if (m_slots[s].avi) {
                        CAviFileWriter::addFrame(m_slots[s].avi, f->frame, f->length, f);
                        m_slots[s].lastSerial = m_frameSerial;
                    }
                recorded = true;
                // Files and buffer get the frame under one hold of the parser lock. A starting
                // event recording takes the same lock, so it finds a frame in both places or in
                // neither.
                m_preRecord.add(*f, m_frameSerial);
            }
        }
    }
    // This runs for each packet of a codec 5 stream, but does its work once per slot: after the
    // switch the path no longer names an AVI and switchToH265 returns at once.
    if (!recorded && m_streamCodec == 5) {
        for (Slot s : {Manual, Motion, Alarm})
            switchToH265(s);
    }
    // Writing raw bytes needs no parser, so a slow disk does not hold the parser lock here.
    parsing.unlock();
    // Raw record files hold the stream exactly as it came; an AVI path takes frames instead.
    appendRaw(data, length, true);
}

void CDecodeSoftChannel::appendRaw(const uint8_t *data, uint32_t length, bool onlyNonAvi)
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    for (Slot s : {Manual, Motion, Alarm}) {
        FILE *raw = rawOf(s);
        if (raw && !(onlyNonAvi && namesAvi(pathOf(s))))
            std::fwrite(data, 1, length, raw);
    }
}

// Turns a running AVI recording into a raw one, because the AVI writers are fed with codec 2 only.
// The stored path changes with it, so recordPath() then gives the new name of a manual recording.
void CDecodeSoftChannel::switchToH265(Slot slot)
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    char *path = pathOf(slot);
    if (!rawOf(slot) || !namesAvi(path))
        return;
    std::fclose(rawOf(slot));
    rawOf(slot) = nullptr;
    if (m_slots[slot].avi)
        CAviFileWriter::finish(m_slots[slot].avi);
    m_slots[slot].avi = nullptr;
    std::remove(path);
    const size_t n = std::strlen(path);
    // The name grows by one character, as clip.avi becomes clip.h265. A path of 254 characters
    // becomes 255 and, with its terminator, just fills the 256 bytes; a longer one would overrun
    // them.
    if (n < 3 || n + 1 >= size_t(RecordPathLength))
        return;
    std::strcpy(path + n - 3, "h265");
    makeFolderOf(path);
    rawOf(slot) = std::fopen(path, "ab+");
}

bool CDecodeSoftChannel::startSlot(Slot slot, const char *path)
{
    // The strcpy below relies on this limit: at most 255 characters and the terminator fit into
    // the slot's path.
    if (!path || !*path || std::strlen(path) >= size_t(RecordPathLength))
        return false;
    if (!makeFolderOf(path))
        return false;
    // An event recording begins with the held video: no frame comes in between (the parser
    // lock is taken before the record lock, as the tap takes them).
    std::unique_lock<std::mutex> parsing(m_parserMutex, std::defer_lock);
    // A manual recording takes no held video, so it can do without the parser lock.
    if (slot != Manual)
        parsing.lock();
    std::lock_guard<std::mutex> lock(m_recordMutex);
    m_slots[slot].preRecordedMs = 0;
    FILE *&raw = rawOf(slot);
    if (raw) {
        std::fflush(raw);
        std::fclose(raw);
        raw = nullptr;
        pathOf(slot)[0] = 0;
        return false;
    }
    // The plain file is opened for an AVI as well. Its handle is what slotRecording and
    // switchToH265 take as the sign that the slot is running, while appendRaw keeps the raw bytes
    // of a parsed stream out of it. Mode ab+ continues an existing file instead of emptying it.
    raw = std::fopen(path, "ab+");
    if (raw) {
        std::strcpy(pathOf(slot), path);
        const bool avi = namesAvi(path);
        if (avi)
            m_slots[slot].avi = CAviFileWriter::open(path);
        if (slot == Manual)
            m_manualAvi = avi;
        else
            writePreRecord(slot);
    }
    return raw != nullptr;
}

// Runs inside startSlot with the parser and record locks held, so neither the held frames nor the
// slot can change during the loop. A slot without an AVI writer gets no held video, since raw
// files take stream bytes and not frames.
void CDecodeSoftChannel::writePreRecord(Slot slot)
{
    SlotState &state = m_slots[slot];
    CAviFileWriter *avi = state.avi;
    if (!avi || m_streamCodec != 2)
        return;
    // Frames an earlier file of the slot already has are not written again: a file that
    // continues a recording (the packet time cut it) goes on where the last one ended.
    uint32_t rate = 0;
    bool keyWritten = false;
    double ms = 0;
    m_preRecord.forEach([&](const TrevelFrameInfo &f, uint64_t serial) {
        // The rate is read before the serial test, so that it is known even when the key frame
        // itself is already in an earlier file.
        if (f.frameType == TrevelVideo && f.videoFrameType == 0)
            rate = f.frameRate;
        // With lastSerial at 120 and frames 100 to 140 held, only 121 to 140 are written.
        if (serial <= state.lastSerial)
            return;
        CAviFileWriter::addFrame(avi, f.frame, f.length, &f);
        state.lastSerial = serial;
        if (f.frameType != TrevelVideo)
            return;
        // Time counts from the first key frame written; pictures ahead of it are written but not
        // counted. At 25 frames a second each video frame adds 40 ms, so 50 of them give 2000.
        keyWritten = keyWritten || f.videoFrameType == 0;
        if (keyWritten && rate > 0)
            ms += 1000.0 / rate;
    });
    // Rounded and not cut: three frames at 30 a second add up to about 100, and a sum just below
    // that must not become 99.
    state.preRecordedMs = uint32_t(ms + 0.5);
}

uint32_t CDecodeSoftChannel::preRecordedMs(bool motion)
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    // Still readable after the recording has stopped; the next start of the slot sets it anew.
    return m_slots[motion ? Motion : Alarm].preRecordedMs;
}

void CDecodeSoftChannel::setPreRecordSeconds(int32_t seconds)
{
    // Values out of range are pulled to the nearest limit, so -5 becomes 0. The setting applies to
    // all channels.
    g_preRecordSeconds = std::clamp(seconds, 0, CPreRecordBuffer::kMaxSeconds);
}

int32_t CDecodeSoftChannel::preRecordSeconds()
{
    return g_preRecordSeconds.load();
}

uint32_t CDecodeSoftChannel::heldPreRecordMs()
{
    std::lock_guard<std::mutex> lock(m_parserMutex);
    return m_preRecord.heldMs();
}

bool CDecodeSoftChannel::stopSlot(Slot slot, int32_t *h265)
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    // Tells the caller that the stream is codec 5, in which case switchToH265 may have replaced
    // the requested AVI by a file ending in h265.
    if (h265)
        *h265 = m_streamCodec == 5 ? 1 : 0;
    bool existed = false;
    if (rawOf(slot)) {
        std::fclose(rawOf(slot));
        rawOf(slot) = nullptr;
        existed = true;
    }
    if (m_slots[slot].avi) {
        CAviFileWriter::finish(m_slots[slot].avi);
        m_slots[slot].avi = nullptr;
        existed = true;
    }
    // False means that the slot was idle, so stopping it again does no harm.
    return existed;
}

bool CDecodeSoftChannel::slotRecording(Slot slot)
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return rawOf(slot) != nullptr;
}

bool CDecodeSoftChannel::StartRecord(int32_t, const char *path)
{
    return startSlot(Manual, path);
}
bool CDecodeSoftChannel::StopRecord(int32_t, int32_t *h265)
{
    return stopSlot(Manual, h265);
}
bool CDecodeSoftChannel::isRecording()
{
    return slotRecording(Manual);
}
bool CDecodeSoftChannel::StartMotionRecord(int32_t, const char *path)
{
    return startSlot(Motion, path);
}
bool CDecodeSoftChannel::StopMotionRecord(int32_t, int32_t *h265)
{
    return stopSlot(Motion, h265);
}
bool CDecodeSoftChannel::isMotionRecording()
{
    return slotRecording(Motion);
}
bool CDecodeSoftChannel::StartAlarmRecord(int32_t, const char *path)
{
    return startSlot(Alarm, path);
}
bool CDecodeSoftChannel::StopAlarmRecord(int32_t, int32_t *h265)
{
    return stopSlot(Alarm, h265);
}
bool CDecodeSoftChannel::isAlarmRecording()
{
    return slotRecording(Alarm);
}

// ---- picture, sound, play controls ----------------------------------------------------

bool CDecodeSoftChannel::OpenSound(int32_t)
{
    // The vendor test stands before the player call, here and in the similar controls below, so
    // the player is not asked about a port it does not serve. The caller then gets false or 0.
    return vendorServesFullPlayer(m_vendor) && Vispel_PlaySoundShare(m_port);
}
bool CDecodeSoftChannel::CloseSound(int32_t)
{
    return vendorServesFullPlayer(m_vendor) && Vispel_StopSoundShare(m_port);
}
bool CDecodeSoftChannel::Capture(int32_t, const char *path)
{
    return vendorCaptures(m_vendor) && path && Vispel_CatchPic(m_port, path, 0);
}
bool CDecodeSoftChannel::SetColor(int32_t, int32_t brightness, int32_t contrast, int32_t saturation, int32_t hue)
{
    return vendorServesFullPlayer(m_vendor) && Vispel_SetColor(m_port, 0, brightness, contrast, saturation, hue);
}
bool CDecodeSoftChannel::GetColor(int32_t, int32_t *brightness, int32_t *contrast, int32_t *saturation, int32_t *hue)
{
    return vendorServesFullPlayer(m_vendor) && Vispel_GetColor(m_port, 0, brightness, contrast, saturation, hue);
}
bool CDecodeSoftChannel::Fast(int32_t)
{
    return vendorServesFullPlayer(m_vendor) && Vispel_Fast(m_port);
}
bool CDecodeSoftChannel::Slow(int32_t)
{
    return vendorServesFullPlayer(m_vendor) && Vispel_Slow(m_port);
}
bool CDecodeSoftChannel::Pause(int32_t, bool pause)
{
    if (!vendorServesFullPlayer(m_vendor))
        return false;
    const bool ok = Vispel_Pause(m_port, pause ? 1 : 0) != 0;
    // Lifting the pause is followed by a play call. Its result is not reported: the return value
    // tells only whether Vispel_Pause succeeded.
    if (!pause)
        Vispel_Play(m_port, 0);
    return ok;
}
bool CDecodeSoftChannel::SetPlayPos(int32_t, float position)
{
    return vendorServesFullPlayer(m_vendor) && Vispel_SetPlayPos(m_port, position);
}
float CDecodeSoftChannel::GetPlayPos(int32_t)
{
    return vendorServesFullPlayer(m_vendor) ? Vispel_GetPlayPos(m_port) : 0.f;
}
int64_t CDecodeSoftChannel::GetFrameTime(int32_t)
{
    return vendorServesVispel(m_vendor) ? Vispel_GetFrameTime(m_port) : 0;
}
bool CDecodeSoftChannel::NextFrame(int32_t)
{
    return vendorServesFullPlayer(m_vendor) && Vispel_OneByOne(m_port);
}
bool CDecodeSoftChannel::PrevFrame(int32_t)
{
    return vendorServesFullPlayer(m_vendor) && Vispel_OneByOneBack(m_port);
}
int32_t CDecodeSoftChannel::GetBufferValue(int32_t, int32_t bufferType)
{
    return vendorServesFullPlayer(m_vendor) ? Vispel_GetBufferValue(m_port, bufferType) : 0;
}
int32_t CDecodeSoftChannel::GetSourceBufferRemain(int32_t)
{
    return vendorServesFullPlayer(m_vendor) ? Vispel_GetSourceBufferRemain(m_port) : 0;
}
bool CDecodeSoftChannel::ResetSourceBuffer(int32_t)
{
    return vendorServesFullPlayer(m_vendor) && Vispel_ResetSourceBuffer(m_port);
}
bool CDecodeSoftChannel::ResetBuffer(int32_t)
{
    // The second buffer is reset only if the first reset succeeded.
    return vendorServesFullPlayer(m_vendor) && Vispel_ResetBuffer(m_port, 3) && Vispel_ResetBuffer(m_port, 1);
}
bool CDecodeSoftChannel::RefreshPlay(int32_t)
{
    return vendorServesFullPlayer(m_vendor) && Vispel_RefreshPlay(m_port);
}

bool CDecodeSoftChannel::QueryInfo(int32_t, int32_t command, char *buffer, int32_t length, int32_t *used)
{
    if (!vendorServesFullPlayer(m_vendor) || command != 1)
        return false;
    // Set before the buffer is checked, so a caller can pass a null buffer to learn the size: the
    // call returns false, but used holds 24.
    if (used)
        *used = 24;
    if (!buffer || length < 24)
        return false;
    const std::time_t shown = std::time_t(Vispel_GetFrameTime(m_port));
    std::tm local{};
    if (!localtime_r(&shown, &local))
        return false;
    // Six values of 4 bytes make up the 24. The C library counts years from 1900 and months from
    // 0, so 124 and 0 become 2024 and 1. The time is that of the shown frame, in the local time
    // zone.
    const int32_t values[6] = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                               local.tm_hour,        local.tm_min,     local.tm_sec};
    // Copied as bytes because a char buffer need not be aligned for int32_t.
    std::memcpy(buffer, values, sizeof values);
    return true;
}

bool CDecodeSoftChannel::StartSaveData(int32_t, const char *path, int32_t type)
{
    if (!m_opened || !path)
        return false;
    if (vendorSavesOwnFile(m_vendor)) {
        // A file that is already open stays in use and the new path is not looked at; StopSaveData
        // has to come first to change it.
        if (!m_saveFile)
            m_saveFile = std::fopen(path, "ab+");
        return m_saveFile != nullptr;
    }
    return vendorServesFullPlayer(m_vendor) && Vispel_StartDataRecord(m_port, path, type);
}

bool CDecodeSoftChannel::StopSaveData(int32_t)
{
    if (vendorSavesOwnFile(m_vendor)) {
        if (m_saveFile)
            std::fclose(m_saveFile);
        m_saveFile = nullptr;
        return true;
    }
    return vendorServesFullPlayer(m_vendor) && Vispel_StopDataRecord(m_port);
}

bool CDecodeSoftChannel::SetVolume(int32_t, uint16_t volume)
{
    return vendorServesFullPlayer(m_vendor) && Vispel_SetVolume(m_port, volume);
}
uint16_t CDecodeSoftChannel::GetVolume(int32_t)
{
    return vendorServesFullPlayer(m_vendor) ? Vispel_GetVolume(m_port) : 0;
}

bool CDecodeSoftChannel::GetPictureSize(int32_t, int32_t *width, int32_t *height)
{
    if (!vendorHasDisplayRegion(m_vendor))
        return false;
    if (!width || !height)
        return false;
    return Vispel_GetPictureSize(m_port, width, height) != 0;
}

bool CDecodeSoftChannel::SetPortOption(int32_t, int32_t value)
{
    const bool ok = Vispel_SetPortOption(m_port, value) != 0;
    Vispel_GetLastError(m_port);
    return ok;
}

bool CDecodeSoftChannel::ReservedQuery(int32_t, int32_t, int32_t)
{
    return false;
}
bool CDecodeSoftChannel::SetFluency(int32_t, int32_t level)
{
    return vendorServesVispel(m_vendor) && Vispel_SetFluency(m_port, level);
}
bool CDecodeSoftChannel::SetFileEndCallBack(int32_t, DecodeFileEndCallBack callback, void *user)
{
    return vendorServesFullPlayer(m_vendor) && Vispel_SetFileEndCallBack(m_port, callback, user);
}
bool CDecodeSoftChannel::SetStatusCallBack(int32_t, DecodeStatusCallBack, void *)
{
    return true;
}

// Only kind 2 keeps the callback and user it is given. Kinds 1 and 3 install the channel's own
// functions whatever is passed, so null does not switch them off. Another kind returns 0.
int32_t CDecodeSoftChannel::SetCallBack(int32_t kind, void *callback, void *user)
{
    switch (kind) {
    case 1:
        return Vispel_SetDecodeCallBack(m_port, &CDecodeSoftChannel::decodeThunk, this);
    case 2:
        // Stored before the player learns of drawThunk, so that the first draw already finds them.
        m_mainDraw = reinterpret_cast<ZabrelDrawCallback>(callback);
        m_mainDrawUser = user;
        // Without a main program callback nothing is drawn: the player then skips the painter.
        return Vispel_SetDrawCallBack(m_port, m_mainDraw ? &CDecodeSoftChannel::drawThunk : nullptr, this);
    case 3:
        return Vispel_SetInfoFrameCallBack_V2(m_port, &CDecodeSoftChannel::infoThunk, this);
    default:
        return 0;
    }
}

int32_t CDecodeSoftChannel::InputDecodedFrame(int32_t, const uint8_t *, int32_t, int32_t width, int32_t height, int32_t,
                                              int32_t)
{
    // Only the size of the frame is used here, not its bytes; onDraw falls back on it when the
    // painter has no device. The buffer is replaced only when the size changes.
    if (width != m_pictureWidth || height != m_pictureHeight) {
        delete[] m_picture;
        // Three bytes a pixel: 640 by 480 gives 921600. The sides are widened before the
        // multiplication so that a large picture does not overflow 32 bits.
        m_picture = width > 0 && height > 0 ? new uint8_t[size_t(width) * size_t(height) * 3] : nullptr;
    }
    m_pictureWidth = width;
    m_pictureHeight = height;
    return 0;
}

int32_t CDecodeSoftChannel::ReservedValue()
{
    return 0;
}

bool CDecodeSoftChannel::SetRenderStatus(bool render)
{
    if (!vendorTakesRenderStatus(m_vendor))
        return false;
    const int32_t flag = render ? 1 : 0;
    return Vispel_SetRenderOption(m_port, 1, &flag) != 0;
}

bool CDecodeSoftChannel::OpenFrameParser(int32_t)
{
    // Made before the lock is taken, so the stream waits only for the exchange. If it is null,
    // recordingTap skips the parsing and the raw files go on.
    void *parser = Trevel_Create(0, kParserBuffer);
    std::lock_guard<std::mutex> lock(m_parserMutex);
    if (m_parser)
        Trevel_Destroy(m_parser);
    m_parser = parser;
    m_streamCodec = -1;
    m_keyFrameSeen = 0;
    m_preRecord.clear();
    return true;
}

bool CDecodeSoftChannel::CloseFrameParser(int32_t)
{
    closeParser();
    return true;
}

// ---- player callbacks (player threads) -------------------------------------------------

void CDecodeSoftChannel::decodeThunk(int32_t port, const uint8_t *const *planes, const int32_t *strides, int32_t width,
                                     int32_t height, int64_t, int32_t type, void *user)
{
    auto *channel = static_cast<CDecodeSoftChannel *>(user);
    if (!channel)
        return;
    // Counts frames of every type for the frame rate, before the filter for the renderer.
    ++channel->m_decoded;
    // Held during the whole call, so that endRenderThread cannot take the thread away while it is
    // being handed a frame.
    std::lock_guard<std::mutex> lock(channel->m_renderMutex);
    if (channel->m_renderThread && type == 3)
        channel->m_renderThread->onDecodedFrame(port, planes, strides, width, height);
}

void CDecodeSoftChannel::infoThunk(int32_t port, int32_t value, int32_t infoType, const void *info, int32_t length,
                                   void *user)
{
    // Info packets feed the fish-eye render thread only.
    auto *channel = static_cast<CDecodeSoftChannel *>(user);
    if (!channel)
        return;
    std::lock_guard<std::mutex> lock(channel->m_renderMutex);
    // The packet that makes the thread is handed on too: it is the lens record that starts the
    // views, and the next one may be a second away.
    if (COpenGLThread *thread = channel->renderThread())
        thread->onInfoFrame(port, value, infoType, info, length);
}

bool CDecodeSoftChannel::showsFishEye()
{
    std::lock_guard<std::mutex> lock(m_renderMutex);
    return m_renderThread && m_renderThread->rendering();
}

// The caller holds m_renderMutex. The thread is made at the first call after StartPreview allowed
// it, and later calls return the same one. The result is null while none is allowed.
COpenGLThread *CDecodeSoftChannel::renderThread()
{
    if (m_renderThread || !m_fishEyeAllowed)
        return m_renderThread.get();
    m_renderThread = std::make_unique<COpenGLThread>(m_port, m_window);
    const std::shared_ptr<ZabrelFrameSink> sink = Zabrel_FrameSink_Find(m_window);
    // A window without a sink or a fish-eye view still gets its thread, but no signal connection
    // and no input gate.
    m_fishEyeView = sink ? sink->fishEyeView() : nullptr;
    m_fishEyeWidget = m_fishEyeView ? m_fishEyeView->fishEyeObject() : nullptr;
    if (QObject *widget = m_fishEyeWidget.data()) {
        // What the renderer shows reaches the view on the view's thread (the renderer emits on
        // its own), and never once the view's object is gone.
        ZabrelFishEyeView *view = m_fishEyeView;
        QObject::connect(
            m_renderThread.get(), &COpenGLThread::setVRFishType, widget,
            [view](int kind, int mount, int shape) { view->showFishEyeType(kind, mount, shape); }, Qt::AutoConnection);
        m_renderInput = new CRenderInputGate(m_renderThread.get(), view);
    }
    return m_renderThread.get();
}

// Takes the thread and what belongs to it out of the members under the lock and shuts it down
// outside. Waiting for the thread with the lock held would block the player callbacks that need
// the same lock. A second call finds no thread and returns, so StopPreview and the destructor can
// both call it.
void CDecodeSoftChannel::endRenderThread()
{
    std::unique_ptr<COpenGLThread> thread;
    QPointer<QObject> widget;
    ZabrelFishEyeView *view = nullptr;
    CRenderInputGate *input = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_renderMutex);
        m_fishEyeAllowed = false;
        thread = std::move(m_renderThread);
        widget = m_fishEyeWidget;
        view = m_fishEyeView;
        m_fishEyeWidget.clear();
        m_fishEyeView = nullptr;
        std::swap(input, m_renderInput);
        if (!thread)
            return;
        // From here on no callback reaches the thread, and no picture of it the window.
        thread->detachWindow();
    }
    if (input)
        input->close(); // a gesture the window is sending now ends before the thread goes
    if (widget) {
        // The connection is cut before the reset to 0, 0, 0 is queued, so no later signal of the
        // renderer can undo it. The reset runs on the widget's thread, and Qt drops it if the
        // widget is destroyed before.
        QObject::disconnect(thread.get(), nullptr, widget.data(), nullptr);
        QMetaObject::invokeMethod(
            widget.data(), [view] { view->showFishEyeType(0, 0, 0); }, Qt::QueuedConnection);
    }
    thread.reset(); // stops the thread and waits for it
    // The same player call as SetRenderStatus(true), made without a vendor test and only once the
    // render thread has ended.
    const int32_t on = 1;
    Vispel_SetRenderOption(m_port, 1, &on);
}

void CDecodeSoftChannel::drawThunk(int32_t, void *deviceContext, void *user)
{
    if (auto *channel = static_cast<CDecodeSoftChannel *>(user))
        channel->onDraw(deviceContext);
}

void CDecodeSoftChannel::onDraw(void *deviceContext)
{
    if (!m_mainDraw)
        return;
    // The milliseconds are cut to 32 bits and wrap after about 49 days. The unsigned subtraction
    // below stays right across the wrap: from 4294967000 to 704 is 1000.
    const uint32_t now = uint32_t(g_clock.get().steadyMs());
    // A measuring window begins with the first draw after the last one ended, not at a fixed beat.
    if (m_drawn == 0)
        m_windowStart = now;
    ++m_drawn;
    const uint32_t elapsed = now - m_windowStart;
    if (elapsed >= 1000) {
        // Read and cleared in one step, so bytes that InputData adds at this moment count for the
        // next window instead of getting lost.
        const uint64_t bytes = m_bytesIn.exchange(0);
        // In units of 1024 bits a second: 250000 bytes in 1000 ms are 2000000 bits, which gives
        // 1953.
        m_bitRate = uint32_t((uint32_t(bytes * 8) >> 10) * 1000ull / elapsed);
        // Based on decoded frames, not on draws: 30 frames in 1200 ms give 25.
        m_frameRate = uint32_t(uint64_t(m_decoded) * 1000 / elapsed);
        m_drawn = 0;
        m_decoded = 0;
    }
    // The overlay is drawn in the coordinates of the picture the painter paints on; the kept
    // size stands in only when the painter tells none.
    int32_t width = m_pictureWidth;
    int32_t height = m_pictureHeight;
    if (auto *painter = static_cast<QPainter *>(deviceContext); painter && painter->device()) {
        width = painter->device()->width();
        height = painter->device()->height();
    }
    // Called for every draw with the rates of the last full window, so both are 0 during the first
    // second of a preview.
    m_mainDraw(m_port, deviceContext, m_window, width, height, int32_t(m_frameRate), int32_t(m_bitRate),
               m_mainDrawUser);
}
