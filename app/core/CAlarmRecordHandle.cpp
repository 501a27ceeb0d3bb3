/*
 * Turns alarm events into timed recordings. onAlarmInfo filters an event, adds an entry to
 * m_running and starts the recorder; onTick ages the entries and stops those that are due.
 * m_running is the one record of what is active, and updateTimer has to follow each change to it
 * so that the timer runs only when needed.
 */
#include "CAlarmRecordHandle.h"

#include <QTimerEvent>

#include "AlarmState.h"
#include "CMainIni.h"

CAlarmRecordHandle::CAlarmRecordHandle(IAlarmRecorder &recorder, QObject *parent)
    : QObject(parent)
    , m_recorder(recorder)
    , m_clock(&Clock::system())
{
    // With alarm recording on, the live channels keep the pre-record time of video, which a
    // recording then begins with.
    m_recorder.keepPreRecord(CMainIni::getAlarmRecord() ? qMax(0, CMainIni::getPreRecordTime()) : 0);
}

CAlarmRecordHandle::~CAlarmRecordHandle()
{
    // Recordings still running end with the program's alarm handling.
    for (const Running &r : std::as_const(m_running))
        m_recorder.stop(r.device, r.channel, r.type);
    m_recorder.keepPreRecord(0);
}

void CAlarmRecordHandle::setTimerEnabled(bool on)
{
    m_timerEnabled = on;
    updateTimer();
}

bool CAlarmRecordHandle::isRecording(long device, int channel) const
{
    for (const Running &r : m_running)
        if (r.device == device && r.channel == channel)
            return true;
    return false;
}

void CAlarmRecordHandle::onAlarmInfo(Zabrel_LogInfo record)
{
    const int type = int(record.SubLogType);
    if ((type != 1 && type != 2) || !AlarmState::begins(record) || !CMainIni::getAlarmRecord())
        return;
    const long device = long(record.DeviceID);
    const int channel = int(record.ChannelID);
    if (isRecording(device, channel))
        return;
    const int64_t now = m_clock->wallSeconds();
    // The entry is listed before the recorder is called, so isRecording already answers true
    // during the start.
    m_running.append({device, channel, type, 0});
    m_recorder.start(device, channel, type, now - qMax(0, CMainIni::getPreRecordTime()), now + kAfterSeconds);
    updateTimer();
}

void CAlarmRecordHandle::onTick()
{
    // The index moves on only when an entry stays; after a removal the next entry has slid into
    // the same place.
    for (int i = 0; i < m_running.size();) {
        Running &r = m_running[i];
        if (++r.ticks < kTicks) {
            ++i;
            continue;
        }
        // Copied because removeAt ends the life of what r refers to, and stop still needs the
        // values.
        const Running done = r;
        m_running.removeAt(i);
        m_recorder.stop(done.device, done.channel, done.type);
    }
    updateTimer();
}

void CAlarmRecordHandle::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer.timerId())
        onTick();
    else
        QObject::timerEvent(event);
}

void CAlarmRecordHandle::updateTimer()
{
    const bool run = m_timerEnabled && !m_running.isEmpty();
    // A running timer is left alone, since a restart would delay the ticks of older recordings. A
    // recording that joins between two ticks therefore gets its first tick early and stops after
    // roughly 15 to 16 seconds.
    if (run && !m_timer.isActive())
        m_timer.start(1000, this);
    else if (!run)
        m_timer.stop();
}
