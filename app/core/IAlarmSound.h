#pragma once
// Plays an alarm sound file once, without waiting. The program plays through QSoundEffect;
// tests put a recorder in its place, so a machine without audio devices runs every test.

#include <QString>

class IAlarmSound
{
public:
    virtual ~IAlarmSound() = default;
    virtual void play(const QString &file) = 0;

    // The program's player (QSoundEffect, created on first use in the GUI thread).
    static IAlarmSound &instance();
    // Replaces it; null puts the program's own back.
    static void setInstance(IAlarmSound *sound);
};
