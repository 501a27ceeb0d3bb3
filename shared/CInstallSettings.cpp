#include "CInstallSettings.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include <openssl/rand.h>

#include "ProgramFolder.h"

namespace {
const char kGroup[] = "Installation";
const char kDeviceKey[] = "DevicePasswordKey";
const char kUserKey[] = "UserPasswordKey";
const char kAdminPassword[] = "AdminPassword";
const char kCloudServer[] = "CloudServer";
const char kUpdateServer[] = "UpdateServer";

QByteArray randomKeyHex()
{
    unsigned char key[CInstallSettings::kKeyBytes];
    if (RAND_bytes(key, sizeof(key)) != 1)
        return QByteArray();
    const QByteArray hex = QByteArray(reinterpret_cast<const char *>(key), sizeof(key)).toHex().toUpper();
    OPENSSL_cleanse(key, sizeof(key));
    return hex;
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

QByteArray parseKey(const QString &hex)
{
    if (hex.size() != 2 * CInstallSettings::kKeyBytes)
        return QByteArray();
    for (const QChar c : hex) {
        if (!c.isDigit() && !(c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F')))
            return QByteArray();
    }
    return QByteArray::fromHex(hex.toLatin1());
}
} // namespace

const CInstallSettings &CInstallSettings::instance()
{
    static const CInstallSettings settings(programFolder() + QLatin1Char('/') + fileName());
    return settings;
}

CInstallSettings::CInstallSettings(const QString &filePath)
    : m_filePath(filePath)
{
    if (!QFileInfo::exists(m_filePath) && !createFile())
        return;
    readFile();
}

bool CInstallSettings::createFile()
{
    const QByteArray deviceKey = randomKeyHex();
    const QByteArray userKey = randomKeyHex();
    if (deviceKey.isEmpty() || userKey.isEmpty()) {
        m_error = QStringLiteral("no random source for the installation keys");
        return false;
    }
    QByteArray text;
    text += QByteArray("[") + kGroup + "]\n";
    text += QByteArray(kDeviceKey) + "=" + deviceKey + "\n";
    text += QByteArray(kUserKey) + "=" + userKey + "\n";
    text += QByteArray(kAdminPassword) + "=\n";
    text += QByteArray(kCloudServer) + "=\n";
    text += QByteArray(kUpdateServer) + "=\n";

    // Written under a private temporary name and linked into place: the file appears whole, and
    // when two programs start at once the first link wins and both read the same keys.
    const QByteArray target = QFile::encodeName(m_filePath);
    QByteArray temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        m_error = QStringLiteral("cannot create %1: %2").arg(m_filePath, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::link(temp.constData(), target.constData()) != 0 && errno != EEXIST)
        ok = false;
    const int savedErrno = errno;
    ::unlink(temp.constData());
    text.fill('\0');
    if (!ok) {
        m_error = QStringLiteral("cannot write %1: %2")
                      .arg(m_filePath, QString::fromLocal8Bit(std::strerror(savedErrno)));
        return false;
    }
    return true;
}

bool CInstallSettings::readFile()
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read %1: %2").arg(m_filePath, file.errorString());
        return false;
    }
    QString group;
    QString deviceKey;
    QString userKey;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || group.compare(QLatin1String(kGroup), Qt::CaseInsensitive) != 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        auto is = [&key](const char *name) { return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
        if (is(kDeviceKey))
            deviceKey = value;
        else if (is(kUserKey))
            userKey = value;
        else if (is(kAdminPassword))
            m_adminPassword = value;
        else if (is(kCloudServer))
            m_cloudServer = value;
        else if (is(kUpdateServer))
            m_updateServer = value;
    }
    m_deviceKey = parseKey(deviceKey);
    m_userKey = parseKey(userKey);
    if (m_deviceKey.isEmpty() || m_userKey.isEmpty()) {
        m_deviceKey.clear();
        m_userKey.clear();
        m_error = QStringLiteral("%1: %2 and %3 must be 16 hexadecimal digits each")
                      .arg(m_filePath, QLatin1String(kDeviceKey), QLatin1String(kUserKey));
        return false;
    }
    return true;
}
