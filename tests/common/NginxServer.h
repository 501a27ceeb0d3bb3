#pragma once
// Test helper: Debian's nginx serving a folder on a free loopback port, in its own temporary
// prefix (configuration, logs, temp folders). Files below "/slow/" are sent at a limited rate so
// that a test can break a transfer off. The access log holds one line per answer:
// "<status> <range header> <bytes sent> <uri>".

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class NginxServer
{
public:
    explicit NginxServer(int slowRateBytesPerSecond = 256 * 1024);
    ~NginxServer();

    // The folder served as "/"; put files there before or after start().
    QString root() const;
    // Writes `data` as root() + "/" + relativePath (folders made as needed).
    bool addFile(const QString &relativePath, const QByteArray &data);

    bool start(int timeoutMs = 20000);
    // Starts it again on the same port (after kill()).
    bool startAgain(int timeoutMs = 20000);
    // Ends the server at once (SIGKILL), breaking off every transfer.
    void kill();

    quint16 port() const { return m_port; }
    QString url(const QString &path) const;
    QString accessLog() const;
    QString errorString() const { return m_error; }

private:
    bool launch(int timeoutMs);
    bool writeConfig();

    QTemporaryDir m_dir;
    int m_slowRate;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_process;
    QString m_error;
};
