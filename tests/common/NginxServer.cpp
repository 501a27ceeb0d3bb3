/*
 * Runs nginx as a child process on a loopback port, with configuration, logs and served files in
 * one temporary folder. start() picks a port and startAgain() keeps it; both go through launch(),
 * which ends an earlier process, rewrites the configuration and succeeds once a TCP connection
 * does. kill() leaves port, files and logs in place, so a test can break a transfer off and bring
 * the server back at the same URL.
 */
#include "NginxServer.h"
#include "EndsWithTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// The probe stops listening on return, so another process can take the port before nginx binds it;
// start() copes by trying a new one.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

QString nginxExecutable()
{
    // /usr/sbin is often not in an ordinary user's PATH, so full paths come first.
    for (const char *candidate : {"/usr/sbin/nginx", "/usr/bin/nginx"})
        if (QFileInfo(QString::fromLatin1(candidate)).isExecutable())
            return QString::fromLatin1(candidate);
    return QStringLiteral("nginx");
}

} // namespace

NginxServer::NginxServer(int slowRateBytesPerSecond)
    : m_slowRate(slowRateBytesPerSecond)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("www"));
    // nginx creates temp/body and the like itself, but not a missing parent folder.
    QDir(m_dir.path()).mkpath(QStringLiteral("temp"));
}

NginxServer::~NginxServer()
{
    // The process has to be gone before m_dir, destroyed after this body, removes the folder.
    kill();
}

QString NginxServer::root() const
{
    return m_dir.path() + QStringLiteral("/www");
}

bool NginxServer::addFile(const QString &relativePath, const QByteArray &data)
{
    const QString path = root() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QString NginxServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QString NginxServer::accessLog() const
{
    QFile f(m_dir.path() + QStringLiteral("/access.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool NginxServer::writeConfig()
{
    const QString d = m_dir.path();
    // Without daemon and master process the QProcess child is the server itself, so SIGKILL leaves
    // no workers behind. %3 is in bytes per second: 262144 sends a 1 MiB file in about four
    // seconds.
    const QString conf = QStringLiteral("daemon off;\n"
                                        "master_process off;\n"
                                        "pid %1/nginx.pid;\n"
                                        "error_log %1/error.log warn;\n"
                                        "events { worker_connections 64; }\n"
                                        "http {\n"
                                        "  log_format kv '$status \"$http_range\" $body_bytes_sent $request_uri';\n"
                                        "  access_log %1/access.log kv;\n"
                                        "  client_body_temp_path %1/temp/body;\n"
                                        "  proxy_temp_path %1/temp/proxy;\n"
                                        "  fastcgi_temp_path %1/temp/fastcgi;\n"
                                        "  uwsgi_temp_path %1/temp/uwsgi;\n"
                                        "  scgi_temp_path %1/temp/scgi;\n"
                                        "  default_type application/octet-stream;\n"
                                        "  sendfile off;\n"
                                        "  server {\n"
                                        "    listen 127.0.0.1:%2;\n"
                                        "    root %1/www;\n"
                                        "    location /slow/ { limit_rate %3; }\n"
                                        "  }\n"
                                        "}\n")
                             .arg(d)
                             .arg(m_port)
                             .arg(m_slowRate);
    QFile f(d + QStringLiteral("/nginx.conf"));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(conf.toUtf8()) > 0;
}

bool NginxServer::start(int timeoutMs)
{
    // Each try gets the full timeoutMs, so a failing call can last several times that long.
    for (int i = 0; i < 5; ++i) {
        m_port = freeLoopbackPort();
        if (m_port != 0 && launch(timeoutMs))
            return true;
    }
    return false;
}

bool NginxServer::startAgain(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) { // the old socket may linger for a moment
        // With 300 ms left the launch still gets 1000, so the call can overrun timeoutMs.
        if (launch(int(qMax<qint64>(1000, deadline.remainingTime()))))
            return true;
        QThread::msleep(100);
    }
    return false;
}

bool NginxServer::launch(int timeoutMs)
{
    kill();
    if (!m_dir.isValid() || !writeConfig()) {
        m_error = QStringLiteral("cannot write the nginx configuration");
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // Has to precede start(), since the modifier runs in the child between fork and exec.
    endWithTest(*m_process);
    m_process->start(nginxExecutable(), {QStringLiteral("-p"), m_dir.path(), QStringLiteral("-e"),
                                         m_dir.path() + QStringLiteral("/error.log"), QStringLiteral("-c"),
                                         m_dir.path() + QStringLiteral("/nginx.conf")});
    if (!m_process->waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("cannot start nginx: %1").arg(m_process->errorString());
        return false;
    }
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // A port already taken makes nginx exit, which ends the wait early and lets the callers
        // retry.
        if (m_process->state() != QProcess::Running) {
            QFile log(m_dir.path() + QStringLiteral("/error.log"));
            log.open(QIODevice::ReadOnly);
            // One arg() call for both texts keeps a %1 in nginx's output from being replaced.
            m_error = QStringLiteral("nginx ended: %1 %2")
                          .arg(QString::fromUtf8(m_process->readAll()), QString::fromUtf8(log.readAll()));
            return false;
        }
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (socket.waitForConnected(500))
            return true;
        // Pauses between tries and lets QProcess notice an exit without an event loop, which the
        // state() check depends on.
        m_process->waitForFinished(100);
    }
    m_error = QStringLiteral("nginx does not answer on port %1").arg(m_port);
    kill();
    return false;
}

void NginxServer::kill()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(10000);
    }
    m_process.reset();
}
