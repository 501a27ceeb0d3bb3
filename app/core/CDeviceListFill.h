#pragma once
// Hands the user's devices to the facade's receivers a slice at a time: one slice per
// event-loop turn, each at most a few milliseconds long (at least one device), so that a long
// device list never holds the GUI thread. Each device is read again from the library when its
// turn comes, so a device removed or edited meanwhile is skipped or shown as it is now. A new
// start drops what the last one had left.

#include <deque>

#include <QObject>
#include <QTimer>

class CGlobalLogic;

class CDeviceListFill : public QObject
{
    Q_OBJECT

public:
    explicit CDeviceListFill(CGlobalLogic *logic);

    void start(std::deque<long> deviceIds);
    bool running() const { return !m_ids.empty(); }
    void setSliceMs(int ms) { m_sliceMs = ms; }

signals:
    void finished();

private:
    void runSlice();

    CGlobalLogic *m_logic;
    std::deque<long> m_ids;
    QTimer m_timer;
    int m_sliceMs = 15;
};
