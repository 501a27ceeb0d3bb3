/*
 * A one-second timer drives refresh, which reads the process, the machine and the memory in turn
 * through m_proc and writes each result to its label. Both loads are differences between two
 * readings, so the last tick, process time and machine times are kept between calls. The
 * constructor takes the first clock and machine readings as the base for the first refresh.
 */
#include "CSystemState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QTimerEvent>

namespace {
qint64 monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}
} // namespace

CSystemState::CSystemState(QWidget *parent, const QString &procRoot, const QString &appName)
    : QWidget(parent)
    , m_proc(procRoot)
    , m_appName(appName.isEmpty() ? QCoreApplication::applicationName() : appName)
{
    // 210 pixels wide, or as wide as the language's longest caption and a value need.
    const QString captions[3] = {m_appName + QLatin1Char(' ') + tr("CPU State: "), tr("ALL CPU State: "),
                                 tr("Memory State: ")};
    int widest = 0;
    for (const QString &caption : captions)
        widest = qMax(widest, fontMetrics().horizontalAdvance(caption));
    // With a widest caption of 150 and a value of 60 the panel is 22 + 150 + 60 = 232 wide; with a
    // caption of 100 the sum is 182 and 210 holds.
    setFixedSize(qMax(210, 2 * 11 + widest + fontMetrics().horizontalAdvance(QStringLiteral("99999MB"))), 65);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    // Three lines of 18 in the panel's 65, none laid over the next.
    grid->setContentsMargins(11, 5, 11, 6);
    auto label = [this](const QString &text) {
        auto *l = new QLabel(text, this);
        l->setFixedHeight(18);
        return l;
    };
    for (int row = 0; row < 3; ++row)
        grid->addWidget(label(captions[row]), row, 0);
    m_process = label(QString());
    m_machine = label(QString());
    m_memory = label(QString());
    grid->addWidget(m_process, 0, 1);
    grid->addWidget(m_machine, 1, 1);
    grid->addWidget(m_memory, 2, 1);
    m_lastTick = monotonicMs();
    m_proc.machineTimes(&m_lastMachine);
    m_timerId = startTimer(1000);
}

void CSystemState::setValue(QLabel *label, const QString &text, bool alarm)
{
    label->setText(text);
    // A style sheet rule on a property takes effect only when the widget is polished again, so
    // this is done when the mark changes and not at every tick. A property not yet set reads as
    // false.
    if (label->property("alarm").toBool() != alarm) {
        label->setProperty("alarm", alarm);
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

void CSystemState::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timerId)
        refresh(monotonicMs());
}

void CSystemState::refresh(qint64 nowMs)
{
    readProcess(nowMs);
    readMachine();
    readMemory();
}

void CSystemState::readProcess(qint64 nowMs)
{
    m_processors = qMax(1, m_proc.processorCount());
    const int pid = m_proc.findProcess(m_appName);
    const qint64 elapsed = nowMs - m_lastTick;
    m_lastTick = nowMs;
    const qint64 time = m_proc.processTimeMs(pid);
    // Guards the division below; the label keeps its last text.
    if (time < 0 || elapsed <= 0)
        return;
    // 1,800 ms of processor time within 1,000 ms is 180; shared among 4 processors it shows as 45
    // %.
    qint64 load = (time - m_lastProcessMs) * 100 / elapsed;
    m_lastProcessMs = time;
    load /= m_processors;
    if (load > 100)
        load = 0;
    // The time falls when another process with less time is found; its time is already stored as
    // the next base.
    if (load < 0)
        return;
    setValue(m_process, QStringLiteral("   %1%").arg(load), load >= 90);
}

void CSystemState::readMachine()
{
    CProcStat::MachineTimes now;
    if (!m_proc.machineTimes(&now))
        return;
    const qint64 idle = qint64(now.idle - m_lastMachine.idle);
    const qint64 kernel = qint64(now.kernel - m_lastMachine.kernel);
    const qint64 user = qint64(now.user - m_lastMachine.user);
    m_lastMachine = now;
    if (kernel + user == 0)
        return;
    // The kernel time includes the idle time: kernel 300, user 100 and idle 200 give 200 * 100 /
    // 400 = 50 %.
    const qint64 load = (kernel + user - idle) * 100 / (kernel + user);
    if (load > 100 || load < 0)
        return;
    setValue(m_machine, QStringLiteral("   %1%").arg(load), load >= 90);
}

void CSystemState::readMemory()
{
    const qint64 bytes = m_proc.residentBytes(m_proc.findProcess(m_appName));
    // Unlike the loads, which keep their last text, an unreadable memory figure clears the line
    // and its mark.
    if (bytes < 0) {
        setValue(m_memory, QString(), false);
        return;
    }
    const qint64 mb = bytes / (1024 * 1024);
    setValue(m_memory, QStringLiteral("   %1%2").arg(mb).arg(tr("MB")), mb >= 1024);
}
