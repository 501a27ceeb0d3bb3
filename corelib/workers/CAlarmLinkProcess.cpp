/*
 * Keeps the alarm windows in step with the alarm centre's answers. run() calls poll() in a loop on
 * the link thread; poll() reads the settings, fetches the answer and lets compare() open or close
 * one window per entry. openWindow() takes its log-in from a map keyed by cloud id or address and
 * calls logIn() only for a key that is not there yet. Lost handles queue up in onLinkNotify() and
 * applyLost() takes them out of that map. When the run flag falls, the same thread closes the
 * videos and logs the devices out before it ends.
 */
#include "CAlarmLinkProcess.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cstring>

#include "CClientCenter.h"
#include "CDeviceInfoManager.h"
#include "CIniFile.h"
#include "CRealSession.h"
#include "ISocketInterFace.h"
#include "KovalinLog.h"
#include "LiveViewRequests.h"
#include "ProgramFolder.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"
#include "zabrel_records.h"
#include "zabrel_vendor.h"

namespace {

// Channels of a device that reported no count at its log-in.
constexpr int64_t kMaxDeviceChannels = 256;

constexpr uint32_t kLoginByCloudId = 2;
constexpr size_t kLostKept = 64;

// Held through the whole delete in UnInstance(), so instance() cannot hand out the old object or
// make a second one while the first is still ending.
QMutex s_instanceLock;
CAlarmLinkProcess *s_instance = nullptr;

struct LinkSettings
{
    QString address, id, set;
    int32_t windowCount = 0;
};

LinkSettings readSettings()
{
    CIniFile ini(programFolder() + QStringLiteral("/config.ini"));
    LinkSettings s;
    s.address = ini.value(QStringLiteral("AlarmGlobal/AlarmAddress")).toString();
    s.id = ini.value(QStringLiteral("AlarmGlobal/AlarmID")).toString();
    s.set = ini.value(QStringLiteral("AlarmGlobal/AlarmSet")).toString();
    s.windowCount = ini.value(QStringLiteral("AlarmGlobal/AlarmWndNum")).toInt();
    return s;
}

ISocketInterFace *makerConnection()
{
    return ISocketInterFace::getConnection(0, Vendor_Tern);
}

// Copies a text into a record field; false when it does not fit (a cut name or password would
// log in as somebody else).
bool putField(char *field, size_t size, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Counted in UTF-8 bytes, with one left for the closing zero: a 32-byte field takes at most 31
    // bytes, and a letter outside ASCII uses two or more of them.
    if (size_t(bytes.size()) >= size)
        return false;
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    return true;
}

} // namespace

CAlarmLinkProcess *CAlarmLinkProcess::instance()
{
    QMutexLocker lock(&s_instanceLock);
    if (!s_instance)
        s_instance = new CAlarmLinkProcess;
    return s_instance;
}

CAlarmLinkProcess *CAlarmLinkProcess::existing()
{
    QMutexLocker lock(&s_instanceLock);
    return s_instance;
}

void CAlarmLinkProcess::UnInstance()
{
    QMutexLocker lock(&s_instanceLock);
    delete s_instance; // stops a running link first
    s_instance = nullptr;
}

CAlarmLinkProcess::CAlarmLinkProcess(std::unique_ptr<ITourPacer> pacer)
    : m_pacer(std::move(pacer))
{
    if (!m_pacer)
        m_pacer = makeTimedPacer();
}

CAlarmLinkProcess::~CAlarmLinkProcess()
{
    stopLink();
    std::lock_guard<std::mutex> lock(m_lifeLock);
    if (m_thread)
        m_thread->wait(); // a link that was stopped from its own event
}

// The three texts go in with one arg() call. In a chain of calls, an encoded id such as "a%20b"
// would bring its own "%20" into the text, and the next arg() would take that for a place marker.
QString CAlarmLinkProcess::requestAddress(const QString &address, const QString &id, const QString &set)
{
    // The identifiers are one path segment each, whatever they hold.
    return QStringLiteral("%1alarm/lunvikMnt/%2/%3")
        .arg(address, QString::fromLatin1(QUrl::toPercentEncoding(id)),
             QString::fromLatin1(QUrl::toPercentEncoding(set)));
}

int CAlarmLinkProcess::loginCount() const
{
    return m_loginCount.load();
}

void CAlarmLinkProcess::startLink()
{
    std::lock_guard<std::mutex> lock(m_lifeLock);
    if (m_running.load())
        return;
    if (m_thread && QThread::currentThread() == m_thread.get())
        return; // asked from an event of the link that is ending
    if (m_thread)
        m_thread->wait(); // the last run has ended
    {
        std::lock_guard<std::mutex> lost(m_lostMutex);
        m_lost.clear(); // handles of an earlier run were all logged out by its clean-up
    }
    m_http.rearm();
    // Set before the thread starts, since run() tests the flag first and would otherwise go
    // straight to its clean-up.
    m_running = true;
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->start(QThread::InheritPriority);
}

// The thread object is taken out under the lock but waited for outside it, because the link thread
// may itself ask for a start or stop from an event and needs the lock to get on. Called on the
// link thread, the object stays in m_thread for the next startLink() or the destructor to wait on.
void CAlarmLinkProcess::stopLink()
{
    std::unique_ptr<QThread> ending;
    {
        std::lock_guard<std::mutex> lock(m_lifeLock);
        m_running = false;
        m_http.cancel();
        m_pacer->wake();
        if (m_thread && QThread::currentThread() != m_thread.get())
            ending = std::move(m_thread);
    }
    if (ending)
        ending->wait();
}

void CAlarmLinkProcess::onLinkNotify(int32_t login)
{
    if (login <= 0)
        return;
    std::lock_guard<std::mutex> lock(m_lostMutex);
    // With 64 handles waiting, the oldest makes room for the new one, so the list stays bounded
    // however long a step of the link thread takes.
    if (m_lost.size() >= kLostKept)
        m_lost.erase(m_lost.begin());
    m_lost.push_back(login);
}

void CAlarmLinkProcess::run()
{
    while (m_running.load()) {
        poll();
        if (!m_pacer->stay(PollIntervalMs, m_running))
            break;
    }
    // Runs here and not in stopLink(), so that the windows and log-ins are touched by the link
    // thread alone.
    cleanUp();
    m_http.release(); // its HTTP client belongs to this thread
}

void CAlarmLinkProcess::poll()
{
    const LinkSettings settings = readSettings();
    // The count bounds the index into m_windows and into the answer's entries, so a configured 100
    // becomes 64 and -3 becomes 0.
    m_windowCount = std::clamp(settings.windowCount, 0, int32_t(MaxWindows));
    const QString address = requestAddress(settings.address, settings.id, settings.set);
    qCDebug(lcKvAlarms).noquote() << address;
    m_http.get(QUrl(address));
    compare();
    ++m_polls;
}

void CAlarmLinkProcess::announce()
{
    CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_ViewMode, 0, 0, m_windowCount.load(), 0, 0,
                                            0);
}

// Entry i speaks for window first + i: with a first window of 10, entry 2 decides on window 12.
// Type 0 leaves the window as it is, 2 closes it and any other opens it. Without a new answer
// nothing changes. Losses are applied before each entry, so a handle that dropped during the pass
// is not used for the windows that follow.
void CAlarmLinkProcess::compare()
{
    if (!m_http.takeAnswerReady())
        return;
    const int32_t first = m_firstWindow.load();
    const int count = m_windowCount.load();
    for (int i = 0; i < count && m_running.load(); ++i) {
        applyLost();
        const AlarmCentreEntry &e = m_http.entry(i);
        if (e.cType == 0)
            continue;
        if (e.cType == 2)
            closeWindow(i, first + i);
        else
            openWindow(i, first + i, e);
    }
}

// The log-in stays in m_logins for other windows and a later opening. Clearing id and address
// matters: openWindow() compares them and would otherwise take the closed window for one that
// still shows its channel.
void CAlarmLinkProcess::closeWindow(int index, int32_t window)
{
    AlarmWindow &w = m_windows[index];
    if (w.session && w.session->streamHandle())
        w.session->CloseAlarmVideo(w.login, window);
    liveViewRequests().StopPreviewByWnd(window, 0);
    // Tested before the log-in is cleared below; a window that had none closes without an
    // announcement.
    if (w.login > 0)
        announce();
    w.id.clear();
    w.address.clear();
    w.login = 0;
    w.session.reset(); // a new one is made when the window opens again
}

// Entry type 0 names the device by cloud id, any other by address; `current` refers to the
// matching field of the window, so the assignment at the end stores the key there.
void CAlarmLinkProcess::openWindow(int index, int32_t window, const AlarmCentreEntry &e)
{
    AlarmWindow &w = m_windows[index];
    const bool byId = e.nType == 0;
    const QString key = byId ? e.TernId : e.TernIp;
    QString &current = byId ? w.id : w.address;
    // Channels count from 1; the answer's number is checked before anything is computed from
    // it, here and against the device's channels once it is logged in.
    if (e.chNo < 1) {
        qCDebug(lcKvAlarms) << "alarm link: channel" << e.chNo << "of the answer refused";
        return;
    }
    // The same answer comes back at each poll, and this keeps a running video from being
    // restarted. applyLost() sets lastOpened to 0 to get past it after a loss.
    if (w.channel == e.chNo && current == key && w.lastOpened > 0)
        return; // it shows this channel already

    if (!w.session)
        w.session = std::make_unique<CRealSession>(0, e.chNo - 1, window);
    w.session->CloseAlarmVideo(w.lastOpened, window);
    announce();
    // No valid entry has channel 0, so if anything below fails, the next poll does not take this
    // window for open and tries again.
    w.channel = 0;
    w.login = 0;

    if (m_logins.find(key) == m_logins.end()) {
        int64_t channels = 0;
        const int32_t login = logIn(e, key, &channels);
        if (login > 0) {
            m_logins[key] = login;
            m_channels[key] = channels;
            m_loginCount = int(m_logins.size());
            applyLost(); // a loss reported while the log-in ran
        }
    }
    // Looked up afresh because applyLost() may just have erased the new log-in. A refused log-in
    // was not stored either, so the next answer asks the device again.
    const auto found = m_logins.find(key);
    if (found != m_logins.end())
        w.login = found->second;
    if (w.login <= 0)
        return;
    const int64_t channels = m_channels[key];
    // A device that reported 8 channels has its channel 9 refused; one that reported none is held
    // to 256.
    if (e.chNo > (channels > 0 ? channels : kMaxDeviceChannels)) {
        qCDebug(lcKvAlarms) << "alarm link: channel" << e.chNo << "is not one of the device's" << channels;
        return;
    }

    // The channel moves here from any other alarm window that shows it.
    const int32_t first = m_firstWindow.load();
    for (int j = 0; j < m_windowCount.load(); ++j) {
        AlarmWindow &other = m_windows[j];
        if (j != index && other.session && other.session->loginHandle() == w.login
            && other.session->channel() == e.chNo - 1)
            other.session->CloseAlarmVideo(w.login, first + j);
    }
    // When the tries run out, w.channel is still 0 and `current` keeps its old value, which leaves
    // the window to the next poll.
    for (int attempt = 0; attempt < OpenTries && m_running.load(); ++attempt) {
        if (w.session->OpenAlarmVideo(window, e.chNo - 1, w.login, e.sType)) {
            w.channel = e.chNo;
            current = key;
            w.lastOpened = w.login;
            return;
        }
        if (!m_pacer->stay(RetryPauseMs, m_running))
            return;
    }
}

// The connection gets the filled record and a second one, from which the channel counts are read
// afterwards. A text that does not fit its field prevents the log-in altogether.
int32_t CAlarmLinkProcess::logIn(const AlarmCentreEntry &e, const QString &key, int64_t *channels)
{
    *channels = 0;
    ISocketInterFace *connection = makerConnection();
    if (!connection || key.isEmpty())
        return 0;
    Zabrel_DeviceInfo record;
    CDeviceInfoManager::initDeviceInfo(&record);
    bool fits = putField(record.UserName, sizeof record.UserName, e.TernAcc)
                && putField(record.Password, sizeof record.Password, e.TernPwd);
    int32_t login = 0;
    Zabrel_DeviceInfo copy = record;
    if (e.nType == 0) {
        fits = fits && putField(record.CloudID, sizeof record.CloudID, key);
        record.LoginType = kLoginByCloudId;
        if (fits)
            login = connection->ConnectDeviceByInfo(record, &copy);
    } else {
        fits = fits && putField(record.Address, sizeof record.Address, key);
        bool ok = false;
        // "8000" is taken; an empty text, "80a", "0" and "70000" leave the port that
        // initDeviceInfo() set.
        const uint32_t port = e.TernPort.trimmed().toUInt(&ok, 10);
        if (ok && port > 0 && port <= 0xffff)
            record.Port = port; // else the default port
        if (fits)
            login = connection->ConnectDevice(record, &copy);
    }
    if (login > 0)
        *channels = int64_t(copy.AnalogChan) + int64_t(copy.DigitalChan);
    std::memset(record.Password, 0, sizeof record.Password);
    std::memset(copy.Password, 0, sizeof copy.Password);
    if (!fits)
        qCDebug(lcKvAlarms) << "alarm link: a device name, user or password of the answer is too long; not logged in";
    return login > 0 ? login : 0;
}

// The list is swapped out under its lock, so onLinkNotify() does not wait while devices are
// disconnected. Handles that are not in m_logins belong to others and are not disconnected here.
void CAlarmLinkProcess::applyLost()
{
    std::vector<int32_t> lost;
    {
        std::lock_guard<std::mutex> lock(m_lostMutex);
        lost.swap(m_lost);
    }
    for (int32_t handle : lost) {
        bool ours = false;
        for (auto it = m_logins.begin(); it != m_logins.end();) {
            if (it->second == handle) {
                it = m_logins.erase(it); // the next answer logs in again
                ours = true;
            } else {
                ++it;
            }
        }
        for (AlarmWindow &w : m_windows) {
            // Makes openWindow() open the video again although the device and channel are the
            // same.
            if (w.lastOpened == handle)
                w.lastOpened = 0;
        }
        if (ours) {
            if (ISocketInterFace *connection = makerConnection())
                connection->DisconnectDevice(handle);
        }
    }
    m_loginCount = int(m_logins.size());
}

// Videos close first, while their log-in handles are still valid; the devices are logged out after
// that.
void CAlarmLinkProcess::cleanUp()
{
    const int32_t first = m_firstWindow.load();
    for (int i = 0; i < MaxWindows; ++i) {
        AlarmWindow &w = m_windows[i];
        // Every stream the link runs ends, also in windows beyond a count that shrank.
        if (w.session && w.session->streamHandle())
            w.session->CloseAlarmVideo(w.session->loginHandle(), first + i);
        w.id.clear();
        w.address.clear();
        w.login = 0;
        w.lastOpened = 0;
        w.session.reset();
    }
    if (ISocketInterFace *connection = makerConnection()) {
        for (const auto &entry : m_logins)
            connection->DisconnectDevice(entry.second);
    }
    m_logins.clear();
    m_loginCount = 0;
}
