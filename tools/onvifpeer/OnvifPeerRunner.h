#pragma once
// Runs an OnvifPeer on a thread of its own, so that a test may block in client calls.

#include <QThread>

#include "OnvifPeer.h"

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
    QThread m_thread;
    OnvifPeer *m_peer = nullptr;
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
