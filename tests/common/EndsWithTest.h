#pragma once
// Helper processes of a test (the emulator, nginx, the RTSP source) end with the test: the
// child asks the kernel for SIGKILL when its parent dies, so a test that crashes or is killed
// by CTest's time-out leaves nothing running. The signal comes when the thread that started
// the child ends, so helpers are started from the test's own thread.

#include <QProcess>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

inline void endWithTest(QProcess &process)
{
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) // the test died before the request took hold
            _exit(1);
    });
}
