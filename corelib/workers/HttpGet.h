#pragma once
// The alarm-centre link's HTTP client: fetches the alarm-centre's answer for the alarm windows
// and reads it into a table of 64 entries, one per alarm window. Answers are parsed as JSON,
// never evaluated.
//
// get() runs a local event loop on the calling thread (the link thread) until the answer has
// come, the time-out has passed or cancel() was called from another thread.

#include <QByteArray>
#include <QEventLoop>
#include <QString>
#include <QUrl>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

class QNetworkAccessManager;

// What the alarm centre asks of one alarm window.
struct AlarmCentreEntry
{
    int32_t scNo = 0;
    int32_t cType = 0; // 0 leave the window, 1 show the channel, 2 close the window's alarm video
    int32_t nType = 0; // 0 the device is named by its cloud id, otherwise by its address
    int32_t sType = 0; // stream type
    int32_t chNo = 0;  // channel, from 1
    QString TernId;
    QString TernIp;
    QString TernPort;
    QString TernAcc;
    QString TernPwd;
};

class HttpGet
{
public:
    HttpGet();
    ~HttpGet();
    HttpGet(const HttpGet &) = delete;
    HttpGet &operator=(const HttpGet &) = delete;

    static constexpr int EntryCount = 64;
    static constexpr int DefaultTimeoutMs = 10000;

    // Fetches the address and reads a successful answer into the table. False when the request
    // failed (the error goes to the debug output; the table is left as it was) or was cancelled.
    bool get(const QUrl &url);
    // Ends a running get() at once, and the next one too unless rearm() comes first.
    void cancel();
    void rearm();
    void setTimeout(int ms) { m_timeoutMs = ms; }
    // Drops the HTTP client, which belongs to the thread of the last get(); called on that
    // thread when it ends.
    void release();

    // Reads an answer body: a JSON array fills one entry per element that has a scNo, in order,
    // and sets the answer-ready flag; anything else stores nothing and returns false.
    bool readAnswer(const QByteArray &body);
    // The body for the debug output, with every TernPwd value masked.
    static QByteArray maskedForLog(const QByteArray &body);

    // The answer-ready flag, cleared by taking it.
    bool takeAnswerReady();
    const AlarmCentreEntry &entry(int index) const { return m_entries[size_t(index)]; }

private:
    std::array<AlarmCentreEntry, EntryCount> m_entries;
    bool m_answerReady = false;
    int m_timeoutMs = DefaultTimeoutMs;
    std::unique_ptr<QNetworkAccessManager> m_network; // made by get() on its thread

    std::mutex m_loopMutex; // guards the two below
    QEventLoop *m_loop = nullptr;
    bool m_cancelled = false;
};
