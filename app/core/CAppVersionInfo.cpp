/*
 * Reads version blocks from an ini file and asks for updates on a thread of its own. The
 * constructor fills the program blocks and starts run(), which counts short passes and calls
 * checkUpdate when the count is reached. checkUpdate publishes the answer in m_newest and then
 * raises m_updateAvailable; startUpdate uses both to launch the updater and ends the checking.
 * m_lock guards the blocks shared between the threads, while the two flags are atomic.
 */
#include "CAppVersionInfo.h"

#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "CGlobalLogic.h"
#include "CIniFile.h"
#include "ProgramFolder.h"
#include "TextCodec.h"
#include "core/LunvikLog.h"

namespace {

CAppVersionInfo *g_version = nullptr;
// Starting at 5990, the eleventh pass meets kCheckPass after ten sleeps of 100 ms, about one
// second. Later rounds count from 0 to 6000, which is 6001 passes or about ten minutes.
constexpr int kFirstPass = 5990;
constexpr int kCheckPass = 6000;
constexpr unsigned long kPassMs = 100;

QString versionFile()
{
    return programFolder() + QStringLiteral("/version.txt");
}

} // namespace

CAppVersionInfo *CAppVersionInfo::Instance()
{
    if (g_version == nullptr)
        g_version = new CAppVersionInfo(true);
    return g_version;
}

CAppVersionInfo *CAppVersionInfo::existing()
{
    return g_version;
}

void CAppVersionInfo::UnInstance()
{
    delete g_version;
    g_version = nullptr;
}

void CAppVersionInfo::parseVersion(const QString &text, unsigned numbers[5])
{
    // Cleared first, so a text with too few parts leaves zeros and not the caller's old values.
    for (int i = 0; i < 5; ++i)
        numbers[i] = 0;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 5)
        return;
    for (int i = 0; i < 5; ++i) {
        QString part = parts[i];
        // Only the first part may carry a capital V. "V5.20.7.12.3" gives 5, 20, 7, 12, 3; a part
        // that is not a number gives 0.
        if (i == 0 && part.startsWith(QLatin1Char('V')))
            part = part.mid(1);
        numbers[i] = part.toUInt();
    }
}

CAppVersionInfo::Block CAppVersionInfo::readBlock(const QString &group)
{
    Block block;
    CIniFile ini(versionFile());
    auto key = [&group](const char *name) { return group + QLatin1Char('/') + QLatin1String(name); };
    block.version = ini.value(key("version")).toString();
    parseVersion(block.version, block.numbers);
    // A missing or differently written date gives an invalid QDateTime, so test isValid() before
    // using it.
    block.releaseDate = QDateTime::fromString(ini.value(key("releasedate")).toString(), QStringLiteral("yyyyMMdd"));
    block.email = ini.value(key("email")).toString();
    block.homePage = ini.value(key("homepage")).toString();
    block.whatsNew = ini.value(key("whatsnew")).toString();
    block.updatable = ini.value(key("updatable"), false).toBool();
    block.appName = ini.value(key("appname")).toString();
    return block;
}

QByteArray CAppVersionInfo::queryText(const unsigned numbers[5])
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d.%d.%d.%d", int(numbers[0]) - 1, 20, int(numbers[2]), int(numbers[3]));
    return QByteArray(text);
}

void CAppVersionInfo::readAnswer(const QByteArray &version, const unsigned programNumbers[5], Block *newest)
{
    const QList<QByteArray> parts = version.split('.');
    newest->numbers[0] = programNumbers[0];
    newest->numbers[1] = 20;
    newest->numbers[2] = parts.size() > 2 ? parts[2].toUInt() : 0;
    newest->numbers[3] = parts.size() > 3 ? parts[3].toUInt() : 0;
    newest->numbers[4] = 0;
    newest->version = QStringLiteral("V%1.%2.%3.%4")
                          .arg(newest->numbers[0])
                          .arg(newest->numbers[1])
                          .arg(newest->numbers[2])
                          .arg(newest->numbers[3]);
}

CAppVersionInfo::CAppVersionInfo(bool startThread)
{
    m_fileExists = QFileInfo::exists(versionFile());
    m_program = readBlock(QStringLiteral("info"));
    m_thessor = readBlock(QStringLiteral("ThessorInfo"));
    if (startThread) {
        // Set before start(), because run() tests the flag at once and would otherwise return.
        m_running = true;
        start();
    }
}

CAppVersionInfo::~CAppVersionInfo()
{
    // The loop sees the flag after its current pass. wait() may therefore take one sleep, or as
    // long as an update query that is under way, and keeps the members alive until the thread is
    // done.
    m_running = false;
    wait();
}

CAppVersionInfo::Block CAppVersionInfo::programInfo() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_program;
}

CAppVersionInfo::Block CAppVersionInfo::newestInfo() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_newest;
}

CAppVersionInfo::Block CAppVersionInfo::thessorInfo() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_thessor;
}

bool CAppVersionInfo::checkUpdate()
{
    unsigned numbers[5];
    {
        // The lock is held only for the copy, not during the query, so the info getters do not
        // wait for the update service.
        std::lock_guard<std::mutex> guard(m_lock);
        std::memcpy(numbers, m_program.numbers, sizeof(numbers));
    }
    UpdateQuery query{};
    const QByteArray text = queryText(numbers);
    copyToField(query.Version, sizeof(query.Version), text);
    const bool available = CGlobalLogic::checkBrimvale(&query);
    Block newest;
    // strnlen bounds the read to the field, even when the answer fills it without a terminating
    // zero.
    readAnswer(QByteArray(query.Version, qsizetype(strnlen(query.Version, sizeof(query.Version)))), numbers, &newest);
    newest.downloadUrl = fromLocalField(query.DownloadUrl, sizeof(query.DownloadUrl));
    newest.whatsNew = fromLocalField(query.UpdateText, sizeof(query.UpdateText));
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_newest = newest;
    }
    // Raised only after m_newest is stored, so whoever sees the flag finds the matching download
    // address.
    m_updateAvailable = available;
    return available;
}

bool CAppVersionInfo::startUpdate()
{
    if (!m_updateAvailable)
        return false;
    qCDebug(lcLvCore) << "start run update";
    const QString folder = programFolder();
    const QString updates = folder + QStringLiteral("/updates/");
    QDir().mkpath(updates);
    const QString url = newestInfo().downloadUrl;
    const bool started = QProcess::startDetached(folder + QStringLiteral("/Brimvale"),
                                                 {url, updates, QCoreApplication::applicationName(), folder});
    m_updateAvailable = false;
    // Ends the check thread's loop too: once an updater start has been tried, successful or not,
    // this object makes no further periodic checks.
    m_running = false;
    emit brimvaled(false);
    return started;
}

void CAppVersionInfo::run()
{
    int pass = kFirstPass;
    while (m_running) {
        if (pass++ == kCheckPass) {
            // The query runs first, so updateAvailable() can be true without a signal when
            // version.txt does not mark the program as updatable. The signal is emitted on the
            // check thread.
            if (checkUpdate() && programInfo().updatable)
                emit brimvaled(true);
            pass = 0;
        }
        QThread::msleep(kPassMs);
    }
}
