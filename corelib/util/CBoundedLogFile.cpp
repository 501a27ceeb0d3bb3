#include "CBoundedLogFile.h"

#include <QFile>
#include <QFileInfo>

#include "ClockSlot.h"
#include "OwnerOnly.h"

namespace {
ClockSlot g_clock;

bool appendToFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!openOwnerOnlyForAppend(file))
        return false;
    const bool ok = file.write(bytes) == bytes.size();
    file.close();
    return ok;
}

// The length of a leading time stamp "yyyy-MM-dd hh:mm:ss[.z...] " (0 without one). Plain code,
// no static pattern object: logs held in statics flush their counts at exit, after such an
// object may already have been destroyed.
int stampLength(const QByteArray &message)
{
    static const char shape[] = "dddd-dd-dd dd:dd:dd";
    const int fixed = int(sizeof shape) - 1;
    if (message.size() < fixed + 1)
        return 0;
    auto digit = [&](int i) { return message[i] >= '0' && message[i] <= '9'; };
    for (int i = 0; i < fixed; ++i) {
        if (shape[i] == 'd' ? !digit(i) : message[i] != shape[i])
            return 0;
    }
    int at = fixed;
    if (message[at] == '.') {
        const int first = ++at;
        while (at < message.size() && digit(at))
            ++at;
        if (at == first)
            return 0;
    }
    return at < message.size() && message[at] == ' ' ? at + 1 : 0;
}

// What two messages are compared by: the text after a leading time stamp, without line ends.
QByteArray keyOf(const QByteArray &message)
{
    QByteArray key = message.mid(stampLength(message));
    while (key.endsWith('\n') || key.endsWith('\r'))
        key.chop(1);
    return key;
}
} // namespace

CBoundedLogFile::CBoundedLogFile(const QString &path, Limits limits, Writer writer)
    : m_path(path)
    , m_limits(limits)
    , m_writer(writer ? std::move(writer) : Writer(appendToFile))
{
}

CBoundedLogFile::~CBoundedLogFile()
{
    flush();
}

void CBoundedLogFile::setClock(const Clock *clock)
{
    g_clock.set(clock);
}

qint64 CBoundedLogFile::now()
{
    return g_clock.get().steadyMs();
}

void CBoundedLogFile::append(const QByteArray &message)
{
    const qint64 at = now();
    const QByteArray key = keyOf(message);
    auto found = m_index.find(key);
    if (found != m_index.end()) {
        auto entry = found.value();
        if (at - entry->writtenAt < m_limits.repeatWindowMs) {
            ++entry->leftOut;
            return;
        }
        writeCount(*entry);
        m_seen.erase(entry);
        m_index.erase(found);
    }
    while (!m_seen.empty() && int(m_seen.size()) >= qMax(1, m_limits.rememberedMessages)) {
        writeCount(m_seen.front());
        m_index.remove(keyOf(m_seen.front().message));
        m_seen.pop_front();
    }
    write(message);
    m_seen.push_back({message, at, 0});
    m_index.insert(key, std::prev(m_seen.end()));
}

void CBoundedLogFile::flush()
{
    for (Seen &seen : m_seen) {
        writeCount(seen);
        seen.leftOut = 0;
    }
}

void CBoundedLogFile::writeCount(const Seen &seen)
{
    if (seen.leftOut <= 0)
        return;
    QByteArray line = QByteArray::number(seen.leftOut) + " more of: " + keyOf(seen.message);
    // The count stands on a line of its own, as the message it counts would.
    if (seen.message.endsWith('\n'))
        line += "\r\n";
    write(line);
}

void CBoundedLogFile::write(const QByteArray &bytes)
{
    if (m_path.isEmpty())
        return;
    if (QFileInfo(m_path).size() + bytes.size() > m_limits.maxBytes && QFileInfo::exists(m_path))
        rotate();
    m_writer(m_path, bytes);
}

void CBoundedLogFile::rotate()
{
    const int kept = qMax(0, m_limits.keptFiles);
    if (kept == 0) {
        QFile::remove(m_path);
        return;
    }
    QFile::remove(oldFile(m_path, kept));
    for (int n = kept - 1; n >= 1; --n)
        QFile::rename(oldFile(m_path, n), oldFile(m_path, n + 1));
    QFile::rename(m_path, oldFile(m_path, 1));
}
