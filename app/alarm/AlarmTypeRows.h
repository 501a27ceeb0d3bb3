#pragma once
// The seven alarm types of the client as the alarm settings page lists them: each row's type,
// the names of its controls, its two switches in config.ini and its fixed sound file.

#include <QString>

namespace AlarmTypeRows {

struct Row
{
    int subType;         // the alarm type the devices report
    const char *text;    // the type check box's text (context CAlarmGlobalConfigWidget)
    const char *typeBox; // control names of the row, left to right
    const char *soundBox;
    const char *fileEdit;
    const char *browseButton;
    const char *playButton;
    const char *soundFile;
    bool (*enabled)();
    void (*setEnabled)(bool);
    bool (*sound)();
    void (*setSound)(bool);
};

constexpr int kCount = 7;
// The rows in page order: motion, camera masking, video loss, IO, video analyse, disk full,
// disk error.
const Row &row(int index);
// The sound file that plays for an alarm type: the sound folder followed by the fixed name.
QString soundPath(const QString &soundFolder, const Row &row);

} // namespace AlarmTypeRows
