#pragma once
// A small ONVIF device on loopback for tests: SOAP over HTTP with WS-Security digest checks,
// one or more video sources with a main and a sub profile, a stream URI, PTZ, clock, reboot,
// PullPoint events and answers to WS-Discovery probes sent to its UDP port.
//
// Lives in the thread that owns it (it needs that thread's event loop); the accessors are
// thread-safe.

#include <functional>

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

class OnvifPeer : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString address = QStringLiteral("127.0.0.1");
        quint16 httpPort = 0;      // 0: any free port
        quint16 discoveryPort = 0; // 0: any free port
        QString user = QStringLiteral("admin");
        QString password = QStringLiteral("secret");
        QString streamUri = QStringLiteral("rtsp://127.0.0.1:8554/live");
        QString name = QStringLiteral("Test Camera");
        QString mac = QStringLiteral("00:12:34:56:78:9a");
        int sources = 1;
        int relayOutputs = 2;
        bool capabilities = true; // false: GetCapabilities is refused, GetServices lists the services
        // HTTP authentication the peer asks for besides the WS-Security token: none, Digest
        // (MD5, qop "auth") or Basic (a challenge only a Basic answer would meet).
        enum class HttpAuth { None, Digest, Basic };
        HttpAuth httpAuth = HttpAuth::None;
        // The device clock minus the computer's, seconds; SetSystemDateAndTime moves it.
        qint64 clockOffset = 0;
        // A token whose Created is further than this from the device clock is refused as stale,
        // as real devices do.
        int tokenWindowSeconds = 120;
        // When set, every request is answered with exactly these bytes and the connection is
        // left open: a broken or hostile device.
        QByteArray rawAnswer;
        // Called on the peer's thread with each operation's name before it is answered: a test
        // holds an answer here to overtake the exchange.
        std::function<void(const QString &operation)> beforeOperation;
    };

    explicit OnvifPeer(const Options &options, QObject *parent = nullptr);
    ~OnvifPeer() override;

    Q_INVOKABLE bool start();
    QString address() const { return m_options.address; }
    quint16 httpPort() const;
    quint16 discoveryPort() const;

    // Operations the peer carried out, e.g. "ContinuousMove Profile_1 pan 0.500 0.000".
    QStringList operations() const;
    // Requests refused for a missing, wrong or stale token.
    int refusals() const;
    // Of those, the tokens refused only because their Created was too far from the device clock.
    int staleTokens() const;
    // The device clock minus the computer's, seconds (the device's own clock moving).
    qint64 clockOffset() const;
    void setClockOffset(qint64 seconds);
    // Schemes of the HTTP Authorization headers the peer received ("Digest", "Basic"), in order.
    QStringList authorizations() const;
    // Requests the peer answered with its raw answer.
    int rawAnswers() const;
    // Queues an event (`copies` times over) for the next pull of every subscription.
    void addEvent(const QString &topic, const QString &source, bool state, int copies = 1);

private:
    void onConnection();
    void onReadable(QTcpSocket *socket);
    void onDatagram();
    QByteArray answer(const QByteArray &request, int *status);
    bool authorised(const QByteArray &request);
    // Checks the request's HTTP authentication; false with the 401 answer in *refusal.
    bool httpAuthorised(const QByteArray &head, QByteArray *refusal);
    QByteArray operation(const QString &name, const QByteArray &request);
    void record(const QString &line);

    Options m_options;
    QTcpServer *m_server = nullptr;
    QUdpSocket *m_discovery = nullptr;
    QHash<QTcpSocket *, QByteArray> m_pending;

    mutable QMutex m_mutex;
    QStringList m_operations;
    int m_refusals = 0;
    int m_staleTokens = 0;
    qint64 m_clockOffset = 0;
    int m_rawAnswers = 0;
    QStringList m_authorizations;
    QByteArray m_digestNonce;
    quint16 m_httpPort = 0;
    quint16 m_discoveryPort = 0;
    QSet<QByteArray> m_nonces;
    QHash<int, QList<QByteArray>> m_subscriptions; // id -> queued notification messages
    int m_nextSubscription = 1;
};
