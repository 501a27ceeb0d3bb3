/*
 * Holds the state behind a single shared instance, split into a playing half and a capturing half,
 * each with its own mutex.
 */
#pragma once
// The player's one audio output and one microphone capture, made through the seams of
// VispelAudio.h.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Vispel.h"
#include "VispelAudio.h"

class VispelAudioHub
{
public:
    static VispelAudioHub &instance();

    void setOutputFactory(VispelAudioOutputFactory factory);
    void setSourceFactory(VispelAudioSourceFactory factory);

    void play(int32_t port, const int16_t *samples, int32_t count, int32_t sampleRate);

    bool startCapture(VispelAudioCaptureCallback callback, int32_t bitsPerSample, int32_t sampleRate,
                      int32_t frameBytes, void *user);
    bool stopCapture();

private:
    // Guards the output, its factory and m_outputMade; the source factory goes with
    // m_captureMutex.
    std::mutex m_mutex;
    VispelAudioOutputFactory m_outputFactory;
    VispelAudioSourceFactory m_sourceFactory;
    std::unique_ptr<VispelAudioOutput> m_output;
    // Stays true even when making the output gave null.
    bool m_outputMade = false;

    std::mutex m_captureMutex;
    std::unique_ptr<VispelAudioSource> m_source;
    std::mutex m_pendingMutex;
    // Holds less than one frame between pieces, and is emptied when a capture starts.
    std::vector<uint8_t> m_pending;
};
