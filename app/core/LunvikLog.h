#pragma once
// The logging categories of the main program. Every diagnostic line of the program goes through
// one of them, as the library's do (corelib/util/KovalinLog.h): debug lines are off unless
// switched on with QT_LOGGING_RULES (for example "lunvik.*.debug=true" or
// "lunvik.config.debug=true"); warnings are on and go to standard error. docs/logging.md lists
// what each category covers.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLvCore)     // "lunvik.core": start-up, shut-down, the facade's events and calls
Q_DECLARE_LOGGING_CATEGORY(lcLvDevices)  // "lunvik.devices": the device models, tree and manager pages
Q_DECLARE_LOGGING_CATEGORY(lcLvConfig)   // "lunvik.config": the device configuration pages
Q_DECLARE_LOGGING_CATEGORY(lcLvLive)     // "lunvik.live": the live-view page and its windows
Q_DECLARE_LOGGING_CATEGORY(lcLvPlayback) // "lunvik.playback": playback, record lists and record plans
Q_DECLARE_LOGGING_CATEGORY(lcLvAlarm)    // "lunvik.alarm": alarm pages and the electronic map
Q_DECLARE_LOGGING_CATEGORY(lcLvSettings) // "lunvik.settings": client settings, logs and backup
