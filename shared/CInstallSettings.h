#pragma once
// Settings of the installation, kept in "installation.ini" in the program folder: the two
// 8-byte password keys, the initial administrator password and the cloud and update service
// addresses. Read once and never written while the programs run; a missing file is created at
// the first start with fresh random keys (mode 0600). See docs/installation-file.md.

#include <QByteArray>
#include <QString>

class CInstallSettings
{
public:
    static constexpr int kKeyBytes = 8;

    // The settings of the program folder's installation file, read (or created) on first use.
    static const CInstallSettings &instance();

    // Reads the file at filePath; creates it when it does not exist.
    explicit CInstallSettings(const QString &filePath);

    // True when the file was read and both keys are well formed.
    bool isValid() const { return m_error.isEmpty(); }
    // Why the file could not be used (empty when valid).
    QString errorText() const { return m_error; }
    QString filePath() const { return m_filePath; }

    // 8 bytes each, or empty when the file is not valid.
    QByteArray devicePasswordKey() const { return m_deviceKey; }
    QByteArray userPasswordKey() const { return m_userKey; }
    QString adminPassword() const { return m_adminPassword; }
    QString cloudServer() const { return m_cloudServer; }
    QString updateServer() const { return m_updateServer; }

    static QString fileName() { return QStringLiteral("installation.ini"); }

private:
    bool createFile();
    bool readFile();

    QString m_filePath;
    QString m_error;
    QByteArray m_deviceKey;
    QByteArray m_userKey;
    QString m_adminPassword;
    QString m_cloudServer;
    QString m_updateServer;
};
