#pragma once
// Runs an OnvifPeer on a thread of its own, so that a test may block in client calls. The peer
// is made, started, served and freed on that thread; start() learns the outcome under a lock of
// its own, not through a call queued in Qt's event queue.

#include <condition_variable>
#include <memory>
#include <mutex>

#include "OnvifPeer.h"

class QThread;

class OnvifPeerRunner
{
public:
    OnvifPeerRunner() = default;
    ~OnvifPeerRunner();
    OnvifPeerRunner(const OnvifPeerRunner &) = delete;
    OnvifPeerRunner &operator=(const OnvifPeerRunner &) = delete;

    bool start(const OnvifPeer::Options &options = OnvifPeer::Options());
    // Ends the peer: afterwards its ports refuse connections.
    void stop();
    OnvifPeer *peer() const { return m_peer; }

private:
    void serve(const OnvifPeer::Options &options);

    std::unique_ptr<QThread> m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    enum class State { Starting, Serving, Failed } m_state = State::Starting;
    OnvifPeer *m_peer = nullptr; // set on the peer's thread under m_mutex, before Serving
};

// The RTSP source of the tests (rtsp-source.py on Debian's GStreamer RTSP server). start()
// fails with a reason when GStreamer or its RTSP server is not installed.
class QProcess;
class RtspSource
{
public:
    RtspSource() = default;
    ~RtspSource();
    bool start(QString *reason);
    QString uri() const; // rtsp://127.0.0.1:<port>/live

private:
    QProcess *m_process = nullptr;
    int m_port = 0;
};

// A camera whose stream address is a running RtspSource.
class RtspCamera
{
public:
    // Empty when both run; else why the RTSP source could not start (tests skip on it). A peer
    // that cannot listen leaves peer() null.
    QString start(OnvifPeer::Options options = OnvifPeer::Options());
    OnvifPeer *peer() const { return m_runner.peer(); }

private:
    RtspSource m_source;
    OnvifPeerRunner m_runner;
};
