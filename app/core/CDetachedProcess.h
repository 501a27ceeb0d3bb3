#pragma once
// Starts a program detached (its own session, not a child of the caller) with a text on its
// standard input: how the record-plan page hands the password to the record-plan program, so
// that it never appears on a command line or in the environment. The input travels through a
// socket pair that is closed after the text has been written.

#include <QByteArray>
#include <QString>
#include <QStringList>

class CDetachedProcess
{
public:
    // Writes `input` and a line end to the new process's standard input. True when the program
    // was started; `pid` (optional) receives its process id.
    static bool startWithInput(const QString &program, const QStringList &arguments, const QByteArray &input,
                               qint64 *pid = nullptr);
};
