#pragma once
// Test peers of the alarm tests, on loopback, served by the thread that creates them (the test
// thread, whose event loop QTRY_* and qWaitFor run).
//
// FakeAlarmCentre: an HTTP server that answers every GET with the body (and status) set last
// and keeps the request paths. FakeUploadReceiver: a TCP server that keeps every message it
// receives and answers each with the next answer of its script (none when the script is empty;
// "close" closes the connection instead of answering).

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QTcpServer>

class FakeAlarmCentre : public QObject
{
    Q_OBJECT
public:
    FakeAlarmCentre();
    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>/"
    QString baseAddress() const;
    void setAnswer(const QByteArray &body, int status = 200);
    QStringList paths() const;

private:
    void serve(QTcpSocket *socket);
    QTcpServer m_server;
    QByteArray m_body = "[]";
    int m_status = 200;
    QStringList m_paths;
};

class FakeUploadReceiver : public QObject
{
    Q_OBJECT
public:
    explicit FakeUploadReceiver(QStringList script = {});
    quint16 port() const { return m_server.serverPort(); }
    // Messages in arrival order, and the number of connections taken.
    QList<QByteArray> messages() const { return m_messages; }
    int connections() const { return m_connections; }

private:
    QTcpServer m_server;
    QStringList m_script;
    QList<QByteArray> m_messages;
    int m_connections = 0;
};
