// The main program with a test driver inside: the same entry and start-up as Lunvik; the driver
// (started when the application object is made) logs in and plays the scenario that
// KV_DAYRUN_SCENARIO names.

#include <QCoreApplication>

#include <csignal>

#include "DayRunDriver.h"
#include "core/CAppStartup.h"

namespace {
void startDriver()
{
    DayRunDriver::start(qEnvironmentVariable("KV_DAYRUN_SCENARIO"));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)

int main(int argc, char *argv[])
{
    // A run started again by another program (the restore program) may outlive the pipe that
    // its first run's output went to: it writes its outcome into files and ignores that pipe.
    if (qEnvironmentVariableIsSet("KV_DAYRUN_RESULT"))
        std::signal(SIGPIPE, SIG_IGN);
    return CAppStartup::run(argc, argv);
}
