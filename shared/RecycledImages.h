#pragma once
// RGB32 output pictures recycled by the thread that makes them: a fresh large image costs page
// faults for every picture. A picture is handed out (to the window that shows it, on another
// thread) and its buffer comes back once the last QImage that shares it is gone, wherever that
// happens: the image's cleanup function marks the buffer free with a release, and the next
// take() acquires it, so the maker writes only after the last reader's reads. A buffer still
// shown outlives the pool. Header only: its user links Qt Gui, the shared code does not.

#include <QImage>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class RecycledImages
{
public:
    explicit RecycledImages(size_t kept = 4)
        : m_kept(kept)
    {
    }

    // A picture of that size that nobody holds any more, else a new one; null for an empty size.
    // The caller holds the only reference: it writes through scanLine() or bits() without a copy.
    QImage take(int width, int height)
    {
        if (width <= 0 || height <= 0)
            return {};
        for (const std::shared_ptr<Buffer> &buffer : m_buffers)
            if (buffer->width == width && buffer->height == height && !buffer->shown.load(std::memory_order_acquire))
                return handOut(buffer);
        auto fresh = std::make_shared<Buffer>(width, height);
        if (m_buffers.size() >= m_kept)
            m_buffers.erase(m_buffers.begin());
        m_buffers.push_back(fresh);
        return handOut(fresh);
    }

    void clear()
    {
        m_buffers.clear();
        m_buffers.shrink_to_fit();
    }

private:
    struct Buffer
    {
        Buffer(int w, int h)
            : width(w)
            , height(h)
            , pixels(size_t(w) * size_t(h))
        {
        }
        const int width;
        const int height;
        std::vector<uint32_t> pixels;
        std::atomic<bool> shown{false};
    };

    static QImage handOut(const std::shared_ptr<Buffer> &buffer)
    {
        buffer->shown.store(true, std::memory_order_relaxed);
        return QImage(reinterpret_cast<uchar *>(buffer->pixels.data()), buffer->width, buffer->height,
                      qsizetype(buffer->width) * 4, QImage::Format_RGB32, &cameBack,
                      new std::shared_ptr<Buffer>(buffer));
    }

    // The last QImage of a handed-out buffer is gone (on any thread).
    static void cameBack(void *held)
    {
        auto *buffer = static_cast<std::shared_ptr<Buffer> *>(held);
        (*buffer)->shown.store(false, std::memory_order_release);
        delete buffer;
    }

    size_t m_kept;
    std::vector<std::shared_ptr<Buffer>> m_buffers;
};
