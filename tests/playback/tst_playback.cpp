/*
 * Drives the client's exported calls against an emulated device on a loopback address and judges
 * the outcome by return values, events, position reports and delivered frames. The callbacks copy
 * what they are given into lists under a lock, and the tests poll copies of those lists until the
 * expected entry arrives or a timeout ends the wait. A play window pairs a window number with a
 * made-up handle and a frame sink whose delivery counter shows whether the picture moves. The
 * tests depend on their declaration order: the search supplies the records that are played and
 * downloaded, and the downloaded file is played later as a local recording.
 */
#include <QtTest>

#include <QTcpServer>
#include <mutex>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDeviceRuntimeState.h"
#include "CStorageManager.h"
#include "CWndInfo.h"
#include "EmulatorProcess.h"
#include "Trevel.h"
#include "zabrel_client.h"

// Record search, playback and download end to end against the device emulator: exports,
// handle, playback model, session, connection, decode channel and frame sink.
namespace {

// One callback call, kept by value. The payload is copied into the record or the texts while the
// callback runs, so a test can read it long after the pointer was handed over.
struct Event
{
    int32_t eventClass, code, v1, v2, v3, v4, v5;
    QByteArray text, text2;
    Zabrel_RecordInfo record{};
};

// Guards g_events, which the callback fills while the test thread is polling it.
std::mutex g_mutex;
QVector<Event> g_events;

// What the data pointer refers to depends on the event class and code, so each known combination
// is decoded its own way. For other events the pointer is ignored and the payload fields stay
// empty.
void onEvent(int32_t eventClass, int32_t code, int32_t v1, int32_t v2, int32_t v3, intptr_t data, int32_t v4,
             int32_t v5, void *)
{
    Event e{eventClass, code, v1, v2, v3, v4, v5, {}, {}, {}};
    const char *text = reinterpret_cast<const char *>(data);
    // A negative v3 marks the end result of a search rather than a found file, so the payload is
    // read as a record only from 0 up.
    if (data && eventClass == ClientEvent_Device && code == DeviceEvent_RecordFound && v3 >= 0)
        std::memcpy(&e.record, text, sizeof e.record);
    if (data && eventClass == ClientEvent_Media
        && (code == MediaEvent_DownloadFilePos || code == MediaEvent_DownloadTimePos)) {
        // Progress events carry two zero-terminated strings in one block: the record's name at the
        // start and the path of the written file 256 bytes further on.
        e.text = QByteArray(text);
        e.text2 = QByteArray(text + 256);
    }
    if (data
        && ((eventClass == ClientEvent_Media
             && (code == MediaEvent_DownloadFileState || code == MediaEvent_DownloadTimeState))
            || eventClass == ClientEvent_MessageText))
        e.text = QByteArray(text);
    // The lock is taken after decoding, so it is held just for the append.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_events.append(e);
}

// Returns a copy in order of arrival, so first() is the earliest match and last() the newest. A
// caller can walk it without the lock while further events come in.
QVector<Event> events(int32_t eventClass, int32_t code)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    QVector<Event> out;
    for (const Event &e : g_events)
        if (e.eventClass == eventClass && e.code == code)
            out.append(e);
    return out;
}

int count(int32_t eventClass, int32_t code)
{
    return events(eventClass, code).size();
}

// Called before the action under test, so that counts and first() refer to that action. Positions
// are kept apart and are not cleared here.
void clearEvents()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_events.clear();
}

// Position callback reports, by window.
std::mutex g_posMutex;
QMap<int32_t, QVector<int32_t>> g_positions;

void onPosition(int32_t window, int32_t position, int64_t, void *)
{
    std::lock_guard<std::mutex> lock(g_posMutex);
    // The first report of a window creates its list; the reader uses value() instead, which gives
    // an empty list for an unknown window and inserts nothing.
    g_positions[window].append(position);
}

QVector<int32_t> positions(int32_t window)
{
    std::lock_guard<std::mutex> lock(g_posMutex);
    return g_positions.value(window);
}

// A play window without a real one behind it: the handle is just a unique number, for example
// 0x7000 + 256 = 0x7100, under which the sink is registered.
struct PlayWindow
{
    int32_t number;
    uintptr_t handle;
    std::shared_ptr<ZabrelLatestFrameSink> sink;
    explicit PlayWindow(int32_t n)
        : number(n)
        , handle(0x7000 + uintptr_t(n))
        , sink(std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{ZabrelPixelLayout::Yuv420Planes, 0, 0}))
    {
        // The sink is registered before the play window is created with the same handle, so the
        // handle already leads to a sink when the client first learns of it.
        Zabrel_FrameSink_Register(handle, sink);
        Zabrel_Client_CreatePlayWindow(n, handle, 1);
    }
    // Takes back the sink registration only. The window number stays known to the client, and a
    // later test may create it again.
    ~PlayWindow() { Zabrel_FrameSink_Unregister(handle); }
    bool framesFlow(int more = 5) const
    {
        // Counts from the present total, so earlier frames do not help: with 40 delivered and 5
        // wanted, the wait ends at 45 or fails after 20 seconds.
        const uint64_t before = sink->delivered();
        return QTest::qWaitFor([&] { return sink->delivered() >= before + uint64_t(more); }, 20000);
    }
    // True once no frame has arrived for 600 ms (a paused window), false if frames keep coming.
    bool framesSettle() const
    {
        // At most 30 rounds of 600 ms, about 18 seconds. Frames still in flight after a pause use
        // up a round or two instead of failing the check at once.
        for (int round = 0; round < 30; ++round) {
            const uint64_t before = sink->delivered();
            QTest::qWait(600);
            if (sink->delivered() == before)
                return true;
        }
        return false;
    }
};

// The h264 flag starts out true and is changed by key frames alone, so it means something only
// when keys is above zero.
struct ParsedFile
{
    int video = 0;
    int keys = 0;
    bool h264 = true;
};

ParsedFile parse(const QString &path)
{
    ParsedFile out;
    QFile file(path);
    // A file that cannot be opened yet gives zero counts, which lets callers poll with this
    // function until a download has written something.
    if (!file.open(QIODevice::ReadOnly))
        return out;
    TrevelHandle parser = Trevel_Create(0, 4 * 1024 * 1024);
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(65536);
        Trevel_InputData(parser, reinterpret_cast<const uint8_t *>(chunk.constData()), uint32_t(chunk.size()));
        // Drains every complete frame before the next 64 KiB chunk goes in, so parsed data does
        // not pile up in the parser. A null frame means that more input is needed.
        while (const TrevelFrameInfo *frame = Trevel_GetFrame(parser)) {
            if (!frame->usable || frame->frameType != TrevelVideo)
                continue;
            ++out.video;
            // Type 0 is counted as a key frame, and the codec is compared on these frames only.
            if (frame->videoFrameType == 0) {
                ++out.keys;
                out.h264 = out.h264 && frame->codec == TrevelH264;
            }
        }
    }
    Trevel_Destroy(parser);
    return out;
}

// Ten in the morning in the machine's local time zone, not midnight. The searches and spans below
// are offsets in seconds from this moment.
const int64_t kDay = QDateTime(QDate(2026, 3, 4), QTime(10, 0, 0)).toSecsSinceEpoch();

} // namespace

class tst_playback : public QObject
{
    Q_OBJECT
    EmulatorProcess m_emulator;
    int32_t m_device = 0;
    int32_t m_offline = 0;
    QTemporaryDir m_dir;
    // Filled and sorted by the first search test. The playback and download tests take their
    // records from here and fail early if it is empty.
    QVector<Zabrel_RecordInfo> m_found;

    static QVector<Zabrel_RecordInfo> foundRecords(int32_t device)
    {
        // Leaves out other devices, the closing result with its negative v3, and records that are
        // not stored on the device.
        QVector<Zabrel_RecordInfo> out;
        for (const Event &e : events(ClientEvent_Device, DeviceEvent_RecordFound))
            if (e.v1 == device && e.v3 >= 0 && e.record.OnDevice == 1)
                out.append(e.record);
        return out;
    }

    // Waits for a download event of a handle with progress 1000; the handle of the first
    // download event after `before` events.
    static int32_t downloadHandle(int32_t code, int before)
    {
        int32_t handle = 0;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                const QVector<Event> all = events(ClientEvent_Media, code);
                // The event at index `before` is the first new one: with 0 it is the first since
                // the list was cleared, with 3 the fourth. Its v3 is the download's handle.
                if (all.size() > before)
                    handle = all[before].v3;
                return handle != 0;
            },
            30000));
        // Zero means that no event came within 30 seconds, so callers check for it before they use
        // the handle or the event list.
        return handle;
    }

    // The device is logged in (a lost link is logged in again by the log-in model).
    bool loggedIn() const
    {
        return QTest::qWaitFor(
            [&] {
                // A copy under the store's lock: the log-in thread writes the record while we wait.
                Zabrel_DeviceInfo d{};
                // Both sources must agree: the stored record has a login id and the runtime state
                // says online. Either one alone could be ahead of the other.
                return CDataCenter::instance()->copyDeviceById(uint32_t(m_device), &d) && d.LoginID >= 1
                       && CDeviceRuntimeState::instance()->deviceStatus(uint32_t(m_device)) == Online;
            },
            30000);
    }

private slots:
    // Runs before every test function and every data row, so a link lost in one test is up again
    // before the next begins.
    void init() { QVERIFY(loggedIn()); }

    void initTestCase()
    {
        QVERIFY2(m_emulator.start(1, 4, {"--address", "127.0.0.1"}), qPrintable(m_emulator.errorString()));
        // The callback is installed here, before the user logs in, because the next wait depends
        // on an event that the login brings.
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        // The user's data is loaded before devices are added to it.
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_UserDataLoaded) >= 1, 30000);
        // Repeats the call while it answers -6. Any other answer ends the wait and stays in
        // m_device, where the next check accepts a positive id and prints a negative code.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return (m_device = Zabrel_Client_AddDeviceByIP("127.0.0.1", m_emulator.port(0), "admin", "", 0,
                                                               "Emulated", 0, 4, 2))
                       != -6;
            },
            20000));
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));
        // A device whose port nobody listens on never logs in.
        QTcpServer probe;
        // Port 0 lets the system pick a free port. The number is read before the close, since a
        // server that no longer listens reports port 0.
        QVERIFY(probe.listen(QHostAddress("127.0.0.2"), 0));
        const quint16 closed = probe.serverPort();
        probe.close();
        m_offline = Zabrel_Client_AddDeviceByIP("127.0.0.2", closed, "admin", "", 0, "Nobody", 0, 4, 2);
        QVERIFY(m_offline > 0);
        QVERIFY(loggedIn());
        QVERIFY(m_dir.isValid());
    }

    // The emulator is a member of the test object, so it still exists while the client shuts down.
    void cleanupTestCase() { Zabrel_Client_UnInit(); }

    void searchByTimeReturnsTheDevicesFiles()
    {
        clearEvents();
        // The end is the last second of the third hour: 10:00:00 to 12:59:59 touches three hourly
        // files without reaching into the fourth.
        QCOMPARE(Zabrel_Client_QueryDeviceRecord(m_device, 0, kDay, kDay + 3 * 3600 - 1, 0, 7), 0);
        QTRY_VERIFY_WITH_TIMEOUT(foundRecords(m_device).size() >= 3, 20000);
        m_found = foundRecords(m_device);
        for (const Zabrel_RecordInfo &r : m_found) {
            QCOMPARE(r.DeviceID, uint32_t(m_device));
            QCOMPARE(r.Channel, 0u);
            QVERIFY(r.EndTime - r.StartTime >= 3599 && r.EndTime - r.StartTime <= 3600);
            // Tests for overlap with the span, not containment, so a file that begins before the
            // span and ends inside it would pass.
            QVERIFY(r.StartTime < kDay + 3 * 3600 && r.EndTime > kDay);
            QVERIFY(QByteArray(r.FileName).endsWith(".h264"));
        }
        QVERIFY(std::any_of(m_found.begin(), m_found.end(),
                            [](const Zabrel_RecordInfo &r) { return r.StartTime == kDay; }));
        // Files may arrive in any order. Later tests play the first two and download the first, so
        // they need the earliest files in front.
        std::sort(m_found.begin(), m_found.end(),
                  [](const Zabrel_RecordInfo &a, const Zabrel_RecordInfo &b) { return a.StartTime < b.StartTime; });
    }

    // A span of more files than one round holds comes whole: every hour once, none dropped
    // after a full round and none repeated by the round after it.
    void longSearchComesWholeOverSeveralRounds()
    {
        clearEvents();
        constexpr int kHours = 600;
        QCOMPARE(Zabrel_Client_QueryDeviceRecord(m_device, 1, kDay, kDay + kHours * 3600 - 1, 0, 9), 0);
        QTRY_VERIFY_WITH_TIMEOUT(foundRecords(m_device).size() >= kHours, 60000);
        QTest::qWait(500); // a round beyond the span would come right after
        // The set shows gaps and the plain count shows repeats. One hour dropped and another sent
        // twice would still total 600 records, but leave only 599 different starts.
        QSet<int64_t> starts;
        for (const Zabrel_RecordInfo &r : foundRecords(m_device)) {
            QCOMPARE(r.Channel, 1u);
            starts.insert(int64_t(r.StartTime));
        }
        QCOMPARE(int(starts.size()), kHours);
        QCOMPARE(int(foundRecords(m_device).size()), kHours);
    }

    void searchThatCannotStartEndsWithItsResult_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("unknown device") << false;
        QTest::newRow("offline device") << true;
    }

    void searchThatCannotStartEndsWithItsResult()
    {
        QFETCH(bool, offline);
        clearEvents();
        const int32_t device = offline ? m_offline : 9999;
        // The return value is left unchecked on purpose of the test's name: what counts is that
        // exactly one closing event with v3 = -1 arrives for the device asked about.
        Zabrel_Client_QueryDeviceRecord(device, 0, kDay, kDay + 3600, 0, 8);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Device, DeviceEvent_RecordFound) == 1, 20000);
        const Event e = events(ClientEvent_Device, DeviceEvent_RecordFound).first();
        QCOMPARE(e.v1, device);
        QCOMPARE(e.v3, -1);
    }

    void playsADeviceFileWithItsControls()
    {
        QVERIFY(!m_found.isEmpty());
        clearEvents();
        PlayWindow window(256);
        // Hands over two consecutive records; the search test has made sure that at least three
        // were found.
        QCOMPARE(Zabrel_Client_PlaybackByFile(256, m_found.constData(), 2, 0, onPosition, nullptr), 1);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_PlaybackOpened) == 1, 20000);
        // Read without a wait of its own: the started event has to be in the list by the time the
        // opened event is.
        const Event started = events(ClientEvent_Media, MediaEvent_PlaybackStarted).first();
        // The fields are device, channel, state, window and source. State 0 is a start and 1 a
        // stop; source is 1 for device playback and 0 for a local file.
        QCOMPARE(QVector<int32_t>({started.v1, started.v2, started.v3, started.v4, started.v5}),
                 QVector<int32_t>({m_device, 0, 0, 256, 1}));
        QCOMPARE(events(ClientEvent_Media, MediaEvent_PlaybackOpened).first().v3, 256);
        QVERIFY(window.framesFlow());
        const ZabrelVideoFrame frame = window.sink->latestFrame();
        QVERIFY(frame.width > 0 && frame.height > 0);
        int32_t kind = 0;
        QCOMPARE(Zabrel_Client_GetPlayStatus(256, &kind), 1);
        QCOMPARE(kind, 2);
        QCOMPARE(Zabrel_Client_GetPlaySpeed(256), -23); // device playback
        int32_t w = 0, h = 0;
        QCOMPARE(Zabrel_Client_GetVideoSize(256, &w, &h), 1);
        QCOMPARE(QSize(w, h), QSize(frame.width, frame.height));
        // The play window's record follows its sound; a window that plays nothing keeps it off.
        const auto soundOn = [](int32_t w) {
            // The lock is held until the lambda returns, because the window's record is read
            // through a pointer into the client's own data.
            QMutexLocker lock(&CClientCenter::instance()->windowLock());
            const CWndInfo *wnd = CClientCenter::instance()->playWndByIndex(w);
            return wnd && wnd->SoundOn();
        };
        QCOMPARE(Zabrel_Client_OpenSound(256), 1);
        QVERIFY(soundOn(256));
        QCOMPARE(Zabrel_Client_CloseSound(256), 1);
        QVERIFY(!soundOn(256));
        PlayWindow idle(257);
        // The call answers 1 for an idle window as well, so only the window's record tells whether
        // sound is really on.
        QCOMPARE(Zabrel_Client_OpenSound(257), 1);
        QVERIFY(!soundOn(257));
        QCOMPARE(Zabrel_Client_GetPlaybackStatus(257), 0);
        QCOMPARE(Zabrel_Client_GetPlaybackStatus(256), 1);

        // The same call pauses and resumes: status goes from 1 to 2 here, and a later call brings
        // it back to 1.
        QCOMPARE(Zabrel_Client_PasuePlayback(256), 1);
        QCOMPARE(Zabrel_Client_GetPlayStatus(256, &kind), 2);
        QCOMPARE(Zabrel_Client_GetPlaybackStatus(256), 2);
        QCOMPARE(Zabrel_Client_FastPlayback(256), uint8_t(0)); // no speed change while paused
        // The picture must stand still before stepping starts, or frames left over from normal
        // play would be counted as steps.
        QVERIFY(window.framesSettle());
        // The pause stopped the device's stream: every step still shows exactly one frame more.
        for (int step = 0; step < 3; ++step) {
            const uint64_t before = window.sink->delivered();
            QCOMPARE(Zabrel_Client_PlaybackNextFrame(256), 1);
            QCOMPARE(Zabrel_Client_GetPlaybackStatus(256), 4); // stepping frame by frame
            QTRY_VERIFY_WITH_TIMEOUT(window.sink->delivered() > before, 20000);
            // Waiting for the first new frame is not enough: the sink must then stay quiet, so
            // that a second frame from the same step would show in the exact count.
            QVERIFY(window.framesSettle());
            QCOMPARE(window.sink->delivered(), before + 1);
        }
        QCOMPARE(Zabrel_Client_PlaybackPreFrame(256), 1);
        QCOMPARE(Zabrel_Client_GetPlaybackStatus(256), 4);
        // Called while stepping, the pause call leads straight back to normal play.
        QCOMPARE(Zabrel_Client_PasuePlayback(256), 1);
        QCOMPARE(Zabrel_Client_GetPlayStatus(256, &kind), 1);
        QVERIFY(window.framesFlow());

        QCOMPARE(Zabrel_Client_FastPlayback(256), uint8_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_PlaybackSpeed) == 1, 20000);
        // Speeds are reported in units of 1024 for normal play, so 2048 is double speed.
        QCOMPARE(events(ClientEvent_Media, MediaEvent_PlaybackSpeed).first().v3, 2048);
        QCOMPARE(Zabrel_Client_SlowPlayback(256), uint8_t(1));

        // The position is reported against the first file: a seek to half of it shows there.
        QCOMPARE(Zabrel_Client_SeekPlayback(256, 500), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!positions(256).isEmpty() && positions(256).last() >= 480
                                     && positions(256).last() <= 600,
                                 20000);
        QVERIFY(window.framesFlow());

        Zabrel_Client_StopPlayback(256);
        // Stopping completes in the background, so the closed event is awaited before the final
        // state is checked.
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_PlaybackClosed) == 1, 20000);
        QCOMPARE(events(ClientEvent_Media, MediaEvent_PlaybackStarted).last().v3, 1);
        QCOMPARE(Zabrel_Client_GetPlayStatus(256, &kind), -23);
    }

    void downloadsADeviceFile()
    {
        QVERIFY(!m_found.isEmpty());
        clearEvents();
        const QString folder = m_dir.filePath("downloads");
        QCOMPARE(Zabrel_Client_SetDownloadPath(folder.toUtf8().constData()), 1);
        QCOMPARE(Zabrel_Client_StartDownloadRecordFile(m_found.constData(), nullptr, nullptr), 1);
        const int32_t handle = downloadHandle(MediaEvent_DownloadFilePos, 0);
        QVERIFY(handle != 0);
        // Reading last() is fine here because a nonzero handle proves that at least one progress
        // event exists. 1000 stands for a finished download.
        QTRY_VERIFY_WITH_TIMEOUT(events(ClientEvent_Media, MediaEvent_DownloadFilePos).last().v5 == 1000, 30000);
        const QVector<Event> progress = events(ClientEvent_Media, MediaEvent_DownloadFilePos);
        // Progress may repeat a value but must not go backwards.
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress[i].v5 >= progress[i - 1].v5);
        const Event last = progress.last();
        QCOMPARE(last.v1, m_device);
        QCOMPARE(last.v3, handle);
        QCOMPARE(last.text, QByteArray(m_found.first().FileName));
        const QFileInfo written(QString::fromUtf8(last.text2));
        QCOMPARE(written.absolutePath(), QDir(folder).absolutePath());
        // The name is built from the device name, the channel counted from one and a run of
        // digits: channel 0 gives "Emulated_1_", and channel 1 in the next test gives
        // "Emulated_2_".
        QVERIFY(QRegularExpression("^Emulated_1_\\d+\\.h264$").match(written.fileName()).hasMatch());
        // The file is polled even after progress reached 1000, so the check does not depend on the
        // data being readable at that very moment.
        QTRY_VERIFY_WITH_TIMEOUT(parse(written.filePath()).keys > 0, 20000);
        const ParsedFile parsed = parse(written.filePath());
        QVERIFY(parsed.video > 10);
        QVERIFY(parsed.h264);
        m_downloaded = written.filePath();
    }

    void downloadsATimeSpan()
    {
        clearEvents();
        Zabrel_RecordInfo span{};
        span.DeviceID = uint32_t(m_device);
        span.Channel = 1;
        // The span travels at offsets 16 and 24; the record's own times are not read.
        const int64_t begin = kDay, end = kDay + 2;
        std::memcpy(reinterpret_cast<char *>(&span) + ZabrelDownloadSpanBeginOffset, &begin, sizeof begin);
        std::memcpy(reinterpret_cast<char *>(&span) + ZabrelDownloadSpanEndOffset, &end, sizeof end);
        // Decoy times 30 days later: a download that went by these fields would ask for a
        // different span than the two seconds set above.
        span.StartTime = kDay + 86400 * 30;
        span.EndTime = kDay + 86400 * 30 + 2;
        std::strcpy(span.FileName, "span of channel 2");
        QCOMPARE(Zabrel_Client_DownloadByTime(&span, nullptr, nullptr), 1);
        const int32_t handle = downloadHandle(MediaEvent_DownloadTimePos, 0);
        QVERIFY(handle != 0);
        const Event first = events(ClientEvent_Media, MediaEvent_DownloadTimePos).first();
        QCOMPARE(first.v2, 1);
        QCOMPARE(first.text, QByteArray("span of channel 2"));
        const QString path = QString::fromUtf8(first.text2);
        QVERIFY(path.startsWith(m_dir.filePath("downloads") + "/Emulated_2_"));
        QTRY_VERIFY_WITH_TIMEOUT(parse(path).keys > 0, 20000);
        // Stops the transfer by the handle learned from its progress event, since the start call
        // itself returned just 1.
        QCOMPARE(Zabrel_Client_StopDownloadRecordFile(handle), 1);
    }

    void playsALocalFileFromTheRecordIndex()
    {
        QVERIFY(!m_downloaded.isEmpty());
        clearEvents();
        RecordFileRow row;
        row.deviceId = uint32_t(m_device);
        row.type = RecordFile_Other;
        row.channel = 3;
        row.startTime = uint32_t(kDay);
        row.endTime = uint32_t(kDay + 10);
        // Local recordings live in a "Records" folder of a record disk.
        const QString path = m_dir.filePath("Records/local.h264");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // The copy fails if the target already exists; the temporary folder is new for each run,
        // so the first copy succeeds.
        QVERIFY(QFile::copy(m_downloaded, path));
        row.path = path.toUtf8();
        row.fileSizeKiB = uint32_t(QFileInfo(m_downloaded).size() / 1024);
        QVERIFY(CStorageManager::instance()->insertRecordFile(row));
        Zabrel_RecordInfo local[4]{};
        // Passed by address as the number of records the array can hold.
        int32_t room = 4;
        QCOMPARE(Zabrel_Client_QureyLocalRecordByChannel(m_device, 3, kDay - 60, kDay + 60, 0, local, &room), 1);
        QCOMPARE(local[0].OnDevice, 0u);

        PlayWindow window(257);
        QCOMPARE(Zabrel_Client_PlaybackByFile(257, local, 1, 0, onPosition, nullptr), 1);
        // No wait comes before this: a local file has to report its start before the call returns.
        const Event started = events(ClientEvent_Media, MediaEvent_PlaybackStarted).first();
        QCOMPARE(QVector<int32_t>({started.v3, started.v4, started.v5}), QVector<int32_t>({0, 257, 0}));
        QVERIFY(window.framesFlow());
        int32_t kind = 0;
        QCOMPARE(Zabrel_Client_GetPlayStatus(257, &kind), 1);
        QCOMPARE(kind, 3);
        QCOMPARE(Zabrel_Client_GetPlaySpeed(257), 1024);
        QCOMPARE(Zabrel_Client_PasuePlayback(257), 1);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_Media, MediaEvent_PlaybackPaused) == 1, 20000);
        QCOMPARE(events(ClientEvent_Media, MediaEvent_PlaybackPaused).first().v3, 1);
        QCOMPARE(Zabrel_Client_PasuePlayback(257), 1);
        // Each step doubles the speed, from 1024 up to 8192, which is eight times normal. The next
        // request is refused with 0.
        for (int32_t speed : {2048, 4096, 8192}) {
            QCOMPARE(Zabrel_Client_FastPlayback(257), uint8_t(1));
            QCOMPARE(Zabrel_Client_GetPlaySpeed(257), speed);
        }
        QCOMPARE(Zabrel_Client_FastPlayback(257), uint8_t(0));
        // The file ends: the callback hears -1 and the window stops by itself.
        QTRY_VERIFY_WITH_TIMEOUT(positions(257).contains(-1), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!events(ClientEvent_Media, MediaEvent_PlaybackStarted).isEmpty()
                                     && events(ClientEvent_Media, MediaEvent_PlaybackStarted).last().v3 == 1,
                                 20000);
        QCOMPARE(Zabrel_Client_GetPlayStatus(257, &kind), -23);
    }

    void refusesWhatCannotPlay()
    {
        clearEvents();
        // value(0) gives an empty record if the search found nothing, where first() would be
        // invalid.
        Zabrel_RecordInfo record = m_found.value(0);
        // Window 300 was never created, so the refusal concerns the window and not the record.
        QCOMPARE(Zabrel_Client_PlaybackByFile(300, &record, 1, 0, nullptr, nullptr), -37);
        QCOMPARE(Zabrel_Client_PlaybackByFile(256, nullptr, 1, 0, nullptr, nullptr), -1);
        QCOMPARE(Zabrel_Client_DownloadByTime(nullptr, nullptr, nullptr), -1);

        // An offline device: the start fails, the window is idle again and the client is told.
        PlayWindow window(258);
        record.DeviceID = uint32_t(m_offline);
        // The call answers 1 because the start is merely accepted here; the failure follows later
        // as an error event.
        QCOMPARE(Zabrel_Client_PlaybackByFile(258, &record, 1, 0, nullptr, nullptr), 1);
        QTRY_VERIFY_WITH_TIMEOUT(count(ClientEvent_MessageText, MessageTextEvent_PlaybackError) == 1, 20000);
        QCOMPARE(events(ClientEvent_MessageText, MessageTextEvent_PlaybackError).first().text,
                 QByteArray("Tip.Unknown error!"));
        int32_t kind = 0;
        QTRY_COMPARE_WITH_TIMEOUT(Zabrel_Client_GetPlayStatus(258, &kind), -23, 20000);
        QCOMPARE(events(ClientEvent_Media, MediaEvent_PlaybackStarted).last().v3, 1);
        QCOMPARE(count(ClientEvent_Media, MediaEvent_PlaybackOpened), 0);

        // A local file that is gone does not start.
        Zabrel_RecordInfo missing{};
        missing.DeviceID = uint32_t(m_device);
        std::strcpy(missing.FileName, qPrintable(m_dir.filePath("gone.h264")));
        QCOMPARE(Zabrel_Client_PlaybackByFile(258, &missing, 1, 0, nullptr, nullptr), -1);
        QCOMPARE(Zabrel_Client_GetPlayStatus(258, &kind), -23);
        QCOMPARE(Zabrel_Client_SeekPlayback(258, 10), 1); // nothing to seek: no effect
    }

    // A local recording the player cannot open fails its start with the error event (window,
    // mode 0, -1, the file) and a stopped window, never a success that shows nothing.
    void unopenableLocalFileFailsItsStart_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // "-" for no file at all
        QTest::newRow("missing") << QByteArray("-");
        QTest::newRow("empty") << QByteArray();
        // The length is given explicitly because the data begins with a zero byte; without it the
        // array would end there and repeat the empty case.
        QTest::newRow("a cut header") << QByteArray("\x00\x00\x01\xfc\x02\x00", 6);
        QTest::newRow("not a video") << QByteArray("these are the minutes of the meeting\n").repeated(40);
        // Seven bytes end inside the four-byte size field that follows the RIFF tag, so not even
        // the first header is complete.
        QTest::newRow("a cut AVI head") << QByteArray("RIFF\x10\x00\x00", 7);
    }
    void unopenableLocalFileFailsItsStart()
    {
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath("Records/broken.h264");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // The rows share one path. Removing the file left by the row before keeps the result
        // independent of row order and makes the "missing" row true.
        QFile::remove(path);
        if (bytes != "-") {
            // The file object lives in this block only, so it is flushed and closed before
            // playback tries to open the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        clearEvents();
        PlayWindow window(259);
        Zabrel_RecordInfo record{};
        record.DeviceID = uint32_t(m_device);
        record.Channel = 2;
        std::strcpy(record.FileName, qPrintable(path));
        QCOMPARE(Zabrel_Client_PlaybackByFile(259, &record, 1, 0, nullptr, nullptr), -1);
        // Counted without waiting: the error and the stopped state must both be reported before
        // the failed call returns.
        QCOMPARE(count(ClientEvent_MessageText, MessageTextEvent_PlaybackError), 1);
        const Event failed = events(ClientEvent_MessageText, MessageTextEvent_PlaybackError).first();
        QCOMPARE(QVector<int32_t>({failed.v1, failed.v2, failed.v3}), QVector<int32_t>({259, 0, -1}));
        QCOMPARE(failed.text, path.toUtf8());
        QCOMPARE(count(ClientEvent_Media, MediaEvent_PlaybackStarted), 1);
        // The single state event carries 1, so the window reports a stop and never a start.
        QCOMPARE(QVector<int32_t>({events(ClientEvent_Media, MediaEvent_PlaybackStarted).first().v3,
                                   events(ClientEvent_Media, MediaEvent_PlaybackStarted).first().v4}),
                 QVector<int32_t>({1, 259}));
        int32_t kind = 0;
        QCOMPARE(Zabrel_Client_GetPlayStatus(259, &kind), -23);
    }

private:
    // Path of the finished device download, set by the download test and copied by the local
    // playback test, which fails early if it is empty.
    QString m_downloaded;
};

// Runs with a core application, without a display. Its event loop still turns during the waits,
// which queued signals and timers need.
QTEST_GUILESS_MAIN(tst_playback)
#include "tst_playback.moc"
