/*
 * Runs one alarm upload as a small state machine on the socket's signals: connecting sends the
 * message, an answer ends the exchange or triggers a resend, and an error starts a new connection.
 * Two counters bound the retries, and m_done silences signals that arrive after the end. Every
 * ending goes through finish(), which schedules the object's deletion, so callers must not keep
 * the pointer after finished().
 */
#include "CTcpSocket.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

#include "KovalinLog.h"
#include "OwnerOnly.h"
#include "ProgramFolder.h"

namespace {
QMutex s_promptLock;
CTcpSocket::Prompt s_prompt;

// A JSON string literal of the text, quotes and escapes included.
QString jsonString(const QString &text)
{
    // The text is wrapped in a one-element array to let Qt do the escaping, then the two brackets
    // are cut off: [\"a\"] becomes \"a\".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}
} // namespace

void CTcpSocket::setPrompt(Prompt prompt)
{
    QMutexLocker lock(&s_promptLock);
    s_prompt = std::move(prompt);
}

void CTcpSocket::prompt(const QString &text)
{
    Prompt shown;
    {
        QMutexLocker lock(&s_promptLock);
        // Copied so that the handler runs without the lock and may itself call setPrompt() or
        // prompt().
        shown = s_prompt;
    }
    if (shown)
        shown(text);
    else
        qCWarning(lcKvAlarms).noquote() << tr("Prompt") << ":" << text;
}

// The channel is widened to 64 bits before 1 is added, so the largest int32_t doesn't overflow. Id
// A1, channel 0 and alarm 5 give {"uid":"A1","chNo":1,"type":1,"alarm":5}.
QString CTcpSocket::alarmMessage(const QString &cloudId, int32_t channel, int32_t alarm)
{
    // One pass over the template, so that nothing in the id is taken for a placeholder.
    return QStringLiteral("{\"uid\":%1,\"chNo\":%2,\"type\":%3,\"alarm\":%4}")
        .arg(jsonString(cloudId), QString::number(int64_t(channel) + 1), QStringLiteral("1"), QString::number(alarm));
}

bool CTcpSocket::isPositiveAnswer(const QString &answer)
{
    // indexOf gives -1 when there is no '1' and 0 when it comes first, and both count as negative:
    // "ok1" is positive, "10" is not.
    return answer.indexOf(QLatin1Char('1')) > 0;
}

QString CTcpSocket::logFilePath()
{
    return programFolder() + QStringLiteral("/UploadLog/Log.txt");
}

CTcpSocket::CTcpSocket(const QString &address, const QString &port, const QString &message, QObject *parent)
    : QObject(parent)
    , m_socket(new QTcpSocket)
    , m_address(address)
    , m_port(port)
    , m_message(message)
{
    connect(m_socket, &QTcpSocket::connected, this, &CTcpSocket::connectedSlot);
    connect(m_socket, &QTcpSocket::disconnected, this, &CTcpSocket::disconnectedSlot);
    connect(m_socket, &QTcpSocket::readyRead, this, &CTcpSocket::dataReceived);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &CTcpSocket::displayError);
}

CTcpSocket::~CTcpSocket()
{
    // Signals are cut first because abort() can emit some, which would reach slots of an object
    // being destroyed.
    m_socket->disconnect(this);
    m_socket->abort();
    delete m_socket;
}

void CTcpSocket::connectToServer()
{
    // Resends are counted per connection. m_errorCount is left alone, so the reconnect limit spans
    // the whole exchange.
    m_resendCount = 0;
    m_socket->abort();
    m_socket->connectToHost(m_address, quint16(m_port.toUInt(nullptr, 10)), QIODevice::ReadWrite);
}

void CTcpSocket::disconnectFromServer()
{
    m_socket->disconnectFromHost();
}

void CTcpSocket::sendMessage(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const qint64 written = m_socket->write(bytes);
    if (written != bytes.size()) {
        prompt(tr("send failed"));
        return;
    }
    writeLog(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral(":\n")
                 + tr("Msg:") + text + QLatin1Char('\n'),
             true);
}

void CTcpSocket::connectedSlot()
{
    sendMessage(m_message);
}

void CTcpSocket::disconnectedSlot()
{
}

void CTcpSocket::dataReceived()
{
    if (m_done)
        return;
    QString answer;
    // Each line replaces the one before, so the last line read decides.
    while (m_socket->bytesAvailable() > 0)
        answer = QString::fromUtf8(m_socket->readLine());
    bool ended = false;
    if (isPositiveAnswer(answer)) {
        m_resendCount = 0;
        disconnectFromServer();
        ended = true;
    } else if (m_resendCount < MaxResends) {
        // Sent at counts 0, 1 and 2; the fourth negative answer on a connection gives up.
        sendMessage(m_message);
        ++m_resendCount;
    } else {
        disconnectFromServer();
        // Replaces the server's text, so the log shows the failure instead of the last answer.
        answer = tr("Upload failed");
        prompt(answer);
        ended = true;
    }
    if (!answer.endsWith(QLatin1Char('\n')))
        answer += QLatin1Char('\n');
    writeLog(tr("Result:") + answer, false);
    if (ended)
        finish();
}

void CTcpSocket::displayError(QAbstractSocket::SocketError error)
{
    // A server closing the connection is also reported as an error; after a finished exchange that
    // must not start a reconnect.
    if (m_done)
        return;
    qCDebug(lcKvAlarms) << "alarm upload: connection error" << error << m_socket->errorString();
    if (m_errorCount < MaxReconnects) {
        ++m_errorCount;
        // The socket may not be ready for a new attempt inside its own error signal.
        QTimer::singleShot(0, this, [this] {
            if (!m_done)
                connectToServer();
        });
        return;
    }
    prompt(tr("Connect failed"));
    finish();
}

void CTcpSocket::finish()
{
    // Set before the signal so that anything the receivers trigger finds the exchange closed.
    // Deletion is deferred because this can run inside a signal of the socket that the destructor
    // deletes.
    m_done = true;
    emit finished();
    deleteLater();
}

void CTcpSocket::writeLog(const QString &lines, bool makeFolder)
{
    const QString path = logFilePath();
    if (makeFolder)
        makeOwnerOnlyFolder(QFileInfo(path).path());
    QFile file(path);
    // Done before open(), which would otherwise create the file with default permissions.
    if (!QFileInfo::exists(path))
        makeOwnerOnlyFile(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text)) {
        prompt(tr("can not creat log.txt"));
        return;
    }
    QTextStream out(&file);
    out << lines;
}
