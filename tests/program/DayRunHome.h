#pragma once
// A program folder for one run of the started program: the built skins, translations, keys and
// version file of build/out linked or copied in, the LAN search pointed at the emulator, the
// start wizard off, and any further application settings of the row.

#include <QDir>
#include <QFile>
#include <QPair>
#include <QString>
#include <QVariant>

#include "CIniFile.h"

namespace DayRunHome {

inline bool prepare(const QString &folder, const QString &built, int searchPort,
                    const QList<QPair<QString, QVariant>> &settings)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const char *name : {"skin", "translations", "keys"}) {
        const QString from = built + QLatin1Char('/') + QLatin1String(name);
        if (QFile::exists(from) && !QFile::link(from, folder + QLatin1Char('/') + QLatin1String(name)))
            return false;
    }
    if (!QFile::copy(built + QStringLiteral("/version.txt"), folder + QStringLiteral("/version.txt")))
        return false;
    CIniFile ini(folder + QStringLiteral("/config.ini"));
    ini.setValue(QStringLiteral("Search/TargetAddress"), QStringLiteral("127.0.0.1"));
    ini.setValue(QStringLiteral("Search/TargetPort"), searchPort);
    ini.setValue(QStringLiteral("GUI/showwizard"), false);
    for (const auto &s : settings)
        ini.setValue(s.first, s.second);
    ini.sync();
    return true;
}

} // namespace DayRunHome
