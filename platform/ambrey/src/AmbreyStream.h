#pragma once
// One live stream: reads an RTSP address with libavformat (RTP over TCP) on its own thread
// and hands each H.264 access unit, behind its private frame header, to the data callback.
// A lost or refused stream is opened again until the stream is stopped.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "Ambrey.h"

namespace ambrey {

class AmbreyStream
{
public:
    AmbreyStream(int32_t handle, std::string url, AmbreyRealDataCallBack callback, void *user);
    ~AmbreyStream(); // stops and joins
    AmbreyStream(const AmbreyStream &) = delete;
    AmbreyStream &operator=(const AmbreyStream &) = delete;

    void start();
    void stop();

    // Milliseconds that one open or read may stall before the stream is opened again.
    static constexpr int kStallMs = 10000;
    static constexpr int kRetryMs = 2000;

private:
    void run();
    void readOnce();
    static int interrupted(void *self);

    const int32_t m_handle;
    const std::string m_url;
    const AmbreyRealDataCallBack m_callback;
    void *const m_user;

    std::atomic<bool> m_stop{false};
    std::atomic<int64_t> m_deadlineNs{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
};

} // namespace ambrey
