#pragma once
// The main program's alarm recording. While `AlarmGlobal/AlarmRecord` is on, the start of an
// input alarm (type 1) or a motion alarm (type 2) starts a local alarm recording of its
// channel through the library, from now minus `AlarmGlobal/PreRecordTime` seconds to now plus
// 15 seconds, and the sixteenth one-second tick after that start stops it. While a recording of
// a channel runs, further alarms of that channel change nothing; ends of alarms change nothing.
// While it lives with the switch on, the library keeps the pre-record time of video of every
// live channel, so that a recording's file begins that long before the alarm.
// A GUI-thread object; its tick timer runs only while a recording does.

#include <QBasicTimer>
#include <QObject>
#include <QVector>

#include "Clock.h"
#include "IAlarmRecorder.h"
#include "zabrel_records.h"

class CAlarmRecordHandle : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTicks = 16;        // ticks from the start to the stop
    static constexpr int kAfterSeconds = 15; // the end the start asks for, after now

    explicit CAlarmRecordHandle(IAlarmRecorder &recorder = IAlarmRecorder::instance(), QObject *parent = nullptr);
    ~CAlarmRecordHandle() override;

    // The clock whose wall seconds start and end the recordings (the system clock unless a
    // test sets one; it outlives the handle).
    void setClock(const Clock &clock) { m_clock = &clock; }
    // Whether the handle's own one-second timer drives the ticks (tests tick by hand).
    void setTimerEnabled(bool on);

    bool isRecording(long device, int channel) const;
    int recordingCount() const { return int(m_running.size()); }

public slots:
    void onAlarmInfo(Zabrel_LogInfo record);
    // One second has passed.
    void onTick();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    struct Running
    {
        long device;
        int channel;
        int type;
        int ticks;
    };
    void updateTimer();

    IAlarmRecorder &m_recorder;
    const Clock *m_clock;
    QVector<Running> m_running;
    QBasicTimer m_timer;
    bool m_timerEnabled = true;
};
