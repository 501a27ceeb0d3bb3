#include "SysBaseConfigRules.h"

namespace SysBaseConfigRules {

namespace {
const int kDays[] = {30, 60, 90};
const int kRows[] = {30000, 60000, 90000};

template <size_t N> int indexOf(const int (&values)[N], int value)
{
    for (size_t i = 0; i < N; ++i) {
        if (values[i] == value)
            return int(i);
    }
    return 0;
}

template <size_t N> int valueAt(const int (&values)[N], int index)
{
    return index >= 0 && size_t(index) < N ? values[index] : values[0];
}
} // namespace

int retentionIndex(int days)
{
    return indexOf(kDays, days);
}

int retentionDays(int index)
{
    return valueAt(kDays, index);
}

int alarmRowsIndex(int rows)
{
    return indexOf(kRows, rows);
}

int alarmRows(int index)
{
    return valueAt(kRows, index);
}

int captureSeconds(const QString &text)
{
    bool ok = false;
    const int seconds = text.toInt(&ok, 10);
    return ok ? seconds : 0;
}

bool captureIntervalAccepted(int seconds)
{
    return seconds >= kMinCaptureSeconds;
}

bool folderAccepted(const QString &folder)
{
    return folder.size() <= kMaxFolderCharacters;
}

} // namespace SysBaseConfigRules
