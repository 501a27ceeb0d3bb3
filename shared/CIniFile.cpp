#include "CIniFile.h"

#include <dlfcn.h>

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include "OwnerOnly.h"

namespace {

// QSettings objects of one file share Qt's cache of its values, under a lock inside Qt Core that
// the thread checker does not see. Every use of a QSettings here, from its making to its end,
// takes this lock as well, and a value leaves it unshared: its text is not released on one thread
// while another frees the cache's copy.
// A program that links this file and libKovalin holds two copies of it (the library keeps its own
// hidden): both take the one lock of the program, which exports it (KvShared's link option), so
// the process has one.
extern "C" __attribute__((visibility("default"))) QMutex *kvIniSettingsLock()
{
    static QMutex lock;
    return &lock;
}

QMutex &settingsLock()
{
    static QMutex *const lock = [] {
        using Lock = QMutex *(*)();
        const auto program = reinterpret_cast<Lock>(dlsym(RTLD_DEFAULT, "kvIniSettingsLock"));
        return program ? program() : kvIniSettingsLock();
    }();
    return *lock;
}

QString unshared(const QString &text)
{
    return text.isNull() ? QString() : QString(text.constData(), text.size());
}

QVariant unshared(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return unshared(value.toString());
    case QMetaType::QStringList: {
        QStringList copy;
        for (const QString &text : value.toStringList())
            copy.append(unshared(text));
        return copy;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return bytes.isNull() ? QByteArray() : QByteArray(bytes.constData(), bytes.size());
    }
    default:
        return value;
    }
}

// Under the settings lock.
bool syncSettings(QSettings &settings, bool written)
{
    settings.sync();
    if (written && QFileInfo::exists(settings.fileName()))
        makeOwnerOnlyFile(settings.fileName()); // the user's settings are the user's alone
    return settings.status() == QSettings::NoError;
}

} // namespace

CIniFile::CIniFile(const QString &path)
{
    const QString file = resolveFileName(path);
    QMutexLocker lock(&settingsLock());
    m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

CIniFile::~CIniFile()
{
    QMutexLocker lock(&settingsLock());
    if (m_written)
        syncSettings(*m_settings, m_written);
    m_settings.reset();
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
    QMutexLocker lock(&settingsLock());
    return m_settings->contains(storedKey(key));
}

QVariant CIniFile::value(const QString &key, const QVariant &defaultValue) const
{
    QMutexLocker lock(&settingsLock());
    return unshared(m_settings->value(storedKey(key), defaultValue));
}

void CIniFile::setValue(const QString &key, const QVariant &value)
{
    QMutexLocker lock(&settingsLock());
    m_settings->setValue(unshared(storedKey(key)), unshared(value));
    m_written = true;
}

bool CIniFile::sync()
{
    QMutexLocker lock(&settingsLock());
    return syncSettings(*m_settings, m_written);
}

int CIniFile::inRange(const QVariant &stored, int fallback, int lowest, int highest)
{
    bool ok = false;
    const qlonglong number = stored.toLongLong(&ok);
    const qlonglong value = ok ? number : 0;
    return value < lowest || value > highest ? fallback : int(value);
}
