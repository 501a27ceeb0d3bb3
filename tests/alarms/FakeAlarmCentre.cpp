#include "FakeAlarmCentre.h"

#include <QHostAddress>
#include <QTcpSocket>

FakeAlarmCentre::FakeAlarmCentre()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString FakeAlarmCentre::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void FakeAlarmCentre::setAnswer(const QByteArray &body, int status)
{
    m_body = body;
    m_status = status;
}

QStringList FakeAlarmCentre::paths() const
{
    return m_paths;
}

void FakeAlarmCentre::serve(QTcpSocket *socket)
{
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return; // the head is not complete yet
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    m_paths.append(QString::fromLatin1(words.value(1)));
    const QByteArray reason = m_status == 200 ? "OK" : "Error";
    socket->write("HTTP/1.1 " + QByteArray::number(m_status) + ' ' + reason
                  + "\r\nContent-Type: application/json\r\n"
                    "Content-Length: "
                  + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
    socket->disconnectFromHost();
}

FakeUploadReceiver::FakeUploadReceiver(QStringList script)
    : m_script(std::move(script))
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++m_connections;
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                m_messages.append(socket->readAll());
                if (m_script.isEmpty())
                    return; // never answers
                const QString answer = m_script.size() > 1 ? m_script.takeFirst() : m_script.first();
                if (answer == QLatin1String("close"))
                    socket->disconnectFromHost();
                else
                    socket->write(answer.toUtf8() + '\n');
            });
        }
    });
}
