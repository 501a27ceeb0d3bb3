#pragma once
// The usual frame sink of a video cell: it keeps the newest frame, and with a depth of two or
// three also the ones before it until they were taken (docs/frame-sink.md).

#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <mutex>

#include "zabrel_fisheyeview.h"
#include "zabrel_framesink.h"

class ZabrelLatestFrameSink : public ZabrelFrameSink
{
public:
    static constexpr int kMaxDepth = 3;

    // depth: how many frames wait to be taken. One keeps the newest only; more keep the ones
    // before it as well, so that a frame that comes before the one before it was taken is still
    // taken in its turn. A frame that finds the sink full pushes the oldest waiting one out.
    explicit ZabrelLatestFrameSink(ZabrelSinkFormat format = {}, int depth = 1)
        : m_format(format)
        , m_depth(depth < 1           ? 1
                  : depth > kMaxDepth ? kMaxDepth
                                      : depth)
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
            if (m_count == m_depth) {
                m_waiting[m_first] = ZabrelVideoFrame();
                m_first = (m_first + 1) % m_depth;
                --m_count;
                m_dropped.fetch_add(1);
            }
            m_waiting[(m_first + m_count) % m_depth] = frame;
            ++m_count;
            m_latest = std::move(frame);
            m_waitingCount.store(m_count);
            m_delivered.fetch_add(1);
            ready = m_ready;
        }
        if (ready)
            ready();
    }

    // Takes the oldest waiting frame; false when none waits.
    bool takeFrame(ZabrelVideoFrame *out)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_count == 0)
            return false;
        *out = std::move(m_waiting[m_first]);
        m_waiting[m_first] = ZabrelVideoFrame();
        m_first = (m_first + 1) % m_depth;
        --m_count;
        m_waitingCount.store(m_count);
        return true;
    }
    // How many frames wait to be taken; reads no lock, so any thread may ask it often.
    int waiting() const { return m_waitingCount.load(); }
    // Drops every frame, taken or not: a window that stops keeps no picture.
    void clearFrame()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (ZabrelVideoFrame &f : m_waiting)
            f = ZabrelVideoFrame();
        m_latest = ZabrelVideoFrame();
        m_first = m_count = 0;
        m_waitingCount.store(0);
    }
    // The newest frame, taken or not.
    ZabrelVideoFrame latestFrame() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_latest;
    }

    // The fish-eye controls of the cell (see ZabrelFrameSink::fishEyeView); named no more once
    // the view's object is destroyed.
    void setFishEyeView(ZabrelFishEyeView *view)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fishEyeObject = view ? view->fishEyeObject() : nullptr;
        m_fishEye = view;
    }
    ZabrelFishEyeView *fishEyeView() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fishEyeObject ? m_fishEye : nullptr;
    }

    uint64_t delivered() const { return m_delivered.load(); }
    uint64_t dropped() const { return m_dropped.load(); }

private:
    mutable std::mutex m_mutex;
    ZabrelSinkFormat m_format;
    const int m_depth;
    ZabrelVideoFrame m_waiting[kMaxDepth]; // a ring of m_count frames from m_first
    int m_first = 0;
    int m_count = 0;
    std::atomic<int> m_waitingCount{0};
    ZabrelVideoFrame m_latest;
    std::function<void()> m_ready;
    QPointer<QObject> m_fishEyeObject;
    ZabrelFishEyeView *m_fishEye = nullptr;
    std::atomic<uint64_t> m_delivered{0};
    std::atomic<uint64_t> m_dropped{0};
};
