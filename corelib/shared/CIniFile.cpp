#include "CIniFile.h"

#include <QDir>
#include <QFileInfo>

#include "OwnerOnly.h"

CIniFile::CIniFile(const QString &path)
    : m_settings(std::make_unique<QSettings>(resolveFileName(path), QSettings::IniFormat))
{
}

CIniFile::~CIniFile()
{
    if (m_written)
        sync();
}

QString CIniFile::resolveFileName(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return path;
}

QString CIniFile::filePath() const
{
    return m_settings->fileName();
}

QString CIniFile::storedKey(const QString &key) const
{
    if (m_settings->contains(key))
        return key;
    const QStringList keys = m_settings->allKeys();
    for (const QString &stored : keys) {
        if (stored.compare(key, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return key;
}

bool CIniFile::contains(const QString &key) const
{
    return m_settings->contains(storedKey(key));
}

QVariant CIniFile::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(storedKey(key), defaultValue);
}

void CIniFile::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(storedKey(key), value);
    m_written = true;
}

bool CIniFile::sync()
{
    m_settings->sync();
    if (m_written && QFileInfo::exists(m_settings->fileName()))
        makeOwnerOnlyFile(m_settings->fileName()); // the user's settings are the user's alone
    return m_settings->status() == QSettings::NoError;
}
