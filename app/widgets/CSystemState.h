#pragma once
// Three lines refreshed once a second: the processor load of the program's process, that of the
// whole machine and the process's resident memory. Loads of 90 % and more and 1,024 MB and more
// are marked (the "alarm" property, red in the style sheet).

#include <QWidget>

#include "CProcStat.h"

class QLabel;

class CSystemState : public QWidget
{
    Q_OBJECT

public:
    explicit CSystemState(QWidget *parent = nullptr, const QString &procRoot = QStringLiteral("/proc"),
                          const QString &appName = QString());

    // One reading at nowMs (a monotonic millisecond clock); the timer calls it every second.
    void refresh(qint64 nowMs);
    QLabel *processLabel() const { return m_process; }
    QLabel *machineLabel() const { return m_machine; }
    QLabel *memoryLabel() const { return m_memory; }

    // The text and mark of a load value; false when the value is not shown.
    static void setValue(QLabel *label, const QString &text, bool alarm);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void readProcess(qint64 nowMs);
    void readMachine();
    void readMemory();

    CProcStat m_proc;
    QString m_appName;
    QLabel *m_process;
    QLabel *m_machine;
    QLabel *m_memory;
    int m_timerId;
    qint64 m_lastTick;
    qint64 m_lastProcessMs = 0;
    int m_processors = 1;
    CProcStat::MachineTimes m_lastMachine;
};
