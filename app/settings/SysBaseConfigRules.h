#pragma once
// The rules of the client's basic settings, kept apart from the form: the choices of the log
// retention and alarm list size boxes and the limits of the capture interval and the download
// folder.

#include <QString>

namespace SysBaseConfigRules {

constexpr int kMinCaptureSeconds = 30;
constexpr int kMaxCaptureSeconds = 6000;
constexpr int kDefaultCaptureSeconds = 60;
constexpr int kMaxFolderCharacters = 170;
constexpr int kDefaultFluencyLevel = 4;

// Log retention: 30, 60 or 90 days at the indexes 0 to 2; any other value shows as the first.
int retentionIndex(int days);
int retentionDays(int index);
// Alarm list size: 30000, 60000 or 90000 rows.
int alarmRowsIndex(int rows);
int alarmRows(int index);

// The interval text as seconds (0 for an empty or unreadable text) and whether "Apply" takes
// it (at least 30 seconds, whether or not automatic capture is on).
int captureSeconds(const QString &text);
bool captureIntervalAccepted(int seconds);

// Whether a chosen download folder is short enough to be kept.
bool folderAccepted(const QString &folder);

} // namespace SysBaseConfigRules
