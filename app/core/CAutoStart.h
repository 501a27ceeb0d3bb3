#pragma once
// Starting with the desktop session: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/<name>.desktop (~/.config when the variable is not set), whose
// Exec line starts the program file.

#include <QString>

class CAutoStart
{
public:
    CAutoStart(const QString &name, const QString &programPath);

    QString entryPath() const;
    // The Exec value: the program path in double quotes, escaped as the entry format asks.
    QString execLine() const;

    // True when the entry exists and starts exactly this program file.
    bool isEnabled() const;
    // Writes or removes this program's entry only; false when that failed.
    bool setEnabled(bool on) const;

private:
    QString m_name;
    QString m_programPath;
};
