#include "LunvikLog.h"

// Debug lines are off by default; info and above are on.
Q_LOGGING_CATEGORY(lcLvCore, "lunvik.core", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLvDevices, "lunvik.devices", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLvConfig, "lunvik.config", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLvLive, "lunvik.live", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLvPlayback, "lunvik.playback", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLvAlarm, "lunvik.alarm", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLvSettings, "lunvik.settings", QtInfoMsg)
