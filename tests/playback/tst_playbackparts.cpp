/*
 * Runs playback sessions against a fake connection and compares what reaches the device, what
 * reaches the listener and what lands on disk. The setup step installs a factory that makes the
 * fake, brings the client up with a logged-in user and inserts device 1, which the session tests
 * then use. That one connection is shared by the tests, so a test that compares its call list
 * empties it first. The remaining tests call text, naming, store and conversion helpers directly
 * with fixed input.
 */
#include <QtTest>

#include "CDeviceInfoManager.h"
#include "CPlayBackMdl.h"
#include "CPlaybackCenter.h"
#include "CPlaybackSession.h"
#include "FakeConnection.h"
#include "IPlaybackListener.h"
#include "ManualClock.h"
#include "PlaybackErrorText.h"
#include "zabrel_client.h"

// The pieces of playback and download that need no device: texts, file names, the store's
// slots, the interface record of a found file and the session's position reports.
namespace {

// Keeps what a session reports, in order of arrival, so that a test can check both the events and
// their number. The session pointer is ignored, as each test that listens knows which sessions it
// gave the listener to.
struct Listener : IPlaybackListener
{
    QVector<QPair<int32_t, int32_t>> events;
    int32_t onPlaybackEvent(int32_t event, CPlaybackSession *, int32_t value) override
    {
        events.append({event, value});
        return 0;
    }
};

// A device connection that records the playback calls it gets.
struct PlayConnection : FakeConnection
{
    // The connection made last, set by the constructor and nulled by the destructor. The factory
    // hands the object over to its caller, so this pointer is the tests' way to reach it and they
    // never delete it.
    static PlayConnection *current;
    QStringList calls;
    // The answer SeekPlayback gives. It belongs to the shared connection, so a test that sets it
    // to false has to set it back.
    bool seekAnswer = true;
    PlayConnection() { current = this; }
    ~PlayConnection() override { current = nullptr; }
    int32_t PlaybackByRecordFile(int32_t, int32_t, const RecordFileEntry *entry, PlayPosCallBack, PlayDataCallBack,
                                 void *) override
    {
        // The begin time shows which file of the list was chosen, since the test files share one
        // path. The start calls answer 41, 42 and 43, so the returned handle also tells which of
        // them was used.
        calls << QStringLiteral("play %1").arg(entry->begin);
        return 41;
    }
    // Counts the downloads written and goes into each file's content, so a test can tell which
    // download a file came from and notice one that was overwritten.
    int downloads = 0;
    // Writes the whole download into the file it is given, as the device libraries do.
    void writeDownload(const char *path)
    {
        // Truncate makes a reused name lose its earlier content, which the test comparing contents
        // would catch. When the file can't be opened, nothing is written and the counter stays as
        // it is.
        QFile file(QString::fromUtf8(path));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QByteArray("download ") + QByteArray::number(++downloads));
    }
    int32_t DownLoadByRecordFile(int32_t, int32_t, const RecordFileEntry *, const char *path, PlayPosCallBack,
                                 void *) override
    {
        // Only the file name is recorded, because the folder is a temporary one that differs from
        // run to run.
        calls << QStringLiteral("download %1").arg(QFileInfo(QString::fromUtf8(path)).fileName());
        writeDownload(path);
        return 42;
    }
    int32_t DownLoadByTime(int32_t, int32_t, int64_t, int64_t, char *, const char *path, PlayPosCallBack,
                           void *) override
    {
        calls << QStringLiteral("span %1").arg(QFileInfo(QString::fromUtf8(path)).fileName());
        writeDownload(path);
        return 43;
    }
    bool SeekPlayback(int32_t, int32_t seconds, int32_t) override
    {
        calls << QStringLiteral("seek %1").arg(seconds);
        return seekAnswer;
    }
    bool PausePlayback(int32_t, bool pause) override
    {
        calls << QStringLiteral("pause %1").arg(pause);
        return true;
    }
    int32_t FastPlayback(int32_t, int32_t, int32_t level) override
    {
        calls << QStringLiteral("fast %1").arg(level);
        return 1;
    }
    int32_t SlowPlayback(int32_t, int32_t, int32_t level) override
    {
        calls << QStringLiteral("slow %1").arg(level);
        return 1;
    }
    bool StopPlayback(int32_t) override
    {
        calls << QStringLiteral("stop");
        return true;
    }
    bool StopDownload(int32_t) override
    {
        calls << QStringLiteral("stop download");
        return true;
    }
};
PlayConnection *PlayConnection::current = nullptr;
} // namespace
// A static member has to be defined in a namespace that encloses its class, and the unnamed one
// does not enclose FakeConnection. That is why it is closed before this line and opened again
// after it.
int FakeConnection::liveObjects = 0;
namespace {

// The begin of the first test file, in seconds. The other file times and the seek targets are
// offsets from it.
constexpr uint32_t kBegin = 1700000000;

// Set in the client's event callback and polled by the setup step. Being atomic, it works
// whichever thread the callback runs on.
std::atomic<bool> g_loaded{false};
void onEvent(int32_t eventClass, int32_t code, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
    if (eventClass == ClientEvent_Media && code == MediaEvent_UserDataLoaded)
        g_loaded = true;
}

// A file-list request of three hour-long files for device 1, channel 0, window 300.
std::shared_ptr<PlaybackSession> threeFiles(int32_t index, int64_t seek)
{
    auto request = std::make_shared<PlaybackSession>();
    request->handle = 300;
    request->deviceId = 1;
    request->window = 300;
    // An absolute time, not an offset into a file; 0 asks for no seek.
    request->startTime = seek;
    request->currentIndex = index;
    for (uint32_t i = 0; i < 3; ++i) {
        RecordFileRow row;
        // The files leave gaps between them: they cover kBegin to +600, +7200 to +10800 and +14400
        // to +18000.
        row.startTime = kBegin + i * 7200;
        row.endTime = row.startTime + (i == 0 ? 600 : 3600); // the first file is 10 minutes long
        row.path = "/idea0/file.h264";
        request->files.push_back(row);
    }
    return request;
}

// Builds a reply with just the three fields that the error text tests vary.
LogicMessage message(int32_t code, int32_t kind, int32_t result)
{
    LogicMessage msg;
    msg.setCode(code);
    msg.setKind(kind);
    msg.setResult(result);
    return msg;
}

} // namespace

class tst_playbackparts : public QObject
{
    Q_OBJECT
    PlayConnection &device() { return *PlayConnection::current; }

private slots:
    // The order matters: the factory is in place before the client starts, so connections it makes
    // are fakes, and the device is inserted only after the user's data has loaded.
    void initTestCase()
    {
        ISocketInterFace::setFactory(ISocketInterFace::FamilyMaker,
                                     []() -> ISocketInterFace * { return new PlayConnection; });
        // A logged-in user gives the device list its folder.
        QCOMPARE(Zabrel_Client_Init(0, &onEvent, nullptr, 0), 0);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        // Keeps the event loop running while it waits, for up to 30 seconds, until onEvent has
        // seen the loaded event.
        QTRY_VERIFY_WITH_TIMEOUT(g_loaded.load(), 30000);
        Zabrel_DeviceInfo d;
        CDeviceInfoManager::initDeviceInfo(&d);
        // The ID matches the deviceId in the test requests, and the name "Hall" is the first part
        // of the download names expected further down.
        d.ID = 1;
        std::strcpy(d.Name, "Hall");
        std::strcpy(d.Password, "secret");
        d.LoginID = 7;
        d.Vendor = 0;
        QVERIFY(CDeviceInfoManager::instance()->insertDevice(&d));
        // Has the factory's connection made now. device() dereferences the pointer without a
        // check, so the tests can't run unless the next line holds.
        QVERIFY(ISocketInterFace::getConnection(2, 0));
        QVERIFY(PlayConnection::current);
    }

    // The seek given to the device is relative to the file's begin: kBegin + 90 becomes "seek 90".
    // Both ends count as outside, as the begin needs no seek and kBegin + 600 is already past the
    // 600 s file. A target inside the second file gives no seek either, although that file is the
    // one played.
    void startSeeksOnlyInsideTheFirstFile_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("seek");
        QTest::addColumn<QStringList>("calls");
        const uint32_t second = kBegin + 7200;
        QTest::newRow("inside the first")
            << 0 << qint64(kBegin + 90) << QStringList{QString("play %1").arg(kBegin), "seek 90"};
        QTest::newRow("at its begin") << 0 << qint64(kBegin) << QStringList{QString("play %1").arg(kBegin)};
        QTest::newRow("at its end") << 0 << qint64(kBegin + 600) << QStringList{QString("play %1").arg(kBegin)};
        QTest::newRow("none") << 0 << qint64(0) << QStringList{QString("play %1").arg(kBegin)};
        QTest::newRow("not the first file") << 1 << qint64(second + 90) << QStringList{QString("play %1").arg(second)};
    }

    void startSeeksOnlyInsideTheFirstFile()
    {
        QFETCH(int, index);
        QFETCH(qint64, seek);
        QFETCH(QStringList, calls);
        Listener listener;
        CPlaybackSession session(&listener);
        device().calls.clear();
        // False asks for playback and not a download, so the folder is empty and the handle is the
        // 41 of PlaybackByRecordFile.
        QCOMPARE(session.DownLoadByRecordFile(false, *threeFiles(index, seek), std::string()), 41);
        QCOMPARE(device().calls, calls);
        QCOMPARE(session.window(), 300);
        QVERIFY(session.Stop());
        QVERIFY(!session.running());
        // Stop also releases the window taken from the request; -1 stands for none.
        QCOMPARE(session.window(), -1);
    }

    void refusedStartSeekStopsThePlayback()
    {
        Listener listener;
        CPlaybackSession session(&listener);
        device().calls.clear();
        device().seekAnswer = false;
        // The device did start the playback with handle 41, yet the caller gets 0. The session
        // therefore has to stop it itself, or it would go on with nobody holding its handle.
        QCOMPARE(session.DownLoadByRecordFile(false, *threeFiles(0, kBegin + 5), std::string()), 0);
        // Put back for the later tests, which use the same connection.
        device().seekAnswer = true;
        QCOMPARE(device().calls.last(), QString("stop"));
        QVERIFY(!session.running());
    }

    void seekMovesBySpanOfTheFirstFile()
    {
        Listener listener;
        CPlaybackSession session(&listener);
        auto request = threeFiles(2, 0);
        QVERIFY(session.DownLoadByRecordFile(false, *request, std::string()) != 0);
        device().calls.clear();
        // The position is per mille: 500 of the 600 s span gives 600 * 500 / 1000 = 300. The span
        // is that of the first file even though the third, an hour long, was started. The answer
        // is zero although the device accepted the seek.
        QVERIFY(!session.StartByFile(500, *request));
        QCOMPARE(device().calls, QStringList{"seek 300"}); // half of the 600 s first file
        session.Stop();
    }

    // Step 2 is faster, 1 slower and 0 normal. The steps 1, 1, 2, 2 go two levels down and back
    // up, giving slow 1, slow 2, slow 1, slow 0. Level 0 is sent through the call of the side it
    // is reached from, hence "fast 0" after faster and slower. A refused step sends nothing to the
    // device.
    void speedStepsOneLevelAtATime_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("lastAnswer");
        QTest::newRow("three faster, a fourth refused")
            << QList<int>{2, 2, 2, 2} << QStringList{"fast 1", "fast 2", "fast 3"} << false;
        QTest::newRow("slower then back")
            << QList<int>{1, 1, 2, 2} << QStringList{"slow 1", "slow 2", "slow 1", "slow 0"} << true;
        QTest::newRow("faster then slower") << QList<int>{2, 1} << QStringList{"fast 1", "fast 0"} << true;
        QTest::newRow("normal") << QList<int>{2, 2, 0} << QStringList{"fast 1", "fast 2", "fast 0"} << true;
        QTest::newRow("unknown step") << QList<int>{5} << QStringList{} << false;
    }

    void speedStepsOneLevelAtATime()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QStringList, calls);
        QFETCH(bool, lastAnswer);
        Listener listener;
        CPlaybackSession session(&listener);
        QVERIFY(session.DownLoadByRecordFile(false, *threeFiles(0, 0), std::string()) != 0);
        device().calls.clear();
        bool answer = false;
        // Only the last step's answer is kept, so a row's lastAnswer says nothing about the steps
        // before it.
        for (int step : steps)
            answer = session.SetSpeed(step);
        QCOMPARE(device().calls, calls);
        QCOMPARE(answer, lastAnswer);
        session.Stop();
    }

    // The total is 1000, so the done count is also the per-mille position. After 30 seconds of
    // silence a download above 950 is reported as complete, with value 1000, while one at exactly
    // 950 is reported as stalled. At 29 seconds nothing is reported; event 0 in a row stands for
    // that.
    void stalledDownloadIsReported_data()
    {
        QTest::addColumn<uint>("done");
        QTest::addColumn<uint>("silence");
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("value");
        QTest::newRow("above 950") << 951u << 30u << int(PlaybackEvent_DownloadPosition) << 1000;
        QTest::newRow("at 950") << 950u << 30u << int(PlaybackEvent_DownloadStalled) << 0;
        QTest::newRow("not yet") << 500u << 29u << 0 << 0;
    }

    void stalledDownloadIsReported()
    {
        QFETCH(uint, done);
        QFETCH(uint, silence);
        QFETCH(int, event);
        QFETCH(int, value);
        const std::time_t now = 1800000000;
        static ManualClock clock; // outlives an early return before the clock is taken out
        clock.setWallMs(int64_t(now) * 1000);
        // The clock stands still at `now` for the whole download, so a watchdog pass at now +
        // silence sees exactly that many seconds without progress.
        CPlaybackSession::setClock(&clock);
        Listener listener;
        CPlaybackSession session(&listener);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        QCOMPARE(session.DownLoadByRecordFile(true, *threeFiles(0, 0), folder), 42);
        QVERIFY(QRegularExpression("^download Hall_1_\\d+\\.h264$").match(device().calls.last()).hasMatch());
        CPlaybackSession::onProgress(42, 1000, done, &session);
        // Drops the events from the start and the progress report, leaving only those of the
        // watchdog.
        listener.events.clear();
        session.watchdogPass(uint32_t(now + silence));
        session.watchdogPass(uint32_t(now + silence)); // repeats until the download is stopped
        CPlaybackSession::setClock(nullptr);
        if (event) {
            QCOMPARE(listener.events.size(), 2);
            QCOMPARE(listener.events.first(), qMakePair(int32_t(event), int32_t(value)));
        } else {
            QVERIFY(listener.events.isEmpty());
        }
        QVERIFY(session.StopDownload());
        QVERIFY(!session.running());
        QCOMPARE(session.mode(), int32_t(PlaybackMode_DownloadFile)); // no reset
    }

    // Downloads of one channel started in one second, by file and by time, each give a whole
    // file of their own, and a file of the operator's under a free name is left as it was: the
    // stamped name when it is free, else that name numbered.
    void downloadsStartedInOneSecondGiveFilesOfTheirOwn()
    {
        const std::time_t now = 1800000000;
        static ManualClock clock;
        clock.setWallMs(int64_t(now) * 1000);
        CPlaybackSession::setClock(&clock);
        // The expected name is built from the clock's second in local time by the session's own
        // name helper, so the test holds in every time zone.
        std::tm local{};
        localtime_r(&now, &local);
        const QString stamped = QString::fromStdString(CPlaybackSession::downloadFileName("Hall", 0, local));
        const QString stem = stamped.chopped(int(qstrlen(".h264")));
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        // Occupies the third name before any download starts. The downloads then take the plain
        // name, _2 and, with _3 already there, _4.
        QFile own(dir.filePath(stem + "_3.h264"));
        QVERIFY(own.open(QIODevice::WriteOnly) && own.write("the operator's") > 0);
        own.close();
        device().calls.clear();
        // The counter runs on across tests, and the contents expected below start at "download 1".
        device().downloads = 0;
        Listener listener;
        TimeDownloadRecord span;
        span.deviceId = 1;
        span.begin = kBegin;
        span.end = kBegin + 60;
        for (int i = 0; i < 3; ++i) {
            CPlaybackSession session(&listener);
            // The third download goes by time, which shows that both ways of downloading draw on
            // the same names.
            if (i < 2)
                QCOMPARE(session.DownLoadByRecordFile(true, *threeFiles(0, 0), folder), 42);
            else
                QCOMPARE(session.DownLoadByTime(span, folder, "span"), 43);
            QVERIFY(session.Stop());
        }
        CPlaybackSession::setClock(nullptr);
        QCOMPARE(device().calls, QStringList({"download " + stamped, "stop download", "download " + stem + "_2.h264",
                                              "stop download", "span " + stem + "_4.h264", "stop download"}));
        const QList<QPair<QString, QByteArray>> files = {{stamped, "download 1"},
                                                         {stem + "_2.h264", "download 2"},
                                                         {stem + "_3.h264", "the operator's"},
                                                         {stem + "_4.h264", "download 3"}};
        // An exact count, so a stray file left in the folder fails the test as well.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), files.size());
        for (const auto &file : files) {
            QFile f(dir.filePath(file.first));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file.first));
            QCOMPARE(f.readAll(), file.second);
        }
    }

    // Qt Test runs this after the last test, wherever it stands in the class. The client ends
    // before the factory is taken out, so it never runs without one.
    void cleanupTestCase()
    {
        Zabrel_Client_UnInit();
        ISocketInterFace::setFactory(ISocketInterFace::FamilyMaker, nullptr);
    }

    // Results 2 to 5 of a code 403 reply (kind 1) have a text each, -1 gives the general one and
    // 0, a success, gives none. The same result under another code or under kind 0 gives an empty
    // text, while the code 7 notice has a text even with result 0.
    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("progress notice") << 7 << 2 << 0 << "Tip.Playback or download error!";
        QTest::newRow("busy") << 403 << 1 << 2 << "Tip.The channel is opened!";
        QTest::newRow("open failed") << 403 << 1 << 3 << "Tip.Open file failed!";
        QTest::newRow("no power") << 403 << 1 << 4 << "Tip.No power!";
        QTest::newRow("removed") << 403 << 1 << 5 << "Tip.The device is removed!";
        QTest::newRow("failed") << 403 << 1 << -1 << "Tip.Unknown error!";
        QTest::newRow("started") << 403 << 1 << 0 << "";
        QTest::newRow("other reply") << 404 << 1 << -1 << "";
        QTest::newRow("start request") << 403 << 0 << 2 << "";
    }

    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(int, result);
        QFETCH(QString, text);
        QCOMPARE(playbackErrorText(message(code, kind, result)), text);
    }

    // The channel is counted from 1 in the name. Each slash comes out as an underscore and the
    // leading dots are gone, so "../up/Hall" becomes "_up_Hall". An empty device name becomes a
    // single underscore, which with the separator gives two.
    void downloadNamesStayOneComponent_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QByteArray("Hall") << 0 << "Hall_1_201885739.h264";
        QTest::newRow("separators") << QByteArray("../up/Hall") << 3 << "_up_Hall_4_201885739.h264";
        QTest::newRow("empty") << QByteArray("") << 1 << "__2_201885739.h264";
    }

    void downloadNamesStayOneComponent()
    {
        QFETCH(QByteArray, device);
        QFETCH(int, channel);
        QFETCH(QString, name);
        std::tm when{};
        when.tm_year = 2018 - 1900;
        // tm_mon counts from 0, so this is August. The parts are joined without leading zeros:
        // 2018, 8, 5, 7, 3, 9 gives 201885739.
        when.tm_mon = 7;
        when.tm_mday = 5;
        when.tm_hour = 7;
        when.tm_min = 3;
        when.tm_sec = 9;
        const QString made = QString::fromStdString(CPlaybackSession::downloadFileName(device.constData(), channel,
                                                                                       when));
        QCOMPARE(made, name);
        QVERIFY(!made.contains('/'));
    }

    void searchSlotsFillFromTheLowest()
    {
        CPlaybackCenter *store = CPlaybackCenter::instance();
        // The store is a single shared instance, so the test empties it before and after.
        store->clear();
        QCOMPARE(store->getDeviceRecord(1, nullptr), -1);
        SearchResultRecord round;
        round.count = round.count2 = 2;
        QCOMPARE(store->firstFreeSearchSlot(), 0);
        store->setSearchResult(0, round);
        store->setSearchResult(1, round); // no file array: still removable
        QCOMPARE(store->firstFreeSearchSlot(), 2);
        QCOMPARE(store->removeSearchResult(0), 0);
        // Slot 0 is free again while slot 1 is still filled: slots keep their numbers and the
        // lowest gap is used first.
        QCOMPARE(store->firstFreeSearchSlot(), 0);
        QCOMPARE(store->removeSearchResult(0), -1);
        SearchResultRecord out;
        QCOMPARE(store->getSearchResult(1, &out), 0);
        QCOMPARE(out.count, 2);
        auto first = std::make_shared<PlaybackSession>();
        auto second = std::make_shared<PlaybackSession>();
        store->setSession(256, first);
        store->setSession(256, second);
        // A second session under the same handle replaces the first.
        QCOMPARE(store->findSession(256), second);
        QVERIFY(store->nextDownloadHandle() >= 0x10000);
        store->clear();
    }

    void foundFileBecomesAnInterfaceRecord()
    {
        DeviceRecordFile file{};
        file.channel = 2;
        file.fileSize = 4096;
        file.recordType = 2;
        std::strcpy(file.fileName, "/idea0/2026-03-04/003/10.00.00-11.00.00[M].h264");
        file.begin = {2026, 3, 4, 0, 10, 0, 0, 0};
        // The last field, 7, turns up in Unused20 and not in EndTime, which stays exactly 3600
        // seconds after StartTime. The times are read as local time.
        file.end = {2026, 3, 4, 0, 11, 0, 0, 7};
        file.extra = 9;
        Zabrel_RecordInfo info;
        CPlayBackMdl::fillRecordInfo(info, 5, file);
        QCOMPARE(info.DeviceID, 5u);
        QCOMPARE(info.Channel, 2u);
        QCOMPARE(info.OnDevice, 1u);
        QCOMPARE(info.RecordType, 2u);
        QCOMPARE(info.Unused20, 7u);
        QCOMPARE(info.Provider, 9u);
        QCOMPARE(info.FileSizeKiB, 4096u);
        QCOMPARE(QByteArray(info.FileName), QByteArray(file.fileName));
        QCOMPARE(info.StartTime, QDateTime(QDate(2026, 3, 4), QTime(10, 0)).toSecsSinceEpoch());
        QCOMPARE(info.EndTime - info.StartTime, int64_t(3600));
    }

    // The share is rounded down: 1000 of 3000 gives 333, and one short of four thousand million
    // gives 999, not 1000. That product needs more than 32 bits. A total of 0 gives no event, as
    // there is nothing to divide by, and a done value of 0xFFFFFFFF means the end whatever the
    // total.
    void positionsBecomePerMille_data()
    {
        QTest::addColumn<uint>("total");
        QTest::addColumn<uint>("done");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("value");
        QTest::newRow("no total") << 0u << 5u << 0 << 0;
        QTest::newRow("part") << 3000u << 1000u << 1 << 333;
        QTest::newRow("large") << 4000000000u << 3999999999u << 1 << 999;
        QTest::newRow("end") << 500u << 0xFFFFFFFFu << 1 << 1000;
    }

    void positionsBecomePerMille()
    {
        QFETCH(uint, total);
        QFETCH(uint, done);
        QFETCH(int, events);
        QFETCH(int, value);
        Listener listener;
        CPlaybackSession session(&listener);
        // The session arrives as the callback's user pointer, which is how a static function finds
        // it.
        CPlaybackSession::onProgress(1, total, done, &session);
        CPlaybackSession::onProgress(1, total, done, nullptr); // no session: nothing
        QCOMPARE(listener.events.size(), events);
        if (events) // an idle session is no download: its positions are playback positions
            QCOMPARE(listener.events.first(), qMakePair(int32_t(PlaybackEvent_PlayPosition), int32_t(value)));
        QCOMPARE(CPlaybackSession::onPlayData(1, 0, nullptr, 0, &session), 0); // no window
    }

    // Both stops succeed with nothing running, so a caller may stop without asking first. Pause,
    // speed and frame steps need a running playback and answer false. None of them reports an
    // event.
    void idleSessionStopsQuietly()
    {
        Listener listener;
        CPlaybackSession session(&listener);
        QVERIFY(session.Stop());
        QVERIFY(session.StopDownload());
        QVERIFY(!session.Pause());
        QVERIFY(!session.SetSpeed(2));
        QVERIFY(!session.NextFrame());
        QCOMPARE(session.window(), -1);
        QVERIFY(listener.events.isEmpty());
    }
};

// Creates an application object without a GUI; its event loop serves the timed wait in the setup
// step.
QTEST_GUILESS_MAIN(tst_playbackparts)
#include "tst_playbackparts.moc"
