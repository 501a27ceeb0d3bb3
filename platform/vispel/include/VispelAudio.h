#pragma once
// Seams between the player and the machine's audio devices, so that machines without audio
// devices (and tests) run every path.

#include <cstdint>
#include <functional>
#include <memory>

// Plays 16-bit mono PCM. write() is called on a decode thread and must not block for long.
class VispelAudioOutput
{
public:
    virtual ~VispelAudioOutput() = default;
    virtual void write(int32_t port, const int16_t *samples, int32_t count, int32_t sampleRate) = 0;
};

// Delivers microphone PCM in whatever pieces the device gives.
class VispelAudioSource
{
public:
    using Sink = std::function<void(const uint8_t *data, int32_t length)>;
    virtual ~VispelAudioSource() = default;
    virtual bool start(int32_t bitsPerSample, int32_t sampleRate, Sink sink) = 0;
    virtual void stop() = 0;
};

using VispelAudioOutputFactory = std::function<std::unique_ptr<VispelAudioOutput>()>;
using VispelAudioSourceFactory = std::function<std::unique_ptr<VispelAudioSource>()>;

// Replaces the factories (null restores the defaults: Qt audio where a device exists, else a
// silent output and no microphone). The output is made on first use and kept.
void Vispel_SetAudioOutputFactory(VispelAudioOutputFactory factory);
void Vispel_SetAudioSourceFactory(VispelAudioSourceFactory factory);

// Defaults.
std::unique_ptr<VispelAudioOutput> VispelMakeDefaultAudioOutput();
std::unique_ptr<VispelAudioSource> VispelMakeDefaultAudioSource();
