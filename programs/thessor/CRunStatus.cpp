#include "CRunStatus.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include "CIniFile.h"
#include "ProgramFolder.h"

namespace {
const QString kKey = QStringLiteral("Thessor/RunStatus");
} // namespace

QString CRunStatus::preparePrivate(const QString &path)
{
    const QString file = CIniFile::resolveFileName(path);
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    return file;
}

QString CRunStatus::configPath()
{
    return programFolder() + QStringLiteral("/config.ini");
}

void CRunStatus::write(int value, const QString &path)
{
    CIniFile ini(preparePrivate(path));
    ini.setValue(kKey, value);
    ini.sync();
}

int CRunStatus::read(int missing, const QString &path)
{
    const CIniFile ini(path);
    bool ok = false;
    const int value = ini.value(kKey, missing).toInt(&ok);
    return ok ? value : missing;
}
