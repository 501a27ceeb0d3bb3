#pragma once
// Player library: decodes streams and files in the private frame format (H.264, H.265, G.711
// A-law audio) on numbered ports and hands the pictures to the frame sink of the port's window.
// Unless noted a call returns nonzero on success. Callbacks run on the port's decode thread.

#include <cstdint>
#include <functional>
#include <memory>

constexpr int32_t kVispelMaxPorts = 512;

struct VispelRect
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// Decoded picture: the Y, U and V planes and their strides, size, time of the frame
// (milliseconds since 1970, 0 when unknown) and the picture type (3: YUV 4:2:0).
using VispelDecodeCallback = void (*)(int32_t port, const uint8_t *const planes[3], const int32_t strides[3],
                                      int32_t width, int32_t height, int64_t timeMs, int32_t type, void *user);
// After each picture, before it is shown: deviceContext is a QPainter on the picture (or on its
// overlay for YUV sinks).
using VispelDrawCallback = void (*)(int32_t port, void *deviceContext, void *user);
// Info packets of the stream: (port, a value, info type, info bytes, info length, user).
using VispelInfoFrameCallback = void (*)(int32_t port, int32_t value, int32_t infoType, const void *info,
                                         int32_t infoLength, void *user);
using VispelFileEndCallback = void (*)(int32_t port, void *user);
using VispelFileRefCallback = void (*)(int32_t port, void *user);
using VispelConvertCallback = void (*)(int32_t permille, void *user);
// Microphone frames of 16-bit PCM.
using VispelAudioCaptureCallback = void (*)(const uint8_t *pcm, int32_t length, void *user);

// Stream ports.
int32_t Vispel_OpenStream(int32_t port, const uint8_t *header, uint32_t headerLength, uint32_t bufferBytes);
int32_t Vispel_SetStreamOpenMode(int32_t port, int32_t mode); // 0 real time, 1 paced like a file
int32_t Vispel_InputData(int32_t port, const uint8_t *data, uint32_t length);
int32_t Vispel_InputDataEx(int32_t port, const uint8_t *data, uint32_t length, uint32_t flags);
int32_t Vispel_CloseStream(int32_t port);
// Bare H.264 (Annex B) of the other vendors' devices, in pieces of any size, into an open stream
// port; the reset forgets a partial access unit (call it when the stream ends).
int32_t Vispel_InputBareData(int32_t port, const uint8_t *data, uint32_t length);
int32_t Vispel_ResetBareData(int32_t port);

// File ports: raw private-frame files and AVI files written by this system, local files only.
int32_t Vispel_SetFileRefCallBack(int32_t port, VispelFileRefCallback callback, void *user);
int32_t Vispel_OpenFile(int32_t port, const char *path);
int32_t Vispel_CloseFile(int32_t port);
int32_t Vispel_SetFileEndCallBack(int32_t port, VispelFileEndCallback callback, void *user);

// Play controls.
int32_t Vispel_Play(int32_t port, uintptr_t window);
int32_t Vispel_Stop(int32_t port);
int32_t Vispel_Pause(int32_t port, int32_t pause);
int32_t Vispel_Fast(int32_t port);
int32_t Vispel_Slow(int32_t port);
int32_t Vispel_OneByOne(int32_t port);
int32_t Vispel_OneByOneBack(int32_t port);
int32_t Vispel_RefreshPlay(int32_t port);
int32_t Vispel_ResetSourceBuffer(int32_t port);
int32_t Vispel_SetPlayPos(int32_t port, float position);
float Vispel_GetPlayPos(int32_t port);
int64_t Vispel_GetFrameTime(int32_t port); // seconds since 1970 of the frame shown, 0 unknown
int32_t Vispel_ResetBuffer(int32_t port, int32_t bufferType);
int32_t Vispel_GetBufferValue(int32_t port, int32_t bufferType);
int32_t Vispel_GetSourceBufferRemain(int32_t port);
int32_t Vispel_GetLastError(int32_t port);
int32_t Vispel_SetPlayOption(int32_t port, int32_t option);

// Picture.
int32_t Vispel_SetDisplayRegion(int32_t port, int32_t region, const VispelRect *rect, uintptr_t window, int32_t enable);
int32_t Vispel_SetColor(int32_t port, int32_t region, int32_t brightness, int32_t contrast, int32_t saturation,
                        int32_t hue);
int32_t Vispel_GetColor(int32_t port, int32_t region, int32_t *brightness, int32_t *contrast, int32_t *saturation,
                        int32_t *hue);
int32_t Vispel_GetPictureSize(int32_t port, int32_t *width, int32_t *height);
int32_t Vispel_SetDecodeMode(int32_t port, int32_t mode);
// 1 (most fluent) to 7 (most real time): how late a real-time picture may be and still be shown.
int32_t Vispel_SetFluency(int32_t port, int32_t level);
int32_t Vispel_SetRenderOption(int32_t port, int32_t option, const int32_t *value);
int32_t Vispel_SetPortOption(int32_t port, int32_t value);

// Sound.
int32_t Vispel_PlaySoundShare(int32_t port);
int32_t Vispel_StopSoundShare(int32_t port);
int32_t Vispel_StopSound();
int32_t Vispel_SetVolume(int32_t port, uint16_t volume);
uint16_t Vispel_GetVolume(int32_t port);

// Files out.
int32_t Vispel_CatchPic(int32_t port, const char *path, int32_t format); // BMP, 24 bits
int32_t Vispel_StartDataRecord(int32_t port, const char *path, int32_t type);
int32_t Vispel_StopDataRecord(int32_t port);
int32_t Vispel_ConvertToAvi(const char *rawPath, const char *aviPath, int32_t mode, VispelConvertCallback callback,
                            void *user);

// Callbacks.
int32_t Vispel_SetDecodeCallBack(int32_t port, VispelDecodeCallback callback, void *user);
int32_t Vispel_SetDrawCallBack(int32_t port, VispelDrawCallback callback, void *user);
int32_t Vispel_SetInfoFrameCallBack_V2(int32_t port, VispelInfoFrameCallback callback, void *user);

// Microphone.
int32_t Vispel_StartAudioCapture(VispelAudioCaptureCallback callback, int32_t bitsPerSample, int32_t sampleRate,
                                 int32_t frameBytes, void *user);
int32_t Vispel_StopAudioCapture();

// Error numbers of Vispel_GetLastError.
enum VispelError : int32_t {
    VispelOk = 0,
    VispelErrorPort = 1,  // port out of range
    VispelErrorState = 2, // call not valid in the port's state
    VispelErrorParam = 3,
    VispelErrorFile = 4, // cannot open or read the file, or not one of our formats
    VispelErrorDecoder = 5,
    VispelErrorBuffer = 6, // source buffer full
    VispelErrorNoPicture = 7,
};

// Frame sinks by window handle (the core library's sink registry is this one).
class ZabrelFrameSink;
bool Vispel_RegisterSink(uintptr_t window, std::shared_ptr<ZabrelFrameSink> sink);
void Vispel_UnregisterSink(uintptr_t window);
std::shared_ptr<ZabrelFrameSink> Vispel_FindSink(uintptr_t window);

// Counters of a port, for diagnostics and benchmarks.
struct VispelPortStats
{
    uint64_t framesIn = 0;    // whole frames parsed
    uint64_t decoded = 0;     // pictures decoded
    uint64_t presented = 0;   // pictures handed to a sink
    uint64_t droppedLate = 0; // frames skipped before decoding because the port fell behind its input
    uint64_t unusable = 0;    // runs of bytes that formed no frame
    int32_t fluency = 4;      // the port's fluency level (1-7)
    bool render = true;       // whether pictures reach the window's sink
};
bool Vispel_GetPortStats(int32_t port, VispelPortStats *stats);

// Sets up malloc for the decode threads, so that the memory of closed ports goes back to the
// system: every thread an arena of its own, fixed mmap and trim thresholds. Call it once before
// the process starts the threads that use the player (the settings hold for arenas made after
// them); later calls do nothing.
void Vispel_ConfigureAllocator();
