#pragma once
// One search of the local network for devices, on a thread of its own so that the user
// interface stays responsive while the library waits for answers. The results do not pass
// through this object: the facade raises one signal per device found (on this thread), and the
// model manager turns them into rows of the search model. Where the search goes (the address
// and port of Search/TargetAddress and Search/TargetPort) is the library's setting.
//
// The owner's destructor waits for a running search (at most its time-out plus a margin)
// before the object goes; a thread object is never destroyed while its thread runs.

#include <QThread>

class CSearchDeviceThread : public QThread
{
    Q_OBJECT

public:
    explicit CSearchDeviceThread(QObject *parent = nullptr);
    ~CSearchDeviceThread() override;

    void setTimeout(int ms) { m_timeoutMs = ms; }
    void setIpv6(int on) { m_ipv6 = on; }
    void setIncludeAdded(bool on) { m_includeAdded = on; }
    int timeout() const { return m_timeoutMs; }

    // Starts a search unless one runs already (then the running search keeps its settings).
    // True when a new search was started.
    bool restart(int timeoutMs, bool ipv6);

signals:
    void searchStateChanged(bool running);
    void searchStarted();
    void searchEnded();

protected:
    void run() override;

private:
    int m_ipv6 = 0;
    int m_timeoutMs = 5000;
    bool m_includeAdded = false;
};
