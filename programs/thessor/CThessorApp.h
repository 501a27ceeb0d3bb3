#pragma once
// Start-up and exit of the record-plan program, in their fixed order: run status 2, the user
// and the password (standard input), the single instance, the library in record-plan mode, the
// dialog and its log-in, the event loop; then recording stopped, the library's last events
// drained, the library shut down, run status 0, the lock released and the 799 restart.

#include <QString>

class CLanguageTranslators;
class CSingleInstance;

class CThessorApp
{
public:
    // Runs the program on an existing QApplication; returns its exit code.
    static int run();

    // The language of the program folder's config.ini ("Local/Language"): the program's own
    // texts from translations/Thessor and Qt's from translations, both installed. False, with
    // nothing installed, when no language is set.
    static bool installTranslators(CLanguageTranslators &translators);

    // The end of a run after the library is down: run status 0, the single-instance lock
    // released, and only then, for exit code 799, the program started again without arguments.
    static void finish(int code, CSingleInstance &instance, const QString &programFile);
};
