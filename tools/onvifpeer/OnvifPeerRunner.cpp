/*
 * Runs a test peer on a worker thread and an RTSP source in a child process, then joins the two
 * into one camera. The caller of start() blocks until serve() reports an outcome through m_state,
 * and stop() ends the worker's event loop and joins the thread. The camera starts the source
 * first, because the peer has to be given the source's address.
 */
#include "OnvifPeerRunner.h"
#include "EndsWithTest.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

OnvifPeerRunner::~OnvifPeerRunner()
{
    stop();
}

bool OnvifPeerRunner::start(const OnvifPeer::Options &options)
{
    stop();
    // Set before the thread exists, so an outcome left from an earlier run cannot satisfy the wait
    // below.
    m_state = State::Starting;
    // The lambda copies the options, so serve()'s reference stays valid whatever the caller does
    // with its own.
    m_thread.reset(QThread::create([this, options] { serve(options); }));
    m_thread->start();
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate also covers a worker that reported before this wait began.
    m_changed.wait(lock, [this] { return m_state != State::Starting; });
    const bool ok = m_state == State::Serving;
    lock.unlock();
    if (!ok)
        stop();
    return ok;
}

void OnvifPeerRunner::serve(const OnvifPeer::Options &options)
{
    // Lives on this stack until the loop ends, so m_peer is valid only until stop().
    OnvifPeer peer(options);
    const bool ok = peer.start();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_peer = ok ? &peer : nullptr;
        m_state = ok ? State::Serving : State::Failed;
    }
    m_changed.notify_all();
    if (ok) {
        QEventLoop loop; // ends at stop()'s quit(), also when that came first
        loop.exec();
    }
}

void OnvifPeerRunner::stop()
{
    if (!m_thread)
        return;
    m_thread->quit();
    m_thread->wait();
    m_thread.reset();
    m_peer = nullptr;
}

RtspSource::~RtspSource()
{
    if (m_process) {
        m_process->closeWriteChannel(); // the script ends when its input closes
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished(10000);
        }
        delete m_process;
    }
}

bool RtspSource::start(QString *reason)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo::exists(python)) {
        *reason = QStringLiteral("no /usr/bin/python3");
        return false;
    }
    m_process = new QProcess;
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    endWithTest(*m_process);
    m_process->start(python, {QStringLiteral(KV_RTSP_SOURCE_SCRIPT)});
    if (!m_process->waitForStarted(10000)) {
        *reason = QStringLiteral("cannot start the RTSP source");
        return false;
    }
    // The script prints its port once it serves; it fails at once without GStreamer.
    QByteArray out;
    // Output may arrive in pieces; the loop ends at a full line, at the script's exit or after 30
    // seconds of silence.
    while (!out.contains('\n') && m_process->state() == QProcess::Running && m_process->waitForReadyRead(30000))
        out += m_process->readAllStandardOutput();
    out += m_process->readAllStandardOutput();
    if (!out.startsWith("port ")) {
        // Gives a failing script time to exit, so that its error text is complete; the message
        // keeps the last 300 characters.
        m_process->waitForFinished(5000);
        *reason = QStringLiteral("RTSP source did not start: %1")
                      .arg(QString::fromLocal8Bit(m_process->readAllStandardError()).trimmed().right(300));
        return false;
    }
    // "port 8554\n" gives 8554: five characters are skipped and the newline is trimmed.
    m_port = out.mid(5).trimmed().toInt();
    return m_port > 0;
}

QString RtspSource::uri() const
{
    return QStringLiteral("rtsp://127.0.0.1:%1/live").arg(m_port);
}

QString RtspCamera::start(OnvifPeer::Options options)
{
    QString reason;
    if (!m_source.start(&reason))
        return reason;
    // Replaces whatever stream address the caller put in the options.
    options.streamUri = m_source.uri();
    m_runner.start(options);
    return QString();
}
