#include "playback/CRecordDiskProbe.h"

#include <mutex>
#include <thread>

// The probe thread's way back: it posts to the probe under the mutex, and the probe's
// destructor clears the target under the same mutex, so nothing is posted to a probe that goes.
struct CRecordDiskProbe::Mailbox
{
    std::mutex mutex;
    CRecordDiskProbe *target = nullptr;
};

CRecordDiskProbe::CRecordDiskProbe(QObject *parent)
    : QObject(parent)
    , m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->target = this;
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (!m_running)
            return;
        m_running = false;
        ++m_generation; // a late answer no longer counts
        emit timedOut();
    });
}

CRecordDiskProbe::~CRecordDiskProbe()
{
    std::lock_guard<std::mutex> lock(m_mailbox->mutex);
    m_mailbox->target = nullptr;
}

void CRecordDiskProbe::start(Work work, int timeoutMs)
{
    const quint64 generation = ++m_generation;
    m_running = true;
    m_timeout.start(timeoutMs);
    std::thread([mailbox = m_mailbox, work = std::move(work), generation] {
        const QList<ThessorDiskEntry> entries = work();
        std::lock_guard<std::mutex> lock(mailbox->mutex);
        if (CRecordDiskProbe *probe = mailbox->target) {
            QMetaObject::invokeMethod(
                probe,
                [probe, entries, generation] {
                    if (generation != probe->m_generation || !probe->m_running)
                        return;
                    probe->m_running = false;
                    probe->m_timeout.stop();
                    emit probe->finished(entries);
                },
                Qt::QueuedConnection);
        }
    }).detach();
}
