/*
 * Takes a backup in one installation and restores it into a second one that has no devices and
 * other keys. Both runs find the backup through KV_DAYRUN_BACKUP, which is set before either
 * starts. The verdict comes from the files that the program started again leaves in the second
 * folder.
 */
#include "DayRunFreshRestore.h"

#include <QTemporaryDir>
#include <QtTest>

#include "CIniFile.h"
#include "CInstallSettings.h"
#include "DayRunner.h"
#include "ProgramLockProbe.h"

void DayRunFreshRestore::run(EmulatorProcess &emulator)
{
    // Removed with everything in it when this function returns, also after a failed check.
    QTemporaryDir root(qEnvironmentVariable("LUNVIK_HOME") + QStringLiteral("/restore-XXXXXX"));
    QVERIFY(root.isValid());
    const QString first = root.filePath(QStringLiteral("first"));
    const QString fresh = root.filePath(QStringLiteral("fresh"));
    qputenv("KV_DAYRUN_BACKUP", QFile::encodeName(root.filePath(QStringLiteral("backup"))));
    const QString built = qEnvironmentVariable("KV_TOOLS_DIR");

    // Both installations are of the same program, the one version.txt names: the backup is
    // stamped with it, and the restore program starts it again.
    const QString name = QFileInfo(QStringLiteral(KV_DAYRUN_PROGRAM)).fileName();
    // False as well when the link cannot be made, for instance because the name is already taken
    // in the folder.
    const auto nameProgram = [&name](const QString &folder) {
        CIniFile version(folder + QStringLiteral("/version.txt"));
        version.setValue(QStringLiteral("info/appname"), name);
        return version.sync() && QFile::link(QStringLiteral(KV_DAYRUN_PROGRAM), folder + QLatin1Char('/') + name);
    };
    DayRunner before(QStringLiteral(KV_DAYRUN_PROGRAM), QStringLiteral(KV_DAYRUN_OPENBOX), built);
    QVERIFY2(before.prepare(first, emulator, {}), qPrintable(before.error()));
    QVERIFY(nameProgram(first));
    if (!before.run(QStringLiteral("backupForAnotherInstallation"), DayRunner::Offscreen))
        QFAIL(qPrintable(before.output()));

    // The fresh installation: no devices, keys of its own, the restore program beside the
    // program. The program started again leaves its outcome in restarted.result.
    DayRunner after(QStringLiteral(KV_DAYRUN_PROGRAM), QStringLiteral(KV_DAYRUN_OPENBOX), built);
    QVERIFY2(after.prepareFolder(fresh, {}), qPrintable(after.error()));
    QVERIFY(nameProgram(fresh));
    const QString result = fresh + QStringLiteral("/restarted.result");
    const bool passed = after.run(QStringLiteral("recoverIntoFreshInstallation"), DayRunner::Offscreen);
    if (!passed)
        QFAIL(qPrintable(after.output()));
    // With equal keys the run would not show that a backup can move between installations whose
    // keys differ.
    const CInstallSettings keysBefore(first + QLatin1Char('/') + CInstallSettings::fileName());
    const CInstallSettings keysAfter(fresh + QLatin1Char('/') + CInstallSettings::fileName());
    QVERIFY(keysBefore.isValid() && keysAfter.isValid());
    QVERIFY(keysBefore.devicePasswordKey() != keysAfter.devicePasswordKey());

    // The result file exists from the moment it is opened, before its number is written.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(result), 240000);
    // Waiting for the lock lets the restarted program finish writing and end before its files are
    // read and the folder is removed.
    QTRY_COMPARE_WITH_TIMEOUT(probeProgramLock(fresh, name), ProgramLockState::Free, 60000);
    QFile log(result + QStringLiteral(".log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QFile outcome(result);
    QVERIFY(outcome.open(QIODevice::ReadOnly));
    // The file holds the number of failures as text, so an empty file fails too, and the log
    // becomes the message.
    QVERIFY2(outcome.readAll() == "0", log.readAll().constData());
}
