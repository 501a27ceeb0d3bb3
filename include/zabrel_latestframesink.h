#pragma once
// The usual frame sink of a video cell: it keeps the newest frame only.

#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <mutex>

#include "zabrel_framesink.h"

class ZabrelLatestFrameSink : public ZabrelFrameSink
{
public:
    explicit ZabrelLatestFrameSink(ZabrelSinkFormat format = {})
        : m_format(format)
    {
    }

    ZabrelSinkFormat sinkFormat() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_format;
    }
    void setSinkFormat(ZabrelSinkFormat format)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_format = format;
    }

    // Called on the player's thread after each new frame (for example to schedule a repaint).
    void setFrameReadyHandler(std::function<void()> handler)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ready = std::move(handler);
    }

    void presentFrame(ZabrelVideoFrame frame) override
    {
        std::function<void()> ready;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_pending)
                m_dropped.fetch_add(1);
            m_frame = std::move(frame);
            m_pending = true;
            m_delivered.fetch_add(1);
            ready = m_ready;
        }
        if (ready)
            ready();
    }

    // Takes the pending frame; false when none arrived since the last take.
    bool takeFrame(ZabrelVideoFrame *out)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pending)
            return false;
        m_pending = false;
        *out = m_frame;
        return true;
    }
    // Drops the newest frame, taken or not: a window that stops keeps no picture.
    void clearFrame()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frame = ZabrelVideoFrame();
        m_pending = false;
    }
    // The newest frame, taken or not.
    ZabrelVideoFrame latestFrame() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frame;
    }

    // The object with the fish-eye signals of the cell (see ZabrelFrameSink::fishEyeWidget).
    void setFishEyeWidget(QObject *widget)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fishEye = widget;
    }
    QObject *fishEyeWidget() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fishEye.data();
    }

    uint64_t delivered() const { return m_delivered.load(); }
    uint64_t dropped() const { return m_dropped.load(); }

private:
    mutable std::mutex m_mutex;
    ZabrelSinkFormat m_format;
    ZabrelVideoFrame m_frame;
    bool m_pending = false;
    std::function<void()> m_ready;
    QPointer<QObject> m_fishEye;
    std::atomic<uint64_t> m_delivered{0};
    std::atomic<uint64_t> m_dropped{0};
};
