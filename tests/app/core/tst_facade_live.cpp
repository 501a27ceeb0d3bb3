// The facade against the device emulator: live video of a channel, automatic capture whose
// snapshots land as BMP files that ffprobe reads, named
// "<capture folder>/<device>_<channel + 1>/<yyyyMMddhhmmsszzz>.bmp", and the reconnection that
// reopens a window when its device comes back.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "EmulatorProcess.h"
#include "ProgramFolder.h"
#include "QueuedSignalSpy.h"
#include "core/CAutoCapture.h"
#include "core/CGlobalData.h"
#include "core/CGlobalLogic.h"
#include "core/CSqlLogManager.h"
#include "zabrel_client.h"
#include "zabrel_latestframesink.h"

// Qt Test runs the slots in the order of their declaration, and these build on one another: they
// share one device, one logic object and window 0. The snapshot test opens the live video, the
// reconnection test takes it over, the log test reads the entries that the earlier steps wrote,
// and the last one closes the window. Moving a slot can therefore break the ones after it.
class TestFacadeLive : public QObject
{
    Q_OBJECT

    EmulatorProcess m_emulator;
    CGlobalLogic *m_logic = nullptr;
    long m_device = 0;
    // Ties the sink to window 0: the sink is registered under this number, and createPlayWindow
    // gets the same one.
    const uintptr_t m_handle = 0x7100;
    std::shared_ptr<ZabrelLatestFrameSink> m_sink;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_emulator.start(1, 4), qPrintable(m_emulator.errorString()));
        m_logic = CGlobalLogic::Instance();
        QCOMPARE(m_logic->userLogin(QStringLiteral("admin"), QString(), 0, ""), 1);
        // Created before the device is added, so a quick connection is not missed.
        QueuedSignalSpy online(m_logic, &CGlobalLogic::deviceConnected);
        // Only -6 is tried again. Any other result ends the wait, and the check after it tells a
        // device number from an error.
        QVERIFY(QTest::qWaitFor(
            [&] {
                m_device = m_logic->addDevice(0, 0, m_emulator.address(0), m_emulator.port(0), QString(),
                                              QStringLiteral("admin"), QString(), QStringLiteral("Gate"), 0, 4, 2);
                return m_device != -6; // the loader pass has not made the default group yet
            },
            20000));
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));
        QTRY_VERIFY_WITH_TIMEOUT(online.size() > 0, 30000);
        m_sink = std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{ZabrelPixelLayout::Yuv420Planes, 0, 0});
        Zabrel_FrameSink_Register(m_handle, m_sink);
        m_logic->createPlayWindow(0, m_handle, 0);
    }

    void cleanupTestCase()
    {
        CAutoCapture::UnInstance();
        // cleanupTestCase also runs after a failed initTestCase, when the pointer may still be
        // null. The sink is unregistered last, after the preview and the logic that could feed it
        // are gone.
        if (m_logic != nullptr)
            m_logic->stopPreviewByWnd(0);
        CGlobalLogic::UnInstance();
        Zabrel_FrameSink_Unregister(m_handle);
    }

    void pathRules()
    {
        const QDateTime at(QDate(2016, 3, 5), QTime(7, 8, 9, 10));
        QCOMPARE(CAutoCapture::capturePath(QStringLiteral("/pics"), QStringLiteral("Gate"), 0, at),
                 QStringLiteral("/pics/Gate_1/20160305070809010.bmp"));
        // An empty device name still gives a folder, made of the underscore and the channel plus
        // one: channel 2 becomes "_3".
        QCOMPARE(CAutoCapture::capturePath(QStringLiteral("/pics"), QString(), 2, at),
                 QStringLiteral("/pics/_3/20160305070809010.bmp"));
        // A device name never leads out of the capture folder.
        const QString evil = CAutoCapture::capturePath(QStringLiteral("/pics"), QStringLiteral("../../etc/x"), 0, at);
        QVERIFY(evil.startsWith(QLatin1String("/pics/")));
        // One slash each before "pics", the device folder and the file. A fourth would mean that a
        // slash of the device name got through.
        QCOMPARE(evil.count(QLatin1Char('/')), 3);
    }

    void timerStartsLaterAndStops()
    {
        CAutoCapture *capture = CAutoCapture::Instance();
        // The second argument is in seconds: 60 becomes an interval of 60000 ms.
        capture->onAutoCapture(true, 60);
        QVERIFY(capture->isRunning());
        QCOMPARE(capture->intervalMs(), 60000);
        // Called while the timer runs, this replaces the interval without a stop in between.
        capture->onAutoCapture(true, 30);
        QCOMPARE(capture->intervalMs(), 30000);
        capture->onAutoCapture(false, 0);
        QVERIFY(!capture->isRunning());
    }

    void snapshotsOfLiveVideo()
    {
        const QString folder = programFolder() + QStringLiteral("/pictures");
        QCOMPARE(m_logic->setCapturePath(folder), 1);
        QCOMPARE(m_logic->getCapturePath(), folder);

        QueuedSignalSpy shown(m_logic, &CGlobalLogic::showVideoRsp);
        QCOMPARE(m_logic->startPreview(m_device, 0, 0, 1), 1);
        QCOMPARE(CGlobalData::Instance()->openWindows().size(), 1);
        // The window being reported open is not enough; three delivered frames show that there is
        // a picture to capture.
        QTRY_VERIFY_WITH_TIMEOUT(shown.size() > 0 && m_sink->delivered() >= 3, 30000);

        CAutoCapture::Instance()->onAutoCapture(true, 1);
        const QDir shots(folder + QStringLiteral("/Gate_1"));
        QTRY_VERIFY_WITH_TIMEOUT(shots.entryList({QStringLiteral("*.bmp")}, QDir::Files).size() >= 2, 30000);
        // Stopped before the folder is listed, so the timer adds no more files during the checks.
        CAutoCapture::Instance()->onAutoCapture(false, 0);

        // The names are digits of fixed width, so sorting by name is sorting by time and the first
        // file is the oldest.
        const QStringList files = shots.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{17}\\.bmp$")).match(files.first()).hasMatch(),
                 qPrintable(files.first()));
        const QString path = shots.filePath(files.first());
        // The headers of a common BMP take 14 + 40 = 54 bytes. The file may still be being
        // written, so the test waits until it holds more than that.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 54, 10000);
        QProcess probe;
        // The csv output without section names is one line such as "bmp,704,576".
        probe.start(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                     QStringLiteral("stream=codec_name,width,height"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                     path});
        QVERIFY(probe.waitForFinished(30000));
        const QString info = QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
        QVERIFY2(info.startsWith(QLatin1String("bmp,")), qPrintable(info));
        const QStringList size = info.split(QLatin1Char(','));
        // value() returns an empty string for a missing part, which converts to 0, so short output
        // fails here instead of reading out of range.
        QVERIFY(size.value(1).toInt() > 0 && size.value(2).toInt() > 0);
    }

    void reconnectionReopensTheWindow()
    {
        QueuedSignalSpy shown(m_logic, &CGlobalLogic::showVideoRsp);
        QueuedSignalSpy offline(m_logic, &CGlobalLogic::deviceDisconected);
        QueuedSignalSpy online(m_logic, &CGlobalLogic::deviceConnected);
        // The window is normally still open from the snapshot test; if it is not, it is opened
        // here.
        if (m_logic->isWindowPlaying(0) <= 0) {
            QCOMPARE(m_logic->startPreview(m_device, 0, 0, 1), 1);
            QTRY_VERIFY_WITH_TIMEOUT(shown.size() > 0, 30000);
        }
        m_emulator.kill();
        QTRY_VERIFY_WITH_TIMEOUT(offline.size() > 0, 60000);
        // The old stream must have ended before the spy is cleared, so that a signal counted later
        // belongs to the reopening.
        QTRY_VERIFY_WITH_TIMEOUT(m_logic->isWindowPlaying(0) <= 0, 30000);
        shown.clear();
        QVERIFY2(m_emulator.startAgain(), qPrintable(m_emulator.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(online.size() > 0, 90000);
        // The test does not call startPreview after the restart, so this signal has to come from
        // the reconnection itself.
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 30000);
        QCOMPARE(shown.last().at(0).toInt(), 0);
        const QList<WindowEntry> open = CGlobalData::Instance()->openWindows();
        // Reopening must not leave a second entry for the same window.
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first().device, int(m_device));
    }

    void operationLogOfLoginAndLiveVideo()
    {
        // The log-in (3, 21) and the live openings wrote their entries into the user's logs.db.
        QVERIFY(CSqlLogManager::exists());
        CSqlLogManager *log = CSqlLogManager::Instance();
        QVERIFY(log->databasePath().endsWith(QLatin1String("/data/users/admin/logs.db")));
        // Pending entries have to be stored before the query, or it could miss the latest ones.
        QVERIFY(log->waitIdle(30000));
        QCOMPARE(log->logSavingDays(), 30);
        QSignalSpy rows(log, &CSqlLogManager::queryLogInfoResult);
        const QDateTime now = QDateTime::currentDateTime();
        // The range ends a minute ahead so that entries written just now fall inside it. The rows
        // are read right after the call, so the result signal has to be emitted before it returns.
        log->queryLogs(128, now.addSecs(-3600), now.addSecs(60), 0, 0, -1, 0);
        QSet<uint32_t> subTypes;
        for (const QList<QVariant> &r : std::as_const(rows))
            subTypes.insert(r.at(0).value<Zabrel_LogInfo>().SubLogType);
        QVERIFY2(subTypes.contains(1) && subTypes.contains(5), qPrintable(QString::number(rows.size())));
    }

    void noWindowNoSnapshot()
    {
        m_logic->stopPreviewByWnd(0);
        QVERIFY(CGlobalData::Instance()->openWindows().isEmpty());
        const QDir shots(programFolder() + QStringLiteral("/pictures/Gate_1"));
        // The count is compared instead of expecting an empty folder, because pictures of the
        // earlier test are still there.
        const int before = int(shots.entryList({QStringLiteral("*.bmp")}, QDir::Files).size());
        CAutoCapture::Instance()->captureAll();
        // Gives a picture written with a delay the time to show up before the second count.
        QTest::qWait(200);
        QCOMPARE(int(shots.entryList({QStringLiteral("*.bmp")}, QDir::Files).size()), before);
    }
};

QTEST_MAIN(TestFacadeLive)
#include "tst_facade_live.moc"
