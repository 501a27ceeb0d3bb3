/*
 * Routes the sound of all ports into one output and cuts the microphone's bytes into frames of a
 * fixed size. The output is made by the first play after a factory is set, and a source by each
 * startCapture. Playing and capturing take separate locks, so neither waits for the other. A third
 * lock covers only the bytes left over between two pieces.
 */
#include "VispelAudioHub.h"

VispelAudioHub &VispelAudioHub::instance()
{
    static VispelAudioHub hub;
    return hub;
}

void VispelAudioHub::setOutputFactory(VispelAudioOutputFactory factory)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outputFactory = std::move(factory);
    // Dropping the old output and clearing the flag makes the next play build one from the new
    // factory.
    m_output.reset();
    m_outputMade = false;
}

void VispelAudioHub::setSourceFactory(VispelAudioSourceFactory factory)
{
    std::lock_guard<std::mutex> lock(m_captureMutex);
    m_sourceFactory = std::move(factory);
}

void VispelAudioHub::play(int32_t port, const int16_t *samples, int32_t count, int32_t sampleRate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The flag, not the pointer, decides: a factory that returned null is not asked again for each
    // block of samples.
    if (!m_outputMade) {
        m_output = m_outputFactory ? m_outputFactory() : VispelMakeDefaultAudioOutput();
        m_outputMade = true;
    }
    if (m_output)
        m_output->write(port, samples, count, sampleRate);
}

bool VispelAudioHub::startCapture(VispelAudioCaptureCallback callback, int32_t bitsPerSample, int32_t sampleRate,
                                  int32_t frameBytes, void *user)
{
    if (!callback || bitsPerSample != 16 || sampleRate <= 0 || frameBytes <= 0)
        return false;
    std::lock_guard<std::mutex> lock(m_captureMutex);
    // A held source means that capture is running; stopCapture must empty it before another start
    // can succeed.
    if (m_source)
        return false;
    std::unique_ptr<VispelAudioSource> source = m_sourceFactory ? m_sourceFactory() : VispelMakeDefaultAudioSource();
    if (!source)
        return false;
    {
        std::lock_guard<std::mutex> pending(m_pendingMutex);
        m_pending.clear();
    }
    // Pieces of any size become frames of exactly frameBytes.
    auto sink = [this, callback, frameBytes, user](const uint8_t *data, int32_t length) {
        std::vector<uint8_t> frames;
        {
            std::lock_guard<std::mutex> pending(m_pendingMutex);
            m_pending.insert(m_pending.end(), data, data + length);
            // Rounds down to whole frames. With frameBytes 640, 100 bytes pending and a piece of
            // 1300, 1280 of the 1400 bytes go out in two callbacks and 120 wait for the next
            // piece.
            const size_t whole = m_pending.size() / size_t(frameBytes) * size_t(frameBytes);
            frames.assign(m_pending.begin(), m_pending.begin() + long(whole));
            m_pending.erase(m_pending.begin(), m_pending.begin() + long(whole));
        }
        // The callbacks run on a copy after the pending lock is released.
        for (size_t at = 0; at < frames.size(); at += size_t(frameBytes))
            callback(frames.data() + at, frameBytes, user);
    };
    if (!source->start(bitsPerSample, sampleRate, sink))
        return false;
    m_source = std::move(source);
    return true;
}

bool VispelAudioHub::stopCapture()
{
    std::unique_ptr<VispelAudioSource> source;
    {
        std::lock_guard<std::mutex> lock(m_captureMutex);
        // Taken out under the lock but stopped outside it, so stop does not run with
        // m_captureMutex held.
        source = std::move(m_source);
    }
    if (!source)
        return false;
    source->stop();
    return true;
}
