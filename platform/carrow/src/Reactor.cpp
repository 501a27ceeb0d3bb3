#include "Reactor.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace carrow {

Reactor::Reactor(int tickMs)
    : m_tickMs(tickMs > 0 ? tickMs : 20)
{
    m_epoll = epoll_create1(EPOLL_CLOEXEC);
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_epoll >= 0 && m_wake >= 0) {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.fd = m_wake;
        epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &ev);
    }
}

Reactor::~Reactor()
{
    stop();
    if (m_wake >= 0)
        ::close(m_wake);
    if (m_epoll >= 0)
        ::close(m_epoll);
}

void Reactor::start()
{
    m_stop = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = false;
    }
    m_thread = std::thread([this] { loop(); });
}

void Reactor::run()
{
    m_stop = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = false;
    }
    loop();
}

void Reactor::wakeLoop()
{
    if (m_wake >= 0) {
        uint64_t one = 1;
        ssize_t r = ::write(m_wake, &one, sizeof one);
        (void)r;
    }
}

void Reactor::stop()
{
    m_stop = true;
    wakeLoop();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

bool Reactor::add(int fd, uint32_t events, Handler handler)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handlers[fd] = std::make_shared<Handler>(std::move(handler));
    }
    epoll_event ev{};
    ev.events = events;
    ev.data.fd = fd;
    if (epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &ev) != 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handlers.erase(fd);
        return false;
    }
    return true;
}

void Reactor::modify(int fd, uint32_t events)
{
    epoll_event ev{};
    ev.events = events;
    ev.data.fd = fd;
    epoll_ctl(m_epoll, EPOLL_CTL_MOD, fd, &ev);
}

void Reactor::remove(int fd)
{
    epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers.erase(fd);
}

void Reactor::post(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_posted.push_back(std::move(work));
    }
    wakeLoop();
}

void Reactor::runSync(const std::function<void()> &work)
{
    if (inLoopThread()) {
        work();
        return;
    }
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    bool accepted = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_ended) {
            m_posted.push_back([&] {
                work();
                std::lock_guard<std::mutex> lock(m);
                done = true;
                cv.notify_all();
            });
            accepted = true;
        }
    }
    if (!accepted) {
        work(); // no loop runs: not started yet, or it has run its last work and ends now
        return;
    }
    wakeLoop();
    // The work refers to this frame, so the call returns only once it has run. It always runs:
    // the loop takes posted work until none is left before it ends, stopped or not.
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return done; });
}

size_t Reactor::pendingWork()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_posted.size();
}

void Reactor::setTick(std::function<void()> tick)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tick = std::move(tick);
}

Reactor::TimerId Reactor::addTimer(int64_t dueMs, std::function<void()> work)
{
    bool earliest;
    TimerId id;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        id = ++m_nextTimer;
        earliest = m_timers.empty() || dueMs < m_timers.begin()->first.first;
        // Most timers are keep-alives of one period, each due after every one armed before it:
        // hinted at the end, such an insert takes no walk down the tree (which thousands of
        // links make a walk through cold nodes); any other time falls back to the usual search.
        m_timers.emplace_hint(m_timers.end(), std::make_pair(dueMs, id), std::move(work));
        m_timerDue.emplace(id, dueMs);
    }
    // The loop computes its wait before it sleeps: a new earliest timer must shorten it.
    if (earliest && !inLoopThread())
        wakeLoop();
    return id;
}

void Reactor::cancelTimer(TimerId id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_timerDue.find(id);
    if (it == m_timerDue.end())
        return;
    m_timers.erase(std::make_pair(it->second, id));
    m_timerDue.erase(it);
}

size_t Reactor::armedTimers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timers.size();
}

void Reactor::runDueTimers()
{
    const int64_t now = nowMs();
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_timers.empty() || m_timers.begin()->first.first > now)
                return;
            auto first = m_timers.begin();
            work = std::move(first->second);
            m_timerDue.erase(first->first.second);
            m_timers.erase(first);
        }
        // A timer armed by this work for a later time than now waits for the next pass.
        work();
    }
}

int Reactor::waitMs()
{
    int64_t wait = kMaxWaitMs;
    const int64_t now = nowMs();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_timers.empty())
        wait = std::min(wait, m_timers.begin()->first.first - now);
    if (m_tick)
        wait = std::min(wait, m_lastTick + m_tickMs - now);
    return int(std::max<int64_t>(0, wait));
}

int64_t Reactor::nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Reactor::drainPosted()
{
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        work.swap(m_posted);
    }
    for (auto &w : work)
        w();
}

void Reactor::loop()
{
    m_loopThread = std::this_thread::get_id();
    epoll_event events[64];
    while (!m_stop) {
        int n = epoll_wait(m_epoll, events, 64, waitMs());
        for (int i = 0; i < n; ++i) {
            int fd = events[i].data.fd;
            if (fd == m_wake) {
                uint64_t v;
                ssize_t r = ::read(m_wake, &v, sizeof v);
                (void)r;
                continue;
            }
            std::shared_ptr<Handler> h;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                auto it = m_handlers.find(fd);
                if (it != m_handlers.end())
                    h = it->second;
            }
            if (h)
                (*h)(events[i].events);
        }
        drainPosted();
        runDueTimers();
        int64_t now = nowMs();
        if (now - m_lastTick >= m_tickMs) {
            m_lastTick = now;
            std::function<void()> tick;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                tick = m_tick;
            }
            if (tick)
                tick();
        }
    }
    // Work posted meanwhile runs too, until none is left; a synchronous call that comes after
    // this runs in its caller.
    for (;;) {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_posted.empty()) {
                m_ended = true;
                break;
            }
            work.swap(m_posted);
        }
        for (auto &w : work)
            w();
    }
    m_loopThread = std::thread::id();
}

bool setNonBlocking(int fd)
{
    int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

ssize_t sendSome(int fd, const uint8_t *data, size_t length)
{
    size_t done = 0;
    while (done < length) {
        ssize_t r = ::send(fd, data + done, length - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (r > 0) {
            done += static_cast<size_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        return -1;
    }
    return static_cast<ssize_t>(done);
}

void raiseDescriptorLimit()
{
    // One descriptor per logged-in device: a thousand devices pass the usual soft limit.
    rlimit lim{};
    if (getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur < 65536 && lim.rlim_cur < lim.rlim_max) {
        lim.rlim_cur = std::min<rlim_t>(lim.rlim_max, 65536);
        setrlimit(RLIMIT_NOFILE, &lim);
    }
}

} // namespace carrow
