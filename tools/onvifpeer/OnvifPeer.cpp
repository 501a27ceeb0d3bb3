#include "OnvifPeer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QUrl>

#include <tinyxml2.h>

namespace {

using tinyxml2::XMLElement;

const char *localName(const XMLElement *e)
{
    const char *name = e->Name();
    const char *colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

const XMLElement *find(const XMLElement *root, const char *name)
{
    for (const XMLElement *e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        if (std::strcmp(localName(e), name) == 0)
            return e;
        if (const XMLElement *inner = find(e, name))
            return inner;
    }
    return nullptr;
}

QString textOf(const XMLElement *root, const char *name)
{
    const XMLElement *e = find(root, name);
    return e && e->GetText() ? QString::fromUtf8(e->GetText()) : QString();
}

QString attributeOf(const XMLElement *root, const char *element, const char *attribute)
{
    const XMLElement *e = find(root, element);
    const char *value = e ? e->Attribute(attribute) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

QByteArray envelope(const QByteArray &body, const QByteArray &header = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\" xmlns:trt=\"http://www.onvif.org/ver10/media/wsdl\" "
           "xmlns:tptz=\"http://www.onvif.org/ver20/ptz/wsdl\" xmlns:tev=\"http://www.onvif.org/ver10/events/wsdl\" "
           "xmlns:tt=\"http://www.onvif.org/ver10/schema\" xmlns:wsa5=\"http://www.w3.org/2005/08/addressing\" "
           "xmlns:wsnt=\"http://docs.oasis-open.org/wsn/b-2\" xmlns:tns1=\"http://www.onvif.org/ver10/topics\" "
           "xmlns:ter=\"http://www.onvif.org/ver10/error\">"
           "<SOAP-ENV:Header>"
           + header + "</SOAP-ENV:Header><SOAP-ENV:Body>" + body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

QByteArray fault(const QByteArray &code, const QByteArray &subcode, const QByteArray &reason)
{
    return envelope("<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:" + code
                    + "</SOAP-ENV:Value><SOAP-ENV:Subcode><SOAP-ENV:Value>" + subcode
                    + "</SOAP-ENV:Value></SOAP-ENV:Subcode></SOAP-ENV:Code><SOAP-ENV:Reason><SOAP-ENV:Text "
                      "xml:lang=\"en\">"
                    + reason + "</SOAP-ENV:Text></SOAP-ENV:Reason></SOAP-ENV:Fault>");
}

QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

} // namespace

OnvifPeer::OnvifPeer(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_clockOffset(options.clockOffset)
{
}

OnvifPeer::~OnvifPeer() = default;

bool OnvifPeer::start()
{
    m_server = new QTcpServer(this);
    if (!m_server->listen(QHostAddress(m_options.address), m_options.httpPort))
        return false;
    connect(m_server, &QTcpServer::newConnection, this, &OnvifPeer::onConnection);
    m_discovery = new QUdpSocket(this);
    if (!m_discovery->bind(QHostAddress(m_options.address), m_options.discoveryPort))
        return false;
    connect(m_discovery, &QUdpSocket::readyRead, this, &OnvifPeer::onDatagram);
    QMutexLocker lock(&m_mutex);
    m_httpPort = m_server->serverPort();
    m_discoveryPort = m_discovery->localPort();
    return true;
}

quint16 OnvifPeer::httpPort() const
{
    QMutexLocker lock(&m_mutex);
    return m_httpPort;
}

quint16 OnvifPeer::discoveryPort() const
{
    QMutexLocker lock(&m_mutex);
    return m_discoveryPort;
}

QStringList OnvifPeer::operations() const
{
    QMutexLocker lock(&m_mutex);
    return m_operations;
}

int OnvifPeer::refusals() const
{
    QMutexLocker lock(&m_mutex);
    return m_refusals;
}

int OnvifPeer::staleTokens() const
{
    QMutexLocker lock(&m_mutex);
    return m_staleTokens;
}

qint64 OnvifPeer::clockOffset() const
{
    QMutexLocker lock(&m_mutex);
    return m_clockOffset;
}

void OnvifPeer::setClockOffset(qint64 seconds)
{
    QMutexLocker lock(&m_mutex);
    m_clockOffset = seconds;
}

void OnvifPeer::record(const QString &line)
{
    QMutexLocker lock(&m_mutex);
    m_operations << line;
}

QStringList OnvifPeer::authorizations() const
{
    QMutexLocker lock(&m_mutex);
    return m_authorizations;
}

int OnvifPeer::rawAnswers() const
{
    QMutexLocker lock(&m_mutex);
    return m_rawAnswers;
}

void OnvifPeer::addEvent(const QString &topic, const QString &source, bool state, int copies)
{
    const QByteArray message =
        "<wsnt:NotificationMessage><wsnt:Topic Dialect=\"http://www.onvif.org/ver10/tev/topicExpression/"
        "ConcreteSet\">"
        + escaped(topic) + "</wsnt:Topic><wsnt:Message><tt:Message UtcTime=\""
        + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8()
        + "\"><tt:Source><tt:SimpleItem Name=\"VideoSourceConfigurationToken\" Value=\"" + escaped(source)
        + "\"/></tt:Source><tt:Data><tt:SimpleItem Name=\"State\" Value=\"" + (state ? "true" : "false")
        + "\"/></tt:Data></tt:Message></wsnt:Message></wsnt:NotificationMessage>";
    QMutexLocker lock(&m_mutex);
    for (auto it = m_subscriptions.begin(); it != m_subscriptions.end(); ++it)
        for (int i = 0; i < copies; ++i)
            it.value() << message;
}

void OnvifPeer::onConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void OnvifPeer::onReadable(QTcpSocket *socket)
{
    QByteArray &in = m_pending[socket];
    in += socket->readAll();
    const int headerEnd = in.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QByteArray head = in.left(headerEnd);
    const QByteArray lowerHead = head.toLower();
    const int at = lowerHead.indexOf("content-length:");
    const int length = at < 0 ? 0 : lowerHead.mid(at + 15, lowerHead.indexOf("\r\n", at) - at - 15).trimmed().toInt();
    if (in.size() < headerEnd + 4 + length)
        return;
    const QByteArray body = in.mid(headerEnd + 4, length);
    in.remove(0, headerEnd + 4 + length);
    if (!m_options.rawAnswer.isEmpty()) {
        {
            QMutexLocker lock(&m_mutex);
            ++m_rawAnswers;
        }
        socket->write(m_options.rawAnswer);
        return;
    }
    m_pending.remove(socket);
    QByteArray refusal;
    if (!httpAuthorised(head, &refusal)) {
        socket->write(refusal);
        socket->disconnectFromHost();
        return;
    }
    int status = 200;
    const QByteArray reply = answer(body, &status);
    const QByteArray statusText = status == 200   ? "200 OK"
                                  : status == 400 ? "400 Bad Request"
                                                  : "500 Internal Server Error";
    socket->write("HTTP/1.1 " + statusText + "\r\nContent-Type: application/soap+xml; charset=utf-8\r\nContent-Length: "
                  + QByteArray::number(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply);
    socket->disconnectFromHost();
}

namespace {

// The fields of a Digest Authorization header: name -> value, quotes removed.
QHash<QByteArray, QByteArray> digestFields(const QByteArray &value)
{
    QHash<QByteArray, QByteArray> fields;
    int at = 0;
    while (at < value.size()) {
        const int equals = value.indexOf('=', at);
        if (equals < 0)
            break;
        const QByteArray name = value.mid(at, equals - at).trimmed().toLower();
        int end;
        QByteArray item;
        if (equals + 1 < value.size() && value[equals + 1] == '"') {
            end = value.indexOf('"', equals + 2);
            if (end < 0)
                break;
            item = value.mid(equals + 2, end - equals - 2);
            end = value.indexOf(',', end);
        } else {
            end = value.indexOf(',', equals);
            item = value.mid(equals + 1, (end < 0 ? value.size() : end) - equals - 1).trimmed();
        }
        fields.insert(name, item);
        if (end < 0)
            break;
        at = end + 1;
    }
    return fields;
}

QByteArray md5Hex(const QByteArray &text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

} // namespace

bool OnvifPeer::httpAuthorised(const QByteArray &head, QByteArray *refusal)
{
    QByteArray authorization;
    for (const QByteArray &line : head.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.toLower().startsWith("authorization:"))
            authorization = trimmed.mid(14).trimmed();
    }
    const QByteArray scheme = authorization.left(authorization.indexOf(' '));
    QMutexLocker lock(&m_mutex);
    if (!authorization.isEmpty())
        m_authorizations << QString::fromLatin1(scheme);
    if (m_options.httpAuth == Options::HttpAuth::None)
        return true;
    const QByteArray realm = "onvifpeer";
    if (m_options.httpAuth == Options::HttpAuth::Digest && scheme == "Digest") {
        const QHash<QByteArray, QByteArray> f = digestFields(authorization.mid(7));
        const QByteArray ha1 = md5Hex(m_options.user.toUtf8() + ":" + realm + ":" + m_options.password.toUtf8());
        const QByteArray ha2 = md5Hex("POST:" + f.value("uri"));
        const QByteArray expected = md5Hex(ha1 + ":" + f.value("nonce") + ":" + f.value("nc") + ":" + f.value("cnonce")
                                           + ":" + f.value("qop") + ":" + ha2);
        if (f.value("username") == m_options.user.toUtf8() && f.value("realm") == realm
            && f.value("nonce") == m_digestNonce && !m_digestNonce.isEmpty() && f.value("response") == expected)
            return true;
    }
    if (m_options.httpAuth == Options::HttpAuth::Basic && scheme == "Basic"
        && authorization.mid(6).trimmed()
               == (m_options.user + QLatin1Char(':') + m_options.password).toUtf8().toBase64())
        return true;
    QByteArray challenge;
    if (m_options.httpAuth == Options::HttpAuth::Digest) {
        m_digestNonce = QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 16) + md5Hex(head).left(8);
        challenge = "Digest realm=\"" + realm + "\", qop=\"auth\", nonce=\"" + m_digestNonce + "\", algorithm=MD5";
    } else {
        challenge = "Basic realm=\"" + realm + "\"";
    }
    ++m_refusals;
    *refusal = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: " + challenge
               + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    return false;
}

bool OnvifPeer::authorised(const QByteArray &request)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(request.constData(), std::size_t(request.size())) != tinyxml2::XML_SUCCESS)
        return false;
    const XMLElement *token = find(document.RootElement(), "UsernameToken");
    if (!token)
        return false;
    const QString user = textOf(token, "Username");
    const QByteArray digest = textOf(token, "Password").toLatin1();
    const QByteArray nonce = QByteArray::fromBase64(textOf(token, "Nonce").toLatin1());
    const QByteArray created = textOf(token, "Created").toUtf8();
    const QByteArray expected =
        QCryptographicHash::hash(nonce + created + m_options.password.toUtf8(), QCryptographicHash::Sha1).toBase64();
    if (user != m_options.user || digest != expected || nonce.isEmpty())
        return false;
    QMutexLocker lock(&m_mutex);
    const QDateTime stamped = QDateTime::fromString(QString::fromLatin1(created), Qt::ISODate);
    const qint64 deviceNow = QDateTime::currentSecsSinceEpoch() + m_clockOffset;
    if (!stamped.isValid() || qAbs(stamped.toSecsSinceEpoch() - deviceNow) > m_options.tokenWindowSeconds) {
        ++m_staleTokens;
        return false;
    }
    if (m_nonces.contains(nonce))
        return false; // a replayed token
    m_nonces.insert(nonce);
    return true;
}

QByteArray OnvifPeer::answer(const QByteArray &request, int *status)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(request.constData(), std::size_t(request.size())) != tinyxml2::XML_SUCCESS) {
        *status = 400;
        return fault("Sender", "ter:WellFormed", "not XML");
    }
    const XMLElement *body = find(document.RootElement(), "Body");
    const XMLElement *first = body ? body->FirstChildElement() : nullptr;
    if (!first) {
        *status = 400;
        return fault("Sender", "ter:WellFormed", "no body");
    }
    const QString name = QString::fromUtf8(localName(first));
    if (name != QStringLiteral("GetSystemDateAndTime") && !authorised(request)) {
        {
            QMutexLocker lock(&m_mutex);
            ++m_refusals;
        }
        *status = 400;
        return fault("Sender", "ter:NotAuthorized", "Sender not authorized");
    }
    const QByteArray reply = operation(name, request);
    if (reply.isEmpty()) {
        *status = 500;
        return fault("Receiver", "ter:ActionNotSupported", "no such operation");
    }
    return reply;
}

QByteArray OnvifPeer::operation(const QString &name, const QByteArray &request)
{
    if (m_options.beforeOperation)
        m_options.beforeOperation(name);
    tinyxml2::XMLDocument document;
    document.Parse(request.constData(), std::size_t(request.size()));
    const XMLElement *root = document.RootElement();
    const QByteArray base = "http://" + m_options.address.toLatin1() + ":" + QByteArray::number(httpPort());

    if (name == QStringLiteral("GetSystemDateAndTime")) {
        const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(clockOffset());
        const QDate d = now.date();
        const QTime t = now.time();
        return envelope("<tds:GetSystemDateAndTimeResponse><tds:SystemDateAndTime><tt:DateTimeType>Manual"
                        "</tt:DateTimeType><tt:DaylightSavings>false</tt:DaylightSavings><tt:UTCDateTime><tt:Time>"
                        "<tt:Hour>"
                        + QByteArray::number(t.hour()) + "</tt:Hour><tt:Minute>" + QByteArray::number(t.minute())
                        + "</tt:Minute><tt:Second>" + QByteArray::number(t.second())
                        + "</tt:Second></tt:Time><tt:Date><tt:Year>" + QByteArray::number(d.year())
                        + "</tt:Year><tt:Month>" + QByteArray::number(d.month()) + "</tt:Month><tt:Day>"
                        + QByteArray::number(d.day())
                        + "</tt:Day></tt:Date></tt:UTCDateTime></tds:SystemDateAndTime>"
                          "</tds:GetSystemDateAndTimeResponse>");
    }
    if (name == QStringLiteral("GetCapabilities") && m_options.capabilities) {
        return envelope("<tds:GetCapabilitiesResponse><tds:Capabilities>"
                        "<tt:Device><tt:XAddr>"
                        + base
                        + "/onvif/device_service</tt:XAddr><tt:IO><tt:InputConnectors>1"
                          "</tt:InputConnectors><tt:RelayOutputs>"
                        + QByteArray::number(m_options.relayOutputs)
                        + "</tt:RelayOutputs></tt:IO></tt:Device>"
                          "<tt:Events><tt:XAddr>"
                        + base
                        + "/onvif/event_service</tt:XAddr></tt:Events>"
                          "<tt:Media><tt:XAddr>"
                        + base
                        + "/onvif/media_service</tt:XAddr></tt:Media>"
                          "<tt:PTZ><tt:XAddr>"
                        + base
                        + "/onvif/ptz_service</tt:XAddr></tt:PTZ>"
                          "</tds:Capabilities></tds:GetCapabilitiesResponse>");
    }
    if (name == QStringLiteral("GetServices")) {
        QByteArray services;
        const QList<QPair<QByteArray, QByteArray>> list = {{"http://www.onvif.org/ver10/device/wsdl", "device"},
                                                           {"http://www.onvif.org/ver10/media/wsdl", "media"},
                                                           {"http://www.onvif.org/ver20/ptz/wsdl", "ptz"},
                                                           {"http://www.onvif.org/ver10/events/wsdl", "event"}};
        for (const auto &service : list)
            services += "<tds:Service><tds:Namespace>" + service.first + "</tds:Namespace><tds:XAddr>" + base
                        + "/onvif/" + service.second
                        + "_service</tds:XAddr><tds:Version><tt:Major>2</tt:Major>"
                          "<tt:Minor>0</tt:Minor></tds:Version></tds:Service>";
        return envelope("<tds:GetServicesResponse>" + services + "</tds:GetServicesResponse>");
    }
    if (name == QStringLiteral("GetDeviceInformation")) {
        return envelope("<tds:GetDeviceInformationResponse><tds:Manufacturer>Loopback</tds:Manufacturer>"
                        "<tds:Model>LB-100</tds:Model><tds:FirmwareVersion>1.0.0</tds:FirmwareVersion>"
                        "<tds:SerialNumber>LB0123456789</tds:SerialNumber><tds:HardwareId>LB-HW</tds:HardwareId>"
                        "</tds:GetDeviceInformationResponse>");
    }
    if (name == QStringLiteral("GetProfiles")) {
        QByteArray profiles;
        for (int s = 1; s <= m_options.sources; ++s) {
            for (int kind = 0; kind < 2; ++kind) {
                const QByteArray token = "Profile_" + QByteArray::number(s) + (kind ? "_sub" : "_main");
                profiles +=
                    "<trt:Profiles token=\"" + token + "\" fixed=\"true\"><tt:Name>" + token
                    + "</tt:Name><tt:VideoSourceConfiguration token=\"VSC_" + QByteArray::number(s)
                    + "\"><tt:SourceToken>VideoSource_" + QByteArray::number(s)
                    + "</tt:SourceToken></tt:VideoSourceConfiguration><tt:VideoEncoderConfiguration token=\"VEC_"
                    + token + "\"><tt:Encoding>H264</tt:Encoding><tt:Resolution><tt:Width>" + (kind ? "352" : "1920")
                    + "</tt:Width><tt:Height>" + (kind ? "288" : "1080")
                    + "</tt:Height></tt:Resolution></tt:VideoEncoderConfiguration></trt:Profiles>";
            }
        }
        return envelope("<trt:GetProfilesResponse>" + profiles + "</trt:GetProfilesResponse>");
    }
    if (name == QStringLiteral("GetStreamUri")) {
        record(QStringLiteral("GetStreamUri %1").arg(textOf(root, "ProfileToken")));
        return envelope("<trt:GetStreamUriResponse><trt:MediaUri><tt:Uri>" + escaped(m_options.streamUri)
                        + "</tt:Uri><tt:InvalidAfterConnect>false</tt:InvalidAfterConnect><tt:InvalidAfterReboot>false"
                          "</tt:InvalidAfterReboot><tt:Timeout>PT0S</tt:Timeout></trt:MediaUri>"
                          "</trt:GetStreamUriResponse>");
    }
    if (name == QStringLiteral("SetSynchronizationPoint")) {
        record(QStringLiteral("SetSynchronizationPoint %1").arg(textOf(root, "ProfileToken")));
        return envelope("<trt:SetSynchronizationPointResponse/>");
    }
    if (name == QStringLiteral("ContinuousMove")) {
        const QString token = textOf(root, "ProfileToken");
        if (find(root, "PanTilt"))
            record(QStringLiteral("ContinuousMove %1 pan %2 %3")
                       .arg(token, attributeOf(root, "PanTilt", "x"), attributeOf(root, "PanTilt", "y")));
        else
            record(QStringLiteral("ContinuousMove %1 zoom %2").arg(token, attributeOf(root, "Zoom", "x")));
        return envelope("<tptz:ContinuousMoveResponse/>");
    }
    if (name == QStringLiteral("Stop")) {
        record(QStringLiteral("Stop %1").arg(textOf(root, "ProfileToken")));
        return envelope("<tptz:StopResponse/>");
    }
    if (name == QStringLiteral("SetPreset") || name == QStringLiteral("RemovePreset")
        || name == QStringLiteral("GotoPreset")) {
        const QString preset = textOf(root, "PresetToken");
        record(QStringLiteral("%1 %2 %3").arg(name, textOf(root, "ProfileToken"), preset));
        const QByteArray reply = "<tptz:" + name.toLatin1() + "Response>"
                                 + (name == QStringLiteral("SetPreset")
                                        ? "<tptz:PresetToken>" + escaped(preset) + "</tptz:PresetToken>"
                                        : QByteArray())
                                 + "</tptz:" + name.toLatin1() + "Response>";
        return envelope(reply);
    }
    if (name == QStringLiteral("SetSystemDateAndTime")) {
        const XMLElement *utc = find(root, "UTCDateTime");
        const QDateTime set(
            QDate(textOf(utc, "Year").toInt(), textOf(utc, "Month").toInt(), textOf(utc, "Day").toInt()),
            QTime(textOf(utc, "Hour").toInt(), textOf(utc, "Minute").toInt(), textOf(utc, "Second").toInt()), Qt::UTC);
        if (set.isValid())
            setClockOffset(set.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch());
        record(QStringLiteral("SetSystemDateAndTime %1-%2-%3 %4:%5:%6 %7")
                   .arg(textOf(utc, "Year"), textOf(utc, "Month"), textOf(utc, "Day"), textOf(utc, "Hour"),
                        textOf(utc, "Minute"), textOf(utc, "Second"), textOf(root, "TZ")));
        return envelope("<tds:SetSystemDateAndTimeResponse/>");
    }
    if (name == QStringLiteral("SystemReboot")) {
        record(QStringLiteral("SystemReboot"));
        return envelope("<tds:SystemRebootResponse><tds:Message>Rebooting</tds:Message></tds:SystemRebootResponse>");
    }
    if (name == QStringLiteral("CreatePullPointSubscription")) {
        int id;
        {
            QMutexLocker lock(&m_mutex);
            id = m_nextSubscription++;
            m_subscriptions.insert(id, {});
        }
        record(QStringLiteral("CreatePullPointSubscription %1").arg(id));
        const QByteArray now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8();
        return envelope("<tev:CreatePullPointSubscriptionResponse><tev:SubscriptionReference><wsa5:Address>" + base
                        + "/onvif/subscription/" + QByteArray::number(id)
                        + "</wsa5:Address></tev:SubscriptionReference><wsnt:CurrentTime>" + now
                        + "</wsnt:CurrentTime><wsnt:TerminationTime>" + now
                        + "</wsnt:TerminationTime></tev:CreatePullPointSubscriptionResponse>");
    }
    if (name == QStringLiteral("PullMessages") || name == QStringLiteral("Unsubscribe")) {
        const QString to = textOf(root, "To");
        const int id = to.section(QLatin1Char('/'), -1).toInt();
        QList<QByteArray> messages;
        {
            QMutexLocker lock(&m_mutex);
            if (!m_subscriptions.contains(id))
                return fault("Receiver", "ter:InvalidArgVal", "no such subscription");
            if (name == QStringLiteral("Unsubscribe"))
                m_subscriptions.remove(id);
            else
                messages.swap(m_subscriptions[id]);
        }
        if (name == QStringLiteral("Unsubscribe")) {
            record(QStringLiteral("Unsubscribe %1").arg(id));
            return envelope("<wsnt:UnsubscribeResponse/>");
        }
        const QByteArray now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8();
        return envelope("<tev:PullMessagesResponse><tev:CurrentTime>" + now + "</tev:CurrentTime><tev:TerminationTime>"
                        + now + "</tev:TerminationTime>" + messages.join() + "</tev:PullMessagesResponse>");
    }
    return QByteArray();
}

void OnvifPeer::onDatagram()
{
    while (m_discovery->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_discovery->receiveDatagram();
        tinyxml2::XMLDocument document;
        const QByteArray data = datagram.data();
        if (document.Parse(data.constData(), std::size_t(data.size())) != tinyxml2::XML_SUCCESS
            || !find(document.RootElement(), "Probe"))
            continue;
        const QByteArray messageId = escaped(textOf(document.RootElement(), "MessageID"));
        record(QStringLiteral("Probe"));
        QString name = m_options.name;
        const QByteArray scopes = "onvif://www.onvif.org/type/video_encoder onvif://www.onvif.org/name/"
                                  + QUrl::toPercentEncoding(name)
                                  + " onvif://www.onvif.org/hardware/LB-100 "
                                    "onvif://www.onvif.org/MAC/"
                                  + escaped(m_options.mac);
        const QByteArray reply =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
            "xmlns:a=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
            "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\" "
            "xmlns:dn=\"http://www.onvif.org/ver10/network/wsdl\"><s:Header>"
            "<a:Action>http://schemas.xmlsoap.org/ws/2005/04/discovery/ProbeMatches</a:Action>"
            "<a:MessageID>urn:uuid:5f0e9c1a-0000-4000-8000-000000000001</a:MessageID><a:RelatesTo>"
            + messageId
            + "</a:RelatesTo><a:To>http://schemas.xmlsoap.org/ws/2004/08/addressing/role/anonymous</a:To></s:Header>"
              "<s:Body><d:ProbeMatches><d:ProbeMatch><a:EndpointReference><a:Address>"
              "urn:uuid:5f0e9c1a-0000-4000-8000-00123456789a</a:Address></a:EndpointReference>"
              "<d:Types>dn:NetworkVideoTransmitter</d:Types><d:Scopes>"
            + scopes + "</d:Scopes><d:XAddrs>http://" + m_options.address.toLatin1() + ":"
            + QByteArray::number(httpPort())
            + "/onvif/device_service</d:XAddrs><d:MetadataVersion>1</d:MetadataVersion></d:ProbeMatch>"
              "</d:ProbeMatches></s:Body></s:Envelope>";
        m_discovery->writeDatagram(reply, datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}
