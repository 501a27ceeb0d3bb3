#include "KovalinLog.h"

// Debug lines are off by default; info and above are on.
Q_LOGGING_CATEGORY(lcKvApi, "kovalin.api", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKvConfig, "kovalin.config", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKvDevices, "kovalin.devices", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKvLive, "kovalin.live", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKvPlayback, "kovalin.playback", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKvSearch, "kovalin.search", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKvAlarms, "kovalin.alarms", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKvRecording, "kovalin.recording", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKvStore, "kovalin.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKvUpdate, "kovalin.update", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKvWorkers, "kovalin.workers", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKvPing, "kovalin.ping", QtInfoMsg)
