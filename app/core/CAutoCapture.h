#pragma once
// Automatic capture: while it is on, every open live window is snapshot into the capture
// folder at a fixed interval, as "<capture folder>/<device>_<channel + 1>/<yyyyMMddhhmmsszzz>.bmp".
// A GUI-thread timer object; the snapshots themselves are made by the library.

#include <QDateTime>
#include <QObject>
#include <QString>

class CAutoCapture : public QObject
{
    Q_OBJECT

public:
    static CAutoCapture *Instance();
    static void UnInstance();

    // The snapshot path of a device channel at a time; the device name is reduced to one
    // safe folder name and the result stays inside the capture folder (empty otherwise).
    static QString capturePath(const QString &captureFolder, const QString &deviceName, int channel,
                               const QDateTime &time);

    bool isRunning() const { return m_timerId >= 0; }
    int intervalMs() const { return m_intervalMs; }

public slots:
    // Stops a running timer; when enable, starts one of seconds x 1000 ms (at least 1 s).
    void onAutoCapture(bool enable, int seconds);
    // One round of snapshots (what a timer tick does).
    void captureAll();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    CAutoCapture() = default;
    ~CAutoCapture() override;

    int m_timerId = -1;
    int m_intervalMs = 0;
};
