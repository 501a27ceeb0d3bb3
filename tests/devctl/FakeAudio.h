#pragma once
// A microphone the test speaks into and a speaker that keeps what it was given, installed as
// the player's audio devices.

#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <memory>

#include "VispelAudio.h"

struct FakeAudio
{
    static FakeAudio &instance()
    {
        static FakeAudio audio;
        return audio;
    }

    // Hands the bytes to the running capture, like a device delivering one piece; false when
    // no capture runs. A stop waits for a delivery in progress, as the real source does.
    bool speak(const QByteArray &pcm)
    {
        QMutexLocker lock(&m);
        if (!sink)
            return false;
        sink(reinterpret_cast<const uint8_t *>(pcm.constData()), int32_t(pcm.size()));
        return true;
    }
    bool micRunning()
    {
        QMutexLocker lock(&m);
        return bool(sink);
    }
    QVector<int16_t> heard(int32_t port)
    {
        QMutexLocker lock(&speakerMutex);
        return port == heardPort ? played : QVector<int16_t>();
    }
    void clearHeard()
    {
        QMutexLocker lock(&speakerMutex);
        played.clear();
    }

    void install()
    {
        Vispel_SetAudioSourceFactory([this] { return std::make_unique<Mic>(this); });
        Vispel_SetAudioOutputFactory([this] { return std::make_unique<Speaker>(this); });
    }

    class Mic : public VispelAudioSource
    {
    public:
        explicit Mic(FakeAudio *audio)
            : a(audio)
        {
        }
        ~Mic() override { stop(); }
        bool start(int32_t bits, int32_t rate, Sink s) override
        {
            QMutexLocker lock(&a->m);
            a->bits = bits;
            a->rate = rate;
            a->sink = std::move(s);
            return true;
        }
        void stop() override
        {
            QMutexLocker lock(&a->m);
            a->sink = nullptr;
        }
        FakeAudio *a;
    };

    class Speaker : public VispelAudioOutput
    {
    public:
        explicit Speaker(FakeAudio *audio)
            : a(audio)
        {
        }
        void write(int32_t port, const int16_t *samples, int32_t count, int32_t sampleRate) override
        {
            QMutexLocker lock(&a->speakerMutex);
            a->heardPort = port;
            a->heardRate = sampleRate;
            for (int32_t i = 0; i < count; ++i)
                a->played.append(samples[i]);
        }
        FakeAudio *a;
    };

    QMutex m;            // the microphone
    QMutex speakerMutex; // the speaker, written on the player's decode thread
    VispelAudioSource::Sink sink;
    int32_t bits = 0, rate = 0;
    int32_t heardPort = -1, heardRate = 0;
    QVector<int16_t> played;
};
