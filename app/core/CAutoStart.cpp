#include "CAutoStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

CAutoStart::CAutoStart(const QString &name, const QString &programPath)
    : m_name(name)
    , m_programPath(programPath)
{
}

QString CAutoStart::entryPath() const
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/") + m_name + QStringLiteral(".desktop");
}

QString CAutoStart::execLine() const
{
    QString quoted;
    for (const QChar c : m_programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted.append(u'\\');
        quoted.append(c);
    }
    // Inside the key's value a backslash itself is written twice, and '%' starts a field code.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("%"), QLatin1String("%%"));
    return u'"' + quoted + u'"';
}

bool CAutoStart::isEnabled() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString expected = QStringLiteral("Exec=") + execLine();
    QTextStream in(&file);
    while (!in.atEnd())
        if (in.readLine().trimmed() == expected)
            return true;
    return false;
}

bool CAutoStart::setEnabled(bool on) const
{
    const QString path = entryPath();
    if (!on)
        return !QFile::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nTerminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(m_name, execLine());
    file.write(text.toUtf8());
    return file.commit();
}
