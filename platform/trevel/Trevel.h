#pragma once
// Stream-file reader: an incremental parser of the private frame format. Bytes go in as they
// arrive (any split), whole frames come out, each described by a TrevelFrameInfo record.

#include <cstddef>
#include <cstdint>

// Frame record handed out by Trevel_GetFrame. Valid until the next call on the same handle.
struct TrevelFrameInfo
{
    const uint8_t *frame;    // the frame: private header followed by its payload
    uint32_t length;         // bytes of the frame, header included
    uint32_t usable;         // nonzero for a complete, well-formed frame
    uint32_t frameType;      // 1 video, 2 audio, 3 other (info packets, skipped bytes)
    uint32_t videoFrameType; // 0 key frame, 1 other video frame
    uint32_t codec;          // video: 2 H.264, 5 H.265
    uint32_t width;          // key frames: pixels
    uint32_t height;         // key frames: pixels
    uint32_t frameRate;      // key frames: frames per second
    uint32_t timeWord;       // key frames: packed local time of the frame
    uint32_t headerLength;   // bytes of the private header
    uint32_t payloadLength;  // bytes after the header
    uint32_t reserved[6];
    uint32_t bitsPerSample;    // audio: bits per sample of the decoded audio
    uint32_t samplesPerSecond; // audio: sample rate
    uint32_t sequence;         // counts the frames handed out by this parser
};
static_assert(sizeof(void *) == 8, "pointer-sized frame field expected to be 8 bytes");
static_assert(offsetof(TrevelFrameInfo, length) == 8, "frame record layout");
static_assert(offsetof(TrevelFrameInfo, usable) == 12, "frame record layout");
static_assert(offsetof(TrevelFrameInfo, frameType) == 16, "frame record layout");
static_assert(offsetof(TrevelFrameInfo, videoFrameType) == 20, "frame record layout");
static_assert(offsetof(TrevelFrameInfo, codec) == 24, "frame record layout");
static_assert(offsetof(TrevelFrameInfo, bitsPerSample) == 76, "frame record layout");
static_assert(offsetof(TrevelFrameInfo, samplesPerSecond) == 80, "frame record layout");

enum TrevelFrameType : uint32_t { TrevelVideo = 1, TrevelAudio = 2, TrevelOther = 3 };
enum TrevelCodec : uint32_t { TrevelH264 = 2, TrevelH265 = 5 };

using TrevelHandle = void *;

// Makes a parser. The first argument is not read; bufferSize bounds one frame and the bytes
// held while a frame is incomplete. Returns null when bufferSize is 0.
TrevelHandle Trevel_Create(int32_t unused, uint32_t bufferSize);
void Trevel_Destroy(TrevelHandle handle);
// Appends stream bytes. Returns 1, or 0 when the parser would have to hold more than twice its
// buffer size (the bytes are then refused).
int32_t Trevel_InputData(TrevelHandle handle, const uint8_t *data, uint32_t length);
// The next frame, or null when no complete frame is buffered.
const TrevelFrameInfo *Trevel_GetFrame(TrevelHandle handle);
