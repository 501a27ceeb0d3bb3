#pragma once
// The buffers of the asynchronous channel-name and digital-channel-state requests. The library
// keeps a request's buffer and fills it on its own thread before it raises the answer, so the
// buffer must live until then; this class owns every buffer in flight, hands it to the answer
// slot and frees it there. One request per device and kind is in flight at a time: a device
// that never answers (its protocol has no such answer, or it dropped the request) keeps one
// buffer, which a later request frees once it is older than the library's longest time-out.
// The owner may go while the library still runs (the model manager is made anew when the
// language changes): what is in flight then is no longer read, but kept, since the library may
// still fill it, until it is as old as that time-out. GUI thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <QElapsedTimer>

class CAnswerBuffers
{
public:
    enum Kind { ChannelNames = 0, DecoderStatus = 1 };
    static constexpr int kChannelNamesBytes = 4096;   // 64 names of 64 bytes
    static constexpr int kDecoderStatusBytes = 13696; // 64 states of 214 bytes
    static constexpr qint64 kStaleMs = 120000;

    CAnswerBuffers() = default;
    ~CAnswerBuffers();
    CAnswerBuffers(const CAnswerBuffers &) = delete;
    CAnswerBuffers &operator=(const CAnswerBuffers &) = delete;

    // A zero-filled buffer for a new request, or null while one of the same device and kind is
    // still in flight and younger than kStaleMs.
    char *take(long device, Kind kind);
    // True while the buffer is in flight: handed out and not yet released.
    bool owns(const char *buffer) const;
    // The answer arrived: true when the buffer was ours (it is freed when release returns).
    bool release(char *buffer);
    int inFlight() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        long device;
        Kind kind;
        std::unique_ptr<char[]> bytes;
        QElapsedTimer age;
    };
    // The buffers of owners gone while still in flight, process-wide.
    static std::vector<Entry> &orphans();
    static void dropStaleOrphans();

    std::vector<Entry> m_entries;
};
