#pragma once
// The logging categories of the core library. Every diagnostic line of the library's threads
// goes through one of them: debug lines are off unless switched on with QT_LOGGING_RULES (for
// example "kovalin.*.debug=true" or "kovalin.config.debug=true"); warnings are on and reach the
// host program's message handler (standard error by default). Nothing is written to standard
// output. The run's error log (CWriteLogThread) is a separate path and does not depend on these.
// docs/logging.md lists what each category covers.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcKvApi)       // "kovalin.api": the exports, the pump, the facade, shut-down steps
Q_DECLARE_LOGGING_CATEGORY(lcKvConfig)    // "kovalin.config": device configuration reads and saves, status, upgrades
Q_DECLARE_LOGGING_CATEGORY(lcKvDevices)   // "kovalin.devices": device connections, streams, PTZ, error numbers
Q_DECLARE_LOGGING_CATEGORY(lcKvLive)      // "kovalin.live": the live-view worker, opening and closing video
Q_DECLARE_LOGGING_CATEGORY(lcKvPlayback)  // "kovalin.playback": playback and download of recordings
Q_DECLARE_LOGGING_CATEGORY(lcKvSearch)    // "kovalin.search": the local-network device search
Q_DECLARE_LOGGING_CATEGORY(lcKvAlarms)    // "kovalin.alarms": alarm upload and the alarm-centre link
Q_DECLARE_LOGGING_CATEGORY(lcKvRecording) // "kovalin.recording": record plans and record disks
Q_DECLARE_LOGGING_CATEGORY(lcKvStore)     // "kovalin.store": the stores of the user's data
Q_DECLARE_LOGGING_CATEGORY(lcKvUpdate)    // "kovalin.update": HTTP answers of the update and link services
Q_DECLARE_LOGGING_CATEGORY(lcKvWorkers)   // "kovalin.workers": the worker models and their shut-down
Q_DECLARE_LOGGING_CATEGORY(lcKvPing)      // "kovalin.ping": the address probe
