#pragma once
// Test and screenshot helpers of the shell: the skins and the version file that the build put
// beside the programs, made visible in the temporary program folder of the run.

#include <QDir>
#include <QFile>
#include <QString>

#include "CIniFile.h"
#include "ProgramFolder.h"

namespace ShellTestKit {

// Links build/out/skin/<theme> for every built theme into the program folder and copies the
// version file; false when the build output is not found.
inline bool installBuiltSkins()
{
    const QString built = qEnvironmentVariable("KV_TOOLS_DIR");
    const QString folder = programFolder();
    QDir().mkpath(folder + QStringLiteral("/skin"));
    const QStringList themes = QDir(built + QStringLiteral("/skin")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &theme : themes) {
        const QString link = folder + QStringLiteral("/skin/") + theme;
        if (!QFile::exists(link) && !QFile::link(built + QStringLiteral("/skin/") + theme, link))
            return false;
    }
    if (!QFile::exists(folder + QStringLiteral("/version.txt")))
        QFile::copy(built + QStringLiteral("/version.txt"), folder + QStringLiteral("/version.txt"));
    return !themes.isEmpty();
}

// Sends the LAN searches that main windows start to a loopback port (never a broadcast).
inline void pointSearchAtLoopback(int port)
{
    CIniFile ini(programFolder() + QStringLiteral("/config.ini"));
    ini.setValue(QStringLiteral("Search/TargetAddress"), QStringLiteral("127.0.0.1"));
    ini.setValue(QStringLiteral("Search/TargetPort"), port);
    ini.sync();
}

} // namespace ShellTestKit
