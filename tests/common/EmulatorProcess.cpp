#include "EmulatorProcess.h"
#include "EndsWithTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QTcpSocket>

EmulatorProcess::EmulatorProcess() = default;

EmulatorProcess::~EmulatorProcess()
{
    kill();
}

QString EmulatorProcess::executable()
{
    QString dir = qEnvironmentVariable("KV_TOOLS_DIR");
    return QDir(dir.isEmpty() ? QStringLiteral(".") : dir).filePath(QStringLiteral("zvemu"));
}

bool EmulatorProcess::start(int devices, int channels, const QStringList &extra, int timeoutMs)
{
    m_args = QStringList{QStringLiteral("--devices"), QString::number(devices), QStringLiteral("--channels"),
                         QString::number(channels)}
             + extra;
    return launch(m_args, timeoutMs);
}

bool EmulatorProcess::startAgain(int timeoutMs)
{
    if (m_devices.isEmpty())
        return false;
    QStringList ports;
    for (const Device &d : m_devices)
        ports << QString::number(d.port);
    QStringList args = m_args;
    args << QStringLiteral("--port-list") << ports.join(QLatin1Char(',')) << QStringLiteral("--control-port")
         << QString::number(m_controlPort) << QStringLiteral("--search-port") << QString::number(m_searchPort);
    return launch(args, timeoutMs);
}

bool EmulatorProcess::launch(const QStringList &args, int timeoutMs)
{
    kill();
    m_devices.clear();
    m_error.clear();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    endWithTest(*m_process);
    m_process->start(executable(), args);
    if (!m_process->waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(executable(), m_process->errorString());
        return false;
    }
    static const QRegularExpression deviceLine(QStringLiteral("^device (\\d+) (\\S+) (\\d+)$"));
    static const QRegularExpression readyLine(QStringLiteral("^ready control=(\\d+) search=(\\d+)"));
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        while (m_process->canReadLine()) {
            QString line = QString::fromUtf8(m_process->readLine()).trimmed();
            auto d = deviceLine.match(line);
            if (d.hasMatch()) {
                m_devices.append(Device{d.captured(1).toInt(), d.captured(2), d.captured(3).toUShort()});
                continue;
            }
            auto r = readyLine.match(line);
            if (r.hasMatch()) {
                m_controlPort = r.captured(1).toUShort();
                m_searchPort = r.captured(2).toUShort();
                return true;
            }
        }
        if (m_process->state() != QProcess::Running) {
            m_error = QStringLiteral("emulator ended: %1").arg(QString::fromUtf8(m_process->readAllStandardError()));
            return false;
        }
        m_process->waitForReadyRead(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 200)));
    }
    m_error = QStringLiteral("no ready line from the emulator");
    kill();
    return false;
}

void EmulatorProcess::kill()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(10000);
    }
    m_process.reset();
}

qint64 EmulatorProcess::processId() const
{
    return m_process ? m_process->processId() : 0;
}

bool EmulatorProcess::running() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString EmulatorProcess::command(const QString &line, int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), m_controlPort);
    if (!socket.waitForConnected(timeoutMs))
        return QString();
    socket.write(line.toUtf8() + '\n');
    socket.waitForBytesWritten(timeoutMs);
    QDeadlineTimer deadline(timeoutMs);
    while (!socket.canReadLine() && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 200)))
            && socket.state() != QAbstractSocket::ConnectedState)
            break;
    }
    return socket.canReadLine() ? QString::fromUtf8(socket.readLine()).trimmed() : QString();
}
