// Default audio devices: Qt Multimedia where the machine has a device, silence otherwise.

#include "VispelAudio.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QMetaObject>
#include <QThread>

namespace {

QAudioFormat monoFormat(int sampleRate)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Discards samples, so callers always get a usable output object even without a device.
class SilentOutput : public VispelAudioOutput
{
public:
    void write(int32_t, const int16_t *, int32_t, int32_t) override {}
};

// QAudioSink lives on a thread of its own; writes are queued to it.
class QtAudioOutput : public VispelAudioOutput
{
public:
    explicit QtAudioOutput(const QAudioDevice &device)
        : m_device(device)
    {
        m_thread.start();
        // Functors invoked on m_context run on the thread it belongs to, which keeps the sink's
        // creation, writes and deletion on m_thread.
        m_context.moveToThread(&m_thread);
    }
    ~QtAudioOutput() override
    {
        // The sink has to be deleted on its own thread while the event loop still runs. Writes
        // queued earlier are handled first, and blocking ensures that none of this object's state
        // is in use when the thread quits.
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                delete m_sink;
                m_sink = nullptr;
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    void write(int32_t, const int16_t *samples, int32_t count, int32_t sampleRate) override
    {
        // Copies the samples, two bytes each, because the queued functor runs after the caller may
        // have reused its buffer.
        QByteArray pcm(reinterpret_cast<const char *>(samples), count * 2);
        QMetaObject::invokeMethod(&m_context, [this, pcm, sampleRate] {
            // The first write creates the sink, and a change of rate, say 8000 to 16000, replaces
            // it, since a sink's format is fixed when it is built.
            if (!m_sink || m_rate != sampleRate) {
                delete m_sink;
                m_sink = new QAudioSink(m_device, monoFormat(sampleRate));
                m_rate = sampleRate;
                m_io = m_sink->start();
            }
            if (m_io)
                m_io->write(pcm);
        });
    }

private:
    QAudioDevice m_device;
    QThread m_thread;
    QObject m_context;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_io = nullptr;
    int m_rate = 0;
};

class QtAudioSource : public VispelAudioSource
{
public:
    explicit QtAudioSource(const QAudioDevice &device)
        : m_device(device)
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
    }
    ~QtAudioSource() override
    {
        // Must come before quit(): stop() blocks until m_thread's event loop handles it, and would
        // wait forever once that loop had ended.
        stop();
        m_thread.quit();
        m_thread.wait();
    }
    bool start(int32_t, int32_t sampleRate, Sink sink) override
    {
        bool ok = false;
        // Blocking makes the captures by reference valid and lets ok carry the device's result
        // back to the caller.
        QMetaObject::invokeMethod(
            &m_context,
            [&] {
                m_source = new QAudioSource(m_device, monoFormat(sampleRate));
                QIODevice *io = m_source->start();
                ok = io != nullptr;
                if (io) {
                    // This handler outlives start(), so it copies io and sink. With m_context as
                    // receiver, sink is called on m_thread, and its data pointer is valid only
                    // during that call.
                    QObject::connect(io, &QIODevice::readyRead, &m_context, [io, sink] {
                        const QByteArray data = io->readAll();
                        if (!data.isEmpty())
                            sink(reinterpret_cast<const uint8_t *>(data.constData()), int32_t(data.size()));
                    });
                }
            },
            Qt::BlockingQueuedConnection);
        return ok;
    }
    void stop() override
    {
        // Runs on the same thread as the data handler, so no delivery is in progress when this
        // returns. Repeated calls are harmless, but a call from inside the sink callback would
        // deadlock.
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                delete m_source;
                m_source = nullptr;
            },
            Qt::BlockingQueuedConnection);
    }

private:
    QAudioDevice m_device;
    QThread m_thread;
    QObject m_context;
    QAudioSource *m_source = nullptr;
};

} // namespace

std::unique_ptr<VispelAudioOutput> VispelMakeDefaultAudioOutput()
{
    if (QCoreApplication::instance()) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!device.isNull())
            return std::make_unique<QtAudioOutput>(device);
    }
    return std::make_unique<SilentOutput>();
}

std::unique_ptr<VispelAudioSource> VispelMakeDefaultAudioSource()
{
    if (QCoreApplication::instance()) {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (!device.isNull())
            return std::make_unique<QtAudioSource>(device);
    }
    // Unlike the output, there is no silent substitute, so callers must check for null.
    return nullptr;
}
