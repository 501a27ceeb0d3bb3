// The player's exported calls: each finds its port and hands the call on.

#include "Vispel.h"

#include <array>
#include <memory>
#include <mutex>

#include "VispelAudio.h"
#include "VispelAudioHub.h"
#include "VispelAviConverter.h"
#include "VispelMemoryTrim.h"
#include "VispelPort.h"
#include "VispelSinkRegistry.h"

namespace {

// Ports are made on first use and kept in a function-local array that nothing else can reach. No
// slot is ever emptied here, so the raw pointer stays good after the lock is released. The lock
// covers only finding or making the port; the calls made on it afterwards run outside this mutex.
VispelPort *portOf(int32_t port)
{
    static std::mutex mutex;
    static std::array<std::unique_ptr<VispelPort>, kVispelMaxPorts> ports;
    // The range check comes before the cast to size_t at the index, where a port of -1 would turn
    // into a huge number.
    if (port < 0 || port >= kVispelMaxPorts)
        return nullptr;
    std::lock_guard<std::mutex> lock(mutex);
    auto &slot = ports[size_t(port)];
    // Even a plain query such as Vispel_GetLastError makes the port if it is the first call to
    // name it.
    if (!slot)
        slot = std::make_unique<VispelPort>(port);
    return slot.get();
}

// Turns a port call's bool into the exported 1 or 0. The function runs before onPort returns,
// which is why the callers' lambdas can capture their arguments by reference.
template <typename F> int32_t onPort(int32_t port, F &&f)
{
    VispelPort *p = portOf(port);
    // Groups as (p && f(p)) ? 1 : 0, so f never sees a null port, and a port out of range gives
    // the same 0 as a call that the port refused.
    return p && f(p) ? 1 : 0;
}

} // namespace

// Only the buffer size reaches the port. The header bytes and their length are accepted and
// ignored, so a caller gains nothing by filling them in.
int32_t Vispel_OpenStream(int32_t port, const uint8_t *, uint32_t, uint32_t bufferBytes)
{
    return onPort(port, [&](VispelPort *p) { return p->openStream(bufferBytes); });
}
int32_t Vispel_SetStreamOpenMode(int32_t port, int32_t mode)
{
    return onPort(port, [&](VispelPort *p) { return p->setStreamMode(mode); });
}
int32_t Vispel_InputData(int32_t port, const uint8_t *data, uint32_t length)
{
    return onPort(port, [&](VispelPort *p) { return p->input(data, length); });
}
// The extra last argument is dropped, which makes this call equal to Vispel_InputData.
int32_t Vispel_InputDataEx(int32_t port, const uint8_t *data, uint32_t length, uint32_t)
{
    return Vispel_InputData(port, data, length);
}
int32_t Vispel_CloseStream(int32_t port)
{
    return onPort(port, [&](VispelPort *p) { return p->closeStream(); });
}

int32_t Vispel_SetFileRefCallBack(int32_t port, VispelFileRefCallback callback, void *user)
{
    return onPort(port, [&](VispelPort *p) { return p->setFileRefCallback(callback, user); });
}
int32_t Vispel_OpenFile(int32_t port, const char *path)
{
    // A null path fails here, before the port is asked. Checks made in these lambdas do not set
    // the port's last error, so Vispel_GetLastError may still report an earlier call.
    return onPort(port, [&](VispelPort *p) { return path && p->openFile(path); });
}
int32_t Vispel_CloseFile(int32_t port)
{
    return onPort(port, [&](VispelPort *p) { return p->closeFile(); });
}
int32_t Vispel_SetFileEndCallBack(int32_t port, VispelFileEndCallback callback, void *user)
{
    return onPort(port, [&](VispelPort *p) { return p->setFileEndCallback(callback, user); });
}

int32_t Vispel_Play(int32_t port, uintptr_t window)
{
    return onPort(port, [&](VispelPort *p) { return p->play(window); });
}
int32_t Vispel_Stop(int32_t port)
{
    return onPort(port, [](VispelPort *p) { return p->stop(); });
}
int32_t Vispel_Pause(int32_t port, int32_t pause)
{
    // Any non-zero value pauses, not just 1; zero resumes.
    return onPort(port, [&](VispelPort *p) { return p->pause(pause != 0); });
}
int32_t Vispel_Fast(int32_t port)
{
    // Fast and Slow share changeSpeed and differ only in the sign they pass, so a change to the
    // speed steps belongs in the port.
    return onPort(port, [](VispelPort *p) { return p->changeSpeed(1); });
}
int32_t Vispel_Slow(int32_t port)
{
    return onPort(port, [](VispelPort *p) { return p->changeSpeed(-1); });
}
int32_t Vispel_OneByOne(int32_t port)
{
    return onPort(port, [](VispelPort *p) { return p->stepForward(); });
}
int32_t Vispel_OneByOneBack(int32_t port)
{
    // Stepping back needs a frame index that raw streams do not carry.
    return onPort(port, [](VispelPort *p) {
        // The error is set by hand because no port method runs that could set it; the call returns
        // 0 whatever the port is doing.
        p->setLastError(VispelErrorState);
        return false;
    });
}
int32_t Vispel_RefreshPlay(int32_t port)
{
    return onPort(port, [](VispelPort *p) { return p->refresh(); });
}
int32_t Vispel_ResetSourceBuffer(int32_t port)
{
    return onPort(port, [](VispelPort *p) { return p->resetSource(); });
}
int32_t Vispel_SetPlayPos(int32_t port, float position)
{
    return onPort(port, [&](VispelPort *p) { return p->setPlayPos(position); });
}
float Vispel_GetPlayPos(int32_t port)
{
    VispelPort *p = portOf(port);
    // Zero stands for an invalid port as well as for a real position of zero. The other getters
    // that return a plain value share this, so a caller who must tell the two apart has to check
    // the port number first.
    return p ? p->playPos() : 0.f;
}
int64_t Vispel_GetFrameTime(int32_t port)
{
    VispelPort *p = portOf(port);
    return p ? p->frameTime() : 0;
}
int32_t Vispel_ResetBuffer(int32_t port, int32_t bufferType)
{
    // Types 1 and 3 both end in the same resetSource as Vispel_ResetSourceBuffer. Any other type
    // returns 0 and clears nothing.
    return onPort(port, [&](VispelPort *p) { return (bufferType == 1 || bufferType == 3) && p->resetSource(); });
}
int32_t Vispel_GetBufferValue(int32_t port, int32_t)
{
    VispelPort *p = portOf(port);
    // The buffer type argument is ignored: whichever buffer is asked for, the answer is
    // queuedBytes.
    return p ? p->queuedBytes() : 0;
}
int32_t Vispel_GetSourceBufferRemain(int32_t port)
{
    VispelPort *p = portOf(port);
    return p ? p->sourceRemain() : 0;
}
int32_t Vispel_GetLastError(int32_t port)
{
    VispelPort *p = portOf(port);
    // A number out of range has no port object to hold an error, so the fixed code VispelErrorPort
    // is returned in its place.
    return p ? p->lastError() : VispelErrorPort;
}
int32_t Vispel_SetPlayOption(int32_t port, int32_t option)
{
    return onPort(port, [&](VispelPort *p) { return p->setPlayOption(option); });
}

int32_t Vispel_SetDisplayRegion(int32_t port, int32_t region, const VispelRect *rect, uintptr_t, int32_t enable)
{
    // Region 0 is the only one accepted, here and in the two colour calls. The window argument is
    // ignored.
    return onPort(port, [&](VispelPort *p) { return region == 0 && p->setDisplayRegion(rect, enable != 0); });
}
int32_t Vispel_SetColor(int32_t port, int32_t region, int32_t brightness, int32_t contrast, int32_t saturation,
                        int32_t hue)
{
    return onPort(port, [&](VispelPort *p) {
        return region == 0 && p->setColour(VispelColour{brightness, contrast, saturation, hue});
    });
}
int32_t Vispel_GetColor(int32_t port, int32_t region, int32_t *brightness, int32_t *contrast, int32_t *saturation,
                        int32_t *hue)
{
    return onPort(port, [&](VispelPort *p) {
        // All four pointers are checked before the first write, so a failed call leaves the
        // caller's variables untouched.
        if (region != 0 || !brightness || !contrast || !saturation || !hue)
            return false;
        // The colour is read once into a local copy, so the four values come from one call to the
        // port and not from four.
        const VispelColour c = p->colour();
        *brightness = c.brightness;
        *contrast = c.contrast;
        *saturation = c.saturation;
        *hue = c.hue;
        return true;
    });
}
int32_t Vispel_GetPictureSize(int32_t port, int32_t *width, int32_t *height)
{
    return onPort(port, [&](VispelPort *p) { return p->pictureSize(width, height); });
}
int32_t Vispel_SetDecodeMode(int32_t port, int32_t mode)
{
    // Modes other than 1 and 2 are refused here, so setDecodeMode can count on getting one of the
    // two.
    return onPort(port, [&](VispelPort *p) { return (mode == 1 || mode == 2) && p->setDecodeMode(mode); });
}
int32_t Vispel_SetFluency(int32_t port, int32_t level)
{
    return onPort(port, [&](VispelPort *p) { return p->setFluency(level); });
}
int32_t Vispel_SetRenderOption(int32_t port, int32_t option, const int32_t *value)
{
    // Option 1 is the only one known. Its value is read through the pointer as a flag, so the null
    // check has to stand before the dereference.
    return onPort(port, [&](VispelPort *p) { return option == 1 && value && p->setRender(*value != 0); });
}
int32_t Vispel_SetPortOption(int32_t port, int32_t value)
{
    return onPort(port, [&](VispelPort *p) { return p->setPortOption(value); });
}

int32_t Vispel_PlaySoundShare(int32_t port)
{
    return onPort(port, [](VispelPort *p) { return p->setSound(true); });
}
int32_t Vispel_StopSoundShare(int32_t port)
{
    return onPort(port, [](VispelPort *p) { return p->setSound(false); });
}
int32_t Vispel_StopSound()
{
    // Each number in this loop is in range, so portOf cannot return null and its result is used
    // unchecked. The loop also makes the ports that were not used before.
    for (int32_t port = 0; port < kVispelMaxPorts; ++port)
        portOf(port)->setSound(false);
    return 1;
}
int32_t Vispel_SetVolume(int32_t port, uint16_t volume)
{
    return onPort(port, [&](VispelPort *p) { return p->setVolume(volume); });
}
uint16_t Vispel_GetVolume(int32_t port)
{
    VispelPort *p = portOf(port);
    return p ? p->volume() : 0;
}

int32_t Vispel_CatchPic(int32_t port, const char *path, int32_t)
{
    // Both a null and an empty path are refused before the port is called, as in
    // Vispel_StartDataRecord. The last argument is ignored in both.
    return onPort(port, [&](VispelPort *p) { return path && *path && p->catchPicture(path); });
}
int32_t Vispel_StartDataRecord(int32_t port, const char *path, int32_t)
{
    return onPort(port, [&](VispelPort *p) { return path && *path && p->startDataRecord(path); });
}
int32_t Vispel_StopDataRecord(int32_t port)
{
    return onPort(port, [](VispelPort *p) { return p->stopDataRecord(); });
}
int32_t Vispel_ConvertToAvi(const char *rawPath, const char *aviPath, int32_t, VispelConvertCallback callback,
                            void *user)
{
    // Conversion needs no port: it works from file to file on the calling thread and returns when
    // it is done, with the progress callback called from inside. The third argument is ignored.
    if (!rawPath || !aviPath)
        return 0;
    return VispelAviConverter::convert(rawPath, aviPath, callback, user) ? 1 : 0;
}

int32_t Vispel_SetDecodeCallBack(int32_t port, VispelDecodeCallback callback, void *user)
{
    return onPort(port, [&](VispelPort *p) { return p->setDecodeCallback(callback, user); });
}
int32_t Vispel_SetDrawCallBack(int32_t port, VispelDrawCallback callback, void *user)
{
    return onPort(port, [&](VispelPort *p) { return p->setDrawCallback(callback, user); });
}
int32_t Vispel_SetInfoFrameCallBack_V2(int32_t port, VispelInfoFrameCallback callback, void *user)
{
    return onPort(port, [&](VispelPort *p) { return p->setInfoCallback(callback, user); });
}

int32_t Vispel_StartAudioCapture(VispelAudioCaptureCallback callback, int32_t bitsPerSample, int32_t sampleRate,
                                 int32_t frameBytes, void *user)
{
    // Capture belongs to the one hub and not to a port, so a second start fails while one is
    // running, whoever asked for it.
    return VispelAudioHub::instance().startCapture(callback, bitsPerSample, sampleRate, frameBytes, user) ? 1 : 0;
}
int32_t Vispel_StopAudioCapture()
{
    return VispelAudioHub::instance().stopCapture() ? 1 : 0;
}

void Vispel_SetAudioOutputFactory(VispelAudioOutputFactory factory)
{
    VispelAudioHub::instance().setOutputFactory(std::move(factory));
}
void Vispel_SetAudioSourceFactory(VispelAudioSourceFactory factory)
{
    VispelAudioHub::instance().setSourceFactory(std::move(factory));
}

void Vispel_ConfigureAllocator()
{
    VispelMemoryTrim::configureAllocator();
}

bool Vispel_GetPortStats(int32_t port, VispelPortStats *stats)
{
    VispelPort *p = portOf(port);
    // Both are checked before the copy; when the call returns false, stats has not been written.
    if (!p || !stats)
        return false;
    *stats = p->stats();
    return true;
}

bool Vispel_RegisterSink(uintptr_t window, std::shared_ptr<ZabrelFrameSink> sink)
{
    // Sinks are filed under the window value and held by shared pointer, apart from the port array
    // above.
    return VispelSinkRegistry::instance().add(window, std::move(sink));
}
void Vispel_UnregisterSink(uintptr_t window)
{
    VispelSinkRegistry::instance().remove(window);
}
std::shared_ptr<ZabrelFrameSink> Vispel_FindSink(uintptr_t window)
{
    return VispelSinkRegistry::instance().find(window);
}
