#pragma once
// A signal spy for signals emitted on another thread (the library's threads emit most of the
// facade's signals): the spy lives on the test's thread and the signal reaches it queued, so
// its list of calls only ever grows on the thread that reads it. A QSignalSpy on such a signal
// appends on the emitting thread while the test iterates. Reads like a QSignalSpy: a list of
// calls, each a list of the arguments.

#include <QList>
#include <QObject>
#include <QVariant>

class QueuedSignalSpy : public QObject, public QList<QList<QVariant>>
{
public:
    template <class Sender, class Signal> QueuedSignalSpy(const Sender *sender, Signal signal)
    {
        connect(
            sender, signal, this,
            [this](auto... arguments) { append(QList<QVariant>{QVariant::fromValue(arguments)...}); },
            Qt::QueuedConnection);
    }
};
