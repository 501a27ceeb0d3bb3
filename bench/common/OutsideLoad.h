#pragma once
// Other work on the benchmark's CPUs: busy programs of normal priority, forked on the caller's
// CPUs (they inherit its affinity), spinning until stopped. The children touch nothing of the
// parent's, so forking a process with threads is safe here.

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

class OutsideLoad
{
public:
    void start(int count)
    {
        for (int i = 0; i < count; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                volatile unsigned long spin = 0;
                for (;;)
                    spin = spin + 1;
            }
            if (pid > 0)
                m_pids.push_back(pid);
        }
    }
    void stop()
    {
        for (pid_t pid : m_pids)
            kill(pid, SIGKILL);
        for (pid_t pid : m_pids)
            waitpid(pid, nullptr, 0);
        m_pids.clear();
    }
    ~OutsideLoad() { stop(); }

private:
    std::vector<pid_t> m_pids;
};

} // namespace bench
