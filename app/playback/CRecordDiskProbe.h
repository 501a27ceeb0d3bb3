#pragma once
// Finds the record disks off the GUI thread. Listing the volumes, probing whether this user may
// write on them and reading their space all touch file systems, and a dead network mount makes
// any of them hang; the probe runs on a thread of its own and hands its answer to the GUI thread
// as a queued signal, or says that no answer came in time. A probe that never ends is left to
// itself: its answer, should it come, is dropped, as is the answer of a probe that a newer one
// replaced.

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QTimer>

#include "playback/ThessorDiskEntry.h"

class CRecordDiskProbe : public QObject
{
    Q_OBJECT

public:
    using Work = std::function<QList<ThessorDiskEntry>()>;

    explicit CRecordDiskProbe(QObject *parent = nullptr);
    ~CRecordDiskProbe() override;

    // Runs work on its own thread; finished or timedOut follows on the GUI thread.
    void start(Work work, int timeoutMs = 5000);
    bool running() const { return m_running; }

signals:
    void finished(const QList<ThessorDiskEntry> &entries);
    void timedOut();

private:
    struct Mailbox;
    std::shared_ptr<Mailbox> m_mailbox;
    quint64 m_generation = 0;
    bool m_running = false;
    QTimer m_timeout;
};
