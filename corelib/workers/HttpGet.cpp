/*
 * Fetches the alarm centre's JSON over HTTP and turns it into the entry table, making an
 * asynchronous request look blocking by means of a local event loop. get() publishes that loop
 * under m_loopMutex so that cancel() can end it from another thread; a cancellation stays in force
 * until rearm(). A successful body is logged with passwords masked and passed to readAnswer(),
 * which raises the flag that takeAnswerReady() collects. The table and that flag have no lock.
 */
#include "HttpGet.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <limits>
#include <memory>

#include "KovalinLog.h"

namespace {

// Shared by the reader and the log mask, so the two can't drift apart.
const QString kPasswordKey = QStringLiteral("TernPwd");

// A member that may come as a JSON number or as decimal text; anything else reads as 0.
int32_t numberOf(const QJsonValue &value)
{
    if (value.isDouble()) {
        // A number outside 32 bits (or not whole) counts as none, never as a wrapped value.
        const qint64 number = value.toInteger(std::numeric_limits<qint64>::min());
        // A fractional number comes back as the qint64 minimum and fails this test too: 2.5 gives
        // 0, and 4294967297 gives 0 instead of a wrapped 1.
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
            return 0;
        return int32_t(number);
    }
    if (value.isString()) {
        bool ok = false;
        const int32_t number = value.toString().trimmed().toInt(&ok, 10);
        // Surrounding blanks are accepted but trailing text is not: " 12 " gives 12, "12a" gives
        // 0.
        return ok ? number : 0;
    }
    return 0;
}

QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Lets a port sent as the number 8000 read the same as the text "8000".
    if (value.isDouble())
        return QString::number(value.toInteger());
    return {};
}

bool counts(const QJsonValue &scNo)
{
    // Absent, null and empty text mean no entry; a scNo of 0 still counts.
    return !(scNo.isUndefined() || scNo.isNull() || (scNo.isString() && scNo.toString().isEmpty()));
}

} // namespace

HttpGet::HttpGet() = default;
HttpGet::~HttpGet() = default;

void HttpGet::release()
{
    m_network.reset();
}

bool HttpGet::get(const QUrl &url)
{
    // Made here and not in the constructor because the manager must be used on the thread that
    // created it.
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    QEventLoop loop;
    {
        // Testing the flag and publishing the loop under one lock leaves no gap: an earlier
        // cancel() is seen here, a later one finds the loop.
        std::lock_guard<std::mutex> lock(m_loopMutex);
        if (m_cancelled)
            return false;
        m_loop = &loop;
    }
    std::unique_ptr<QNetworkReply> reply(m_network->get(request));
    // Connecting after the request has started is in time, as the reply finishes through this
    // thread's event loop, which runs only from exec(). The transfer time-out also ends in
    // finished.
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    {
        std::lock_guard<std::mutex> lock(m_loopMutex);
        // Cleared under the lock before the loop goes out of scope, so cancel() can't reach a
        // destroyed one.
        m_loop = nullptr;
    }
    if (!reply->isFinished()) {
        reply->abort(); // cancelled
        return false;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcKvUpdate) << "handle errors here";
        qCDebug(lcKvUpdate, "found error ....code: %d %d",
                reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), int(reply->error()));
        qCDebug(lcKvUpdate) << reply->errorString();
        return false;
    }
    const QByteArray body = reply->readAll();
    qCDebug(lcKvUpdate).noquote() << QString::fromUtf8(maskedForLog(body));
    // The return value of get() speaks for the request only; a body that isn't a JSON array leaves
    // the table and the ready flag untouched.
    readAnswer(body);
    return true;
}

void HttpGet::cancel()
{
    std::lock_guard<std::mutex> lock(m_loopMutex);
    m_cancelled = true;
    // Queued so that the quit runs on the loop's own thread, and so that one posted before exec()
    // starts is still delivered instead of lost.
    if (m_loop)
        QMetaObject::invokeMethod(m_loop, "quit", Qt::QueuedConnection);
}

void HttpGet::rearm()
{
    std::lock_guard<std::mutex> lock(m_loopMutex);
    m_cancelled = false;
}

bool HttpGet::readAnswer(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    // Counts accepted elements, not array positions: if the first element has no scNo, the second
    // one fills entry 0.
    int k = 0;
    for (const QJsonValue &element : document.array()) {
        if (k >= EntryCount)
            break; // one entry per alarm window; the rest has no window
        // An element that isn't an object becomes an empty one and is skipped for want of a scNo.
        const QJsonObject object = element.toObject();
        if (!counts(object.value(QStringLiteral("scNo"))))
            continue;
        AlarmCentreEntry &e = m_entries[size_t(k++)];
        e.scNo = numberOf(object.value(QStringLiteral("scNo")));
        e.cType = numberOf(object.value(QStringLiteral("cType")));
        if (e.cType != 1)
            continue; // the rest keeps what an earlier answer gave
        e.chNo = numberOf(object.value(QStringLiteral("chNo")));
        e.nType = numberOf(object.value(QStringLiteral("nType")));
        e.sType = numberOf(object.value(QStringLiteral("sType")));
        if (e.nType != 0)
            e.TernIp = textOf(object.value(QStringLiteral("TernIp")));
        else
            e.TernId = textOf(object.value(QStringLiteral("TernId")));
        e.TernPort = textOf(object.value(QStringLiteral("TernPort")));
        e.TernAcc = textOf(object.value(QStringLiteral("TernAcc")));
        e.TernPwd = textOf(object.value(kPasswordKey));
    }
    m_answerReady = true;
    return true;
}

QByteArray HttpGet::maskedForLog(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A body that can't be parsed can't be masked either, so only its size is logged.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return QByteArrayLiteral("(answer that is not a JSON array, ") + QByteArray::number(body.size()) + " bytes)";
    QJsonArray masked;
    for (const QJsonValue &element : document.array()) {
        if (!element.isObject()) {
            masked.append(element);
            continue;
        }
        QJsonObject object = element.toObject();
        if (object.contains(kPasswordKey))
            object.insert(kPasswordKey, QStringLiteral("***"));
        masked.append(object);
    }
    return QJsonDocument(masked).toJson(QJsonDocument::Compact);
}

bool HttpGet::takeAnswerReady()
{
    const bool ready = m_answerReady;
    m_answerReady = false;
    return ready;
}
