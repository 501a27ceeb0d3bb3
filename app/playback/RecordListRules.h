#pragma once
// The rules of the record list that need no widget: the length and size texts of a row, the
// progress icon of a download by time, and where a downloaded file lies.

#include <QString>
#include <cstdint>

namespace RecordListRules {

// Hours and minutes, minutes, or seconds, each number directly followed by its unit text.
QString durationText(int64_t seconds, const QString &hours, const QString &minutes, const QString &secondsUnit);
// "1.5GB", "512.0MB", "300KB", or empty for 0 KB.
QString sizeText(uint32_t kib);
// The skin icon path of a download by time at a position in per mille: sixteen steps across the
// share of the recording that was asked for, the flag from 1000 on. A recording span of 0 or
// less shows the first step.
QString timeDownloadIcon(int position, int64_t chosenSpan, int64_t recordSpan);
// The file a finished download wrote, as the download folder plus the last segment of the
// written name; empty when that would leave the folder.
QString downloadedFile(const QString &downloadFolder, const QString &writtenName);
// Whether path names something inside folder (after . and .. are resolved).
bool isInside(const QString &folder, const QString &path);

} // namespace RecordListRules
