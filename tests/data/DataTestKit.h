#pragma once
// What the data tests share: an event recorder on the library's callback and helpers that start
// the library on a clean program folder and log a user in.

#include <condition_variable>
#include <mutex>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTest>

#include "ProgramFolder.h"
#include "zabrel_client.h"

struct RecordedEvent
{
    int32_t eventClass, code, value1, value2, value3;
    QByteArray text; // the data as a text, for events that carry one
};

class EventRecorder
{
public:
    static void callback(int32_t eventClass, int32_t code, int32_t v1, int32_t v2, int32_t v3, intptr_t data, int32_t,
                         int32_t, void *user)
    {
        auto *self = static_cast<EventRecorder *>(user);
        RecordedEvent e{eventClass, code, v1, v2, v3, {}};
        if (eventClass == ClientEvent_MessageText && data)
            e.text = QByteArray(reinterpret_cast<const char *>(data));
        std::lock_guard<std::mutex> lock(self->m_lock);
        self->m_events.push_back(e);
        self->m_changed.notify_all();
    }

    int count(int32_t eventClass, int32_t code) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        int n = 0;
        for (const RecordedEvent &e : m_events)
            n += (e.eventClass == eventClass && e.code == code) ? 1 : 0;
        return n;
    }

    std::vector<RecordedEvent> events() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_events;
    }

    // Waits (bounded) until at least `n` events (class, code) have arrived.
    bool waitFor(int32_t eventClass, int32_t code, int n, int ms = 20000)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            int seen = 0;
            for (const RecordedEvent &e : m_events)
                seen += (e.eventClass == eventClass && e.code == code) ? 1 : 0;
            return seen >= n;
        });
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_events.clear();
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<RecordedEvent> m_events;
};

// Stops the library and removes everything it kept below the program folder.
inline void wipeLibrary()
{
    Zabrel_Client_UnInit();
    QDir(programFolder() + QStringLiteral("/data")).removeRecursively();
}

inline void startLibrary(EventRecorder &events)
{
    Zabrel_Client_Init(0, &EventRecorder::callback, &events, 0);
}

// Logs a local user in and waits for the end of its loader pass; the log-in result.
inline int32_t loginAndWait(EventRecorder &events, const char *name, const char *password)
{
    const int before = events.count(ClientEvent_Media, MediaEvent_UserDataLoaded);
    const int32_t result = Zabrel_Client_UserLogin(name, password, 0, nullptr);
    if (result == 1 && !events.waitFor(3, 21, before + 1))
        return -999;
    return result;
}

inline QString userFolder(const char *name)
{
    return programFolder() + QStringLiteral("/data/users/") + QString::fromUtf8(name);
}

// Rows of a data table with the columns "password" and "taken": passwords as a caller may give
// them (a pasted spreadsheet cell, control and Latin-1 bytes, broken UTF-8, one byte too long),
// and whether the stores can read them back. Call after adding the columns.
inline void addPasswordRows()
{
    QTest::newRow("a tab (a pasted spreadsheet cell)") << QByteArray("pass\tword") << false;
    QTest::newRow("a line feed") << QByteArray("password\n") << false;
    QTest::newRow("DEL") << QByteArray("pass\x7fword") << false;
    QTest::newRow("a Latin-1 byte") << QByteArray("caf\xe9") << false;
    QTest::newRow("broken UTF-8") << QByteArray("caf\xc3") << false;
    QTest::newRow("64 bytes") << QByteArray(64, 'w') << false;
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << true;
    QTest::newRow("blanks and signs") << QByteArray(" p@ss w0rd! ") << true;
}
