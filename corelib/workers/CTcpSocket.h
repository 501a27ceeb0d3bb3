#pragma once
// One alarm upload: sends an alarm message over a fresh TCP connection to the upload server
// and reads its answer line. A positive answer ends the exchange; otherwise the message is sent
// again, at most three times per connection; a failed or lost connection is tried again, at
// most three times. Every sent message and every answer goes to UploadLog/Log.txt in the
// program folder.
//
// The object lives on the thread that made it (the caller of the upload export), whose event
// loop runs its slots; it deletes itself when the exchange has ended (a server that never
// answers keeps it waiting). Failures go to the upload prompt.

#include <QAbstractSocket>
#include <QObject>
#include <QString>

#include <functional>

class QTcpSocket;

class CTcpSocket : public QObject
{
    Q_OBJECT
public:
    // Shows a failure to the user. The library has no widgets: by default the text goes to the
    // warning output; a program with a user interface may show it in a message box.
    using Prompt = std::function<void(const QString &text)>;
    static void setPrompt(Prompt prompt); // null restores the default
    static void prompt(const QString &text);

    // {"uid":"<cloud id>","chNo":<channel + 1>,"type":1,"alarm":<alarm>}, without white space.
    static QString alarmMessage(const QString &cloudId, int32_t channel, int32_t alarm);
    // Positive: the first '1' of the answer stands after its first character.
    static bool isPositiveAnswer(const QString &answer);
    static QString logFilePath();

    static constexpr int MaxResends = 3;
    static constexpr int MaxReconnects = 3;

    CTcpSocket(const QString &address, const QString &port, const QString &message, QObject *parent = nullptr);
    ~CTcpSocket() override;

    void connectToServer();
    void sendMessage(const QString &text);
    void disconnectFromServer();

signals:
    // The exchange has ended: answered, given up after the resends, or not connected.
    void finished();

private slots:
    void connectedSlot();
    void disconnectedSlot();
    void dataReceived();
    void displayError(QAbstractSocket::SocketError error);

private:
    void finish();
    void writeLog(const QString &lines, bool makeFolder);

    QTcpSocket *m_socket;
    QString m_address;
    QString m_port;
    QString m_message;
    int32_t m_errorCount = 0;
    int32_t m_resendCount = 0;
    bool m_done = false;
};
