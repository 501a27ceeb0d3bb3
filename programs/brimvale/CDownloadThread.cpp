/*
 * Fetches a file and then its ".sig" on a worker thread: run() calls download() for each, and
 * download() calls attempt() once per HTTP request. The count of bytes written and the announced
 * size outlive a single request, so the next one can go on at that offset. Results are stored
 * under m_mutex before downloadFinished() goes out, and the getters take the same lock. The task
 * and retry fields have no lock, so they must be set before start(). m_stop is polled by the waits
 * and the retry loop, and nothing here clears it once set.
 */
#include "CDownloadThread.h"

#include <QDir>
#include <QEventLoop>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>

namespace {

// Longest wait, roughly, before a stop is noticed, both in the transfer's event loop and in
// pause().
constexpr int kStopPollMs = 50;
constexpr int kTransferTimeoutMs = 30000;
constexpr qint64 kMaxSignatureBytes = 16 * 1024;

// "bytes FIRST-LAST/TOTAL" of a 206 answer.
bool parseContentRange(const QByteArray &value, qint64 *first, qint64 *last, qint64 *total)
{
    static const QRegularExpression re(QStringLiteral("^\\s*bytes\\s+(\\d+)-(\\d+)/(\\d+)\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromLatin1(value));
    if (!m.hasMatch())
        return false;
    bool a = false, b = false, c = false;
    *first = m.captured(1).toLongLong(&a);
    *last = m.captured(2).toLongLong(&b);
    *total = m.captured(3).toLongLong(&c);
    // The pattern guarantees digits but not their number; a value beyond 64 bits fails here.
    return a && b && c;
}

} // namespace

CDownloadThread::CDownloadThread(QObject *parent)
    : QThread(parent)
{
}

CDownloadThread::~CDownloadThread()
{
    // run() uses the members, so the thread must have ended before they are destroyed; without the
    // stop, wait() could last a whole transfer.
    stopDownload();
    wait();
}

void CDownloadThread::setTask(const QUrl &url, const QString &folder, const QString &fileName)
{
    m_url = url;
    m_folder = folder;
    m_fileName = fileName;
}

void CDownloadThread::setRetryPolicy(int attempts, int delayMs)
{
    // Counts all requests for one file, the first included: 5 means at most four pauses. At least
    // one request is made.
    m_attempts = qMax(1, attempts);
    m_delayMs = qMax(0, delayMs);
}

void CDownloadThread::stopDownload()
{
    m_stop = true;
}

bool CDownloadThread::succeeded() const
{
    QMutexLocker lock(&m_mutex);
    return m_ok;
}

QString CDownloadThread::filePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_filePath;
}

QString CDownloadThread::signaturePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_filePath.isEmpty() ? QString() : m_filePath + QStringLiteral(".sig");
}

QString CDownloadThread::errorText() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}

void CDownloadThread::fail(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    // The first reason stays. Callers may therefore add a general text afterwards without hiding
    // the precise one.
    if (m_error.isEmpty())
        m_error = text;
}

void CDownloadThread::run()
{
    {
        QMutexLocker lock(&m_mutex);
        m_ok = false;
        m_filePath.clear();
        m_error.clear();
    }
    QNetworkAccessManager nam; // lives in this thread only
    const QString path = m_folder + QLatin1Char('/') + m_fileName;
    if (!QDir().mkpath(m_folder)) {
        fail(tr("The folder %1 cannot be made.").arg(m_folder));
    } else if (download(nam, m_url, path, true, -1)) {
        // Only the path gets the suffix, so a query stays behind it: "/a/setup.run?x=1" becomes
        // "/a/setup.run.sig?x=1". signaturePath() relies on the same suffix for the local name.
        QUrl sigUrl = m_url;
        sigUrl.setPath(m_url.path() + QStringLiteral(".sig"));
        if (download(nam, sigUrl, path + QStringLiteral(".sig"), false, kMaxSignatureBytes)) {
            QMutexLocker lock(&m_mutex);
            m_ok = true;
            m_filePath = path;
        } else {
            QFile::remove(path); // an installer without its signature is of no use
        }
    }
    // Sent on success and failure alike, with the mutex released: a directly connected slot may
    // call the getters, which would deadlock on a held QMutex.
    emit downloadFinished();
}

bool CDownloadThread::download(QNetworkAccessManager &nam, const QUrl &url, const QString &path, bool progress,
                               qint64 maxBytes)
{
    // One QSaveFile serves all tries. It collects the bytes in a temporary file, and only commit()
    // puts them under the final name.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("%1 cannot be written: %2").arg(path, out.errorString()));
        return false;
    }
    qint64 written = 0;
    qint64 total = -1;
    for (int i = 0; i < m_attempts && !m_stop; ++i) {
        if (i > 0 && !pause(m_delayMs))
            break;
        switch (attempt(nam, url, out, written, total, progress, maxBytes)) {
        case Attempt::Complete:
            if (!out.commit()) {
                fail(QStringLiteral("%1 cannot be written: %2").arg(path, out.errorString()));
                return false;
            }
            return true;
        case Attempt::Refused:
            out.cancelWriting();
            return false;
        case Attempt::Broken:
            // Leaves the switch only, so the loop goes on to the next try.
            break;
        }
    }
    if (m_stop)
        fail(tr("The download was stopped."));
    fail(tr("The download of %1 broke off.").arg(url.toDisplayString()));
    out.cancelWriting();
    return false;
}

CDownloadThread::Attempt CDownloadThread::attempt(QNetworkAccessManager &nam, const QUrl &url, QSaveFile &out,
                                                  qint64 &written, qint64 &total, bool progress, qint64 maxBytes)
{
    QNetworkRequest request(url);
    // The first try sends "bytes=0-"; after 1000 stored bytes it is "bytes=1000-".
    request.setRawHeader("Range", "bytes=" + QByteArray::number(written) + '-');
    // Byte offsets must be those of the file itself, never of a compressed body.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply *reply = nam.get(request);

    bool accepted = false;
    QString refusal;
    bool writeFailed = false;
    // Called on new headers, before each read and once after the loop; the first verdict stands,
    // as later calls return at once.
    auto checkHeaders = [&] {
        if (accepted || !refusal.isEmpty())
            return;
        // Without a status no HTTP answer came; the reply's error code then decides below.
        const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!statusValue.isValid())
            return;
        const int status = statusValue.toInt();
        if (status == 200) {
            // The whole file from its start: whatever an earlier try wrote goes.
            if (written > 0 && (!out.seek(0) || !out.resize(0))) {
                writeFailed = true;
                return;
            }
            written = 0;
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            total = length.isValid() ? length.toLongLong() : -1;
            accepted = true;
        } else if (status == 206) {
            qint64 first = 0, last = 0, size = 0;
            // The rest must start where the file ends and reach its last byte. With 1000 of 5000
            // bytes written only "bytes 1000-4999/5000" passes; another total than before means
            // the file changed, and joining the two parts would corrupt it.
            if (!parseContentRange(reply->rawHeader("Content-Range"), &first, &last, &size) || first != written
                || last != size - 1 || (total >= 0 && size != total)) {
                refusal = tr("The server answered with a range that was not asked for.");
                return;
            }
            total = size;
            accepted = true;
        } else {
            // Any other status, a 503 too, ends the download without a further try.
            refusal = tr("The server answered %1 %2.")
                          .arg(status)
                          .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        }
        if (accepted && maxBytes >= 0 && total > maxBytes)
            refusal = tr("The file on the server is larger than expected.");
    };

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, checkHeaders);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        checkHeaders();
        if (!accepted || !refusal.isEmpty() || writeFailed) {
            reply->abort();
            return;
        }
        const QByteArray data = reply->readAll();
        // Checked before writing, so that surplus bytes do not reach the file.
        if (total >= 0 && written + data.size() > total) {
            refusal = tr("The server sent more than it announced.");
            reply->abort();
            return;
        }
        if (out.write(data) != data.size()) {
            writeFailed = true;
            reply->abort();
            return;
        }
        written += data.size();
        if (progress)
            emit updateDownloadProgress(written, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer stopPoll;
    // Setting m_stop wakes no event loop, so the timer looks at it. abort() makes the reply
    // finish, which quits the loop.
    QObject::connect(&stopPoll, &QTimer::timeout, &loop, [&] {
        if (m_stop)
            reply->abort();
    });
    stopPoll.start(kStopPollMs);
    // A reply that is already finished will not emit finished() again, and exec() would then wait
    // for ever.
    if (!reply->isFinished())
        loop.exec();
    stopPoll.stop();

    checkHeaders();
    // An aborted reply is closed and has nothing more to read; after a normal end, bytes may still
    // be buffered.
    if (accepted && refusal.isEmpty() && !writeFailed && reply->isOpen()) {
        const QByteArray rest = reply->readAll();
        if (!rest.isEmpty() && (total < 0 || written + rest.size() <= total) && out.write(rest) == rest.size()) {
            written += rest.size();
            if (progress)
                emit updateDownloadProgress(written, total);
        }
    }
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorString = reply->errorString();
    reply->deleteLater();

    // These two verdicts come before the error code: abort() leaves a cancel error, which would
    // otherwise count as connection trouble and be tried again.
    if (writeFailed) {
        fail(QStringLiteral("%1 cannot be written: %2").arg(out.fileName(), out.errorString()));
        return Attempt::Refused;
    }
    if (!refusal.isEmpty()) {
        fail(refusal);
        return Attempt::Refused;
    }
    if (m_stop)
        return Attempt::Broken;
    if (error == QNetworkReply::NoError && accepted) {
        // Without an announced size a cut-off body cannot be told from a whole one, so even a
        // clean end is refused.
        if (total < 0) {
            fail(tr("The server did not tell the size of the file."));
            return Attempt::Refused;
        }
        if (written == total)
            return Attempt::Complete;
    }
    // Qt numbers its network and proxy errors below ContentAccessDenied; a transfer timeout is
    // among them, as a cancelled operation.
    if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) {
        qWarning("Brimvale: download of %s broke off at %lld bytes: %s", qPrintable(url.toDisplayString()), written,
                 qPrintable(errorString));
        return Attempt::Broken; // connection or transfer trouble: try again from `written`
    }
    if (error == QNetworkReply::NoError)
        return Attempt::Broken; // fewer bytes than announced without an error report
    fail(tr("The download failed: %1").arg(errorString));
    return Attempt::Refused;
}

bool CDownloadThread::pause(int ms)
{
    // Sleeps in short steps so that a stop ends the wait early; 120 ms takes three steps, 150 ms.
    // False means stopped.
    for (int waited = 0; waited < ms && !m_stop; waited += kStopPollMs)
        QThread::msleep(kStopPollMs);
    return !m_stop;
}
