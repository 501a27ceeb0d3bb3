/*
 * Drives the process-wide channel table and the software decode channel by feeding them frames of
 * two generated clips, then checks what comes out: files, notifications, drawn pictures and query
 * answers. The slots share the clips and temporary folder that initTestCase fills, and Qt Test
 * runs them in the order they are declared, which matters because the table keeps its state from
 * one slot to the next. Most slots open a channel on a port number of their own, push frames
 * through input() and close it again. The pre-record time, the clock and the draw callback are set
 * for more than one channel, so a slot that changes one puts it back before it ends. AVI results
 * are counted by ffprobe, which must be on the path.
 */
#include <QtTest>

#include <QProcess>
#include <atomic>
#include <thread>

#include "CClientCallbacks.h"
#include "CClientCenter.h"
#include "CDecodeChannelManager.h"
#include "CDecodeSoftChannel.h"
#include "CPreRecordBuffer.h"
#include "ManualClock.h"
#include "PrivateClip.h"
#include "Vispel.h"
#include "zabrel_framesink.h"

// The channel table and the software decode channel: kinds, recording tap, queries.
namespace {

// A file that cannot be opened reads as empty, so a missing recording shows up as a failed
// comparison with the expected bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hands over one whole frame and returns the channel's own answer. The pointer is good only during
// the call when the caller passes a temporary, as the frame lambdas below do. Several callers
// ignore the result because they judge the recorded file instead.
bool input(CDecodeChannel &channel, const QByteArray &bytes)
{
    return channel.InputData(0, reinterpret_cast<const uint8_t *>(bytes.constData()), uint32_t(bytes.size()), 0, 0, 0,
                             0);
}

// Has ffprobe read the video stream through and count its frames, so the number does not rest on
// what the file's header claims. With csv=p=0 the output is the bare number; if ffprobe is
// missing, fails or prints anything else, toInt() gives 0.
int aviFrames(const QString &path)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v", "-show_entries",
                            "stream=nb_read_frames", "-of", "csv=p=0", path});
    probe.waitForFinished(60000);
    return probe.readAllStandardOutput().trimmed().toInt();
}

// The table is handed the address of this clock, so it has to live longer than any one slot. Time
// moves only when a step advances it.
ManualClock g_clock(1000 * 1000);

} // namespace

class tst_decodechannel : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    PrivateClip m_h264;
    PrivateClip m_h265;

private slots:
    // Every later slot needs the clips, and Qt Test runs none of them if this one fails. The tests
    // count on frame 0 of the H.264 clip being a key frame.
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_h264.make(m_dir.path(), 352, 288, 30, 25, false, &error), qPrintable(error));
        QVERIFY2(m_h265.make(m_dir.path(), 320, 240, 10, 25, true, &error), qPrintable(error));
    }

    // Must run first: the table is one per process.
    void refusesMoreThanItsWindows()
    {
        // Asking for 321 windows is refused outright, not cut down to 320. The count stays 0, and
        // even the spare 490 has no channel until a table has been created.
        CDecodeChannelManager *table = CDecodeChannelManager::instance();
        QVERIFY(!table->createChannel(321));
        QCOMPARE(table->windowCount(), 0);
        QVERIFY(!table->channelOfWindow(490));
        QVERIFY(!table->channelOfWindow(0));
    }

    // A table of 320 has windows 0 to 319. 490 lies outside that range and still has a channel,
    // while 499 belongs to the talk functions and has none here.
    void handsOutOneChannelPerWindow_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("exists");
        QTest::newRow("first") << 0 << true;
        QTest::newRow("last") << 319 << true;
        QTest::newRow("past the table") << 320 << false;
        QTest::newRow("negative") << -1 << false;
        QTest::newRow("spare") << 490 << true;
        QTest::newRow("talk port") << 499 << false;
    }

    void handsOutOneChannelPerWindow()
    {
        QFETCH(int, window);
        QFETCH(bool, exists);
        CDecodeChannelManager *table = CDecodeChannelManager::instance();
        // This runs again for each row, so creating a table that is already there with the same
        // size has to succeed.
        QVERIFY(table->createChannel(320));
        const auto channel = table->channelOfWindow(window);
        QCOMPARE(bool(channel), exists);
        // The pointer is null for these rows and must not be used below.
        if (!exists)
            return;
        QCOMPARE(channel->port(), window);
        QCOMPARE(table->channelOfWindow(window), channel);
        table->releaseChannel(window);
        if (window == 490) {
            QCOMPARE(table->channelOfWindow(window), channel); // the spare is never released
        } else {
            // The old channel is still held here, so the new one cannot be given the same address
            // and comparing the pointers does prove that a new object was made.
            const auto fresh = table->channelOfWindow(window);
            QVERIFY(fresh && fresh != channel);
            QCOMPARE(channel->port(), window); // the old one lives while someone holds it
        }
    }

    void reportsStatusOncePerElevenSeconds()
    {
        CDecodeChannelManager *table = CDecodeChannelManager::instance();
        CDecodeChannelManager::setClock(&g_clock);
        CClientCenter *center = CClientCenter::instance();
        LogicMessage msg;
        // Empties the queue first, since a notification left by an earlier slot would be taken for
        // the answer to the first step. popNotify() returns 0 as long as it delivers a message.
        while (center->popNotify(msg) == 0) {
        }
        // Window 3 posts status 1, and the same status 10 seconds later is held back. A changed
        // status posts at once, window 4 is timed apart from window 3, and status 2 of window 3
        // posts again after 11 seconds.
        const struct
        {
            int window, status, advance;
            bool posted;
        } steps[] = {
            {3, 1, 0, true}, {3, 1, 10, false}, {3, 2, 0, true}, {4, 2, 0, true}, {3, 2, 11, true},
        };
        for (const auto &step : steps) {
            g_clock.advanceSeconds(step.advance);
            CDecodeChannelManager::statusCallback(step.window, step.status, table);
            const bool posted = center->popNotify(msg) == 0;
            QCOMPARE(posted, step.posted);
            if (posted) {
                QCOMPARE(msg.code(), int32_t(LOT_Notify_DecodeStatus));
                QCOMPARE(msg.w[4], step.window);
                QCOMPARE(msg.w[10], step.status);
            }
        }
        CDecodeChannelManager::statusCallback(5, 1, nullptr); // no table: nothing
        QVERIFY(center->popNotify(msg) != 0);
        CDecodeChannelManager::setClock(nullptr);
    }

    void servesEachKindAsItsLibrary_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("playerPort"); // the player's port is open afterwards
        QTest::addColumn<bool>("inputs");
        QTest::newRow("maker") << 0 << true << true << true;
        QTest::newRow("onvif") << 1 << true << true << true;
        // Opening, having a player port and taking input are separate answers: kind 5 has a port
        // but refuses input, while kind 7 takes input without a port.
        QTest::newRow("H.265 raw") << 5 << true << true << false;
        QTest::newRow("no library") << 7 << true << false << true;
        QTest::newRow("bare H.264, kind 2") << 2 << true << true << true;
        QTest::newRow("bare H.264, kind 3") << 3 << true << true << true;
        QTest::newRow("unknown") << 4 << false << false << false;
    }

    void servesEachKindAsItsLibrary()
    {
        QFETCH(int, kind);
        QFETCH(bool, opens);
        QFETCH(bool, playerPort);
        QFETCH(bool, inputs);
        // Each kind gets its own port, 40 to 47, so what one row leaves in a port cannot change
        // the result of another.
        CDecodeSoftChannel channel(40 + kind);
        QCOMPARE(channel.open(0, kind, true), opens);
        QCOMPARE(channel.isOpened(), opens);
        // The free space of the source buffer serves as the probe for an open port: above 0 when
        // open, 0 when not, as the last check of this slot confirms after the close.
        QCOMPARE(Vispel_GetSourceBufferRemain(40 + kind) > 0, playerPort);
        QCOMPARE(channel.open(0, kind, true), opens); // an opened channel answers at once
        const QString raw = m_dir.filePath(QStringLiteral("kind%1.h264").arg(kind));
        // Recording does not depend on the open: kind 4 never opens, yet its record starts and
        // receives the frame. The same holds for kind 5, whose input is refused, so the tap gets
        // the bytes whatever input() returns.
        QVERIFY(channel.StartRecord(0, raw.toUtf8().constData()));
        QCOMPARE(input(channel, m_h264.privateFrame(0)), inputs);
        int32_t h265 = -1;
        QVERIFY(channel.StopRecord(0, &h265));
        QCOMPARE(readAll(raw), m_h264.privateFrame(0)); // raw records hold the bytes as they came
        if (kind == 5) {
            const QString save = m_dir.filePath("save5.bin");
            QVERIFY(channel.StartSaveData(0, save.toUtf8().constData(), 0));
            QVERIFY(channel.StopSaveData(0));
            QVERIFY(QFile::exists(save));
        }
        QCOMPARE(channel.StartPreview(0), kind == 7 || playerPort);
        // Only a channel with a player port has to report a successful close here; for kinds 4 and
        // 7 either answer is accepted.
        QVERIFY(channel.close(0) || !playerPort);
        QVERIFY(!channel.isOpened());
        QVERIFY(channel.close(0)); // closing a closed channel
        QCOMPARE(Vispel_GetSourceBufferRemain(40 + kind), 0);
    }

    void recordsH264AsAvi()
    {
        CDecodeSoftChannel channel(50);
        QVERIFY(channel.open(0, 0, true));
        const QString avi = m_dir.filePath("rec/manual.avi");
        QVERIFY(channel.StartRecord(0, avi.toUtf8().constData())); // makes the folder
        // The single missing folder above was made, but a path with three missing levels is
        // refused.
        QVERIFY(!channel.StartMotionRecord(0, m_dir.filePath("no/such/deep/m.avi").toUtf8().constData()));
        // Other frames before the first key frame reach no AVI writer.
        for (int i = 1; i < 6; ++i)
            input(channel, m_h264.privateFrame(i));
        // Frame 0 is the key frame the writer waits for, so these 25 are written and the five
        // before it are not: the count below is 25, not 30.
        for (int i = 0; i < 25; ++i)
            input(channel, m_h264.privateFrame(i));
        // The codec is known only from the frames received: 2 for H.264 here, 5 for H.265 further
        // down.
        QCOMPARE(channel.streamCodec(), 2);
        QCOMPARE(QString::fromUtf8(channel.recordPath()), avi);
        int32_t h265 = -1;
        QVERIFY(channel.StopRecord(0, &h265));
        QCOMPARE(h265, 0);
        // The first stop ended the recording, so there is nothing left to stop.
        QVERIFY(!channel.StopRecord(0, &h265));
        QCOMPARE(aviFrames(avi), 25);
        QVERIFY(channel.close(0));
    }

    // The stream thread keeps feeding while the channel is closed and opened again (a window
    // that closes and re-opens its video): the recording tap's parser is never used while it
    // is replaced, and a recording after the re-open gets every frame.
    void reopenWhileTheStreamFeedsKeepsRecording()
    {
        CDecodeSoftChannel channel(53);
        QVERIFY(channel.open(0, 0, true));
        std::atomic<bool> feeding{true};
        // Runs through the clip over and over. Results are ignored because a frame may arrive
        // while the channel is closed.
        std::thread feeder([&] {
            for (int i = 0; feeding; i = (i + 1) % int(m_h264.frames.size()))
                input(channel, m_h264.privateFrame(i));
        });
        // No check stands between starting the thread and joining it: a failed QVERIFY returns
        // from the slot, and destroying a std::thread that is still joinable ends the process.
        for (int round = 0; round < 300; ++round) {
            channel.close(0);
            channel.open(0, 0, true);
        }
        // The feeder has to be finished before the recording starts, or its frames would mix with
        // the 25 below and the count would not be exact.
        feeding = false;
        feeder.join();
        const QString avi = m_dir.filePath("reopened.avi");
        QVERIFY(channel.StartRecord(0, avi.toUtf8().constData()));
        for (int i = 0; i < 25; ++i)
            input(channel, m_h264.privateFrame(i));
        QCOMPARE(channel.streamCodec(), 2);
        QVERIFY(channel.StopRecord(0, nullptr));
        QCOMPARE(aviFrames(avi), 25);
        QVERIFY(channel.close(0));
    }

    // Event recordings begin with the channel's held video: whole groups of pictures, as few as
    // cover the pre-record time (the clip has a key frame every 25 frames, 25 a second).
    void eventRecordingBeginsWithHeldVideo_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("shown");   // frames received before the alarm
        QTest::addColumn<bool>("reopen"); // the video closed and opened again just before it
        QTest::addColumn<int>("slot");    // 0 manual, 1 motion, 2 alarm
        QTest::addColumn<int>("held");    // frames the file begins with
        QTest::newRow("3 s of 10 s shown") << 3 << 250 << false << 2 << 75;
        QTest::newRow("motion, 3 s of 10 s shown") << 3 << 250 << false << 1 << 75;
        // 260 frames are ten groups and 10 frames more. Those 10 cover 0.4 s, one group back makes
        // 1.4 s and two make 2.4 s, the first to reach 2 s: 10 + 50 = 60 frames.
        QTest::newRow("mid-group: whole groups back") << 2 << 260 << false << 2 << 60;
        QTest::newRow("shown for less than the time") << 5 << 50 << false << 2 << 50;
        QTest::newRow("off") << 0 << 250 << false << 2 << 0;
        QTest::newRow("manual recordings hold none") << 3 << 250 << false << 0 << 0;
        // The 250 frames from before the close are dropped, which leaves the 10 fed after the
        // re-open.
        QTest::newRow("a reopened video begins anew") << 3 << 250 << true << 2 << 10;
    }
    void eventRecordingBeginsWithHeldVideo()
    {
        QFETCH(int, seconds);
        QFETCH(int, shown);
        QFETCH(bool, reopen);
        QFETCH(int, slot);
        QFETCH(int, held);
        // Set before any frame arrives, because the channel can only hold video it receives while
        // the time is on. It applies to all channels, so it is turned off again at the end.
        CDecodeSoftChannel::setPreRecordSeconds(seconds);
        CDecodeSoftChannel channel(54);
        QVERIFY(channel.open(0, 0, true));
        // Repeats the first 25 frames, so each multiple of 25 is a key frame and begins a new
        // group.
        const auto frame = [this](int i) { return m_h264.privateFrame(i % 25); };
        for (int i = 0; i < shown; ++i)
            input(channel, frame(i));
        if (reopen) {
            channel.close(0);
            QVERIFY(channel.open(0, 0, true));
            for (int i = 0; i < 10; ++i)
                input(channel, frame(i));
        }
        const QString avi = m_dir.filePath(QStringLiteral("held/%1.avi").arg(QTest::currentDataTag()));
        const QByteArray path = avi.toUtf8();
        QVERIFY(slot == 0   ? channel.StartRecord(0, path)
                : slot == 1 ? channel.StartMotionRecord(0, path)
                            : channel.StartAlarmRecord(0, path));
        // At 25 frames a second a frame lasts 40 ms, so 75 held frames are 3000 ms. Manual
        // recordings are left out, as the query only tells motion from alarm.
        if (slot != 0)
            QCOMPARE(channel.preRecordedMs(slot == 1), uint32_t(held * 40));
        // The live part starts with the key frame again, even in the row that stopped in
        // mid-group, so all 25 frames reach the file whether or not held video precedes them.
        for (int i = 0; i < 25; ++i)
            input(channel, frame(i));
        QVERIFY(slot == 0   ? channel.StopRecord(0, nullptr)
                : slot == 1 ? channel.StopMotionRecord(0, nullptr)
                            : channel.StopAlarmRecord(0, nullptr));
        QCOMPARE(aviFrames(avi), held + 25);
        // Turned off, the channel lets its video go at its next frame.
        CDecodeSoftChannel::setPreRecordSeconds(0);
        input(channel, frame(0));
        QCOMPARE(channel.heldPreRecordMs(), 0u);
        QVERIFY(channel.close(0));
    }

    // A recording cut at its packet time goes on in a new file that starts where the last one
    // ended: the held video it already has is not written again.
    void continuedRecordingRepeatsNothing()
    {
        CDecodeSoftChannel::setPreRecordSeconds(3);
        CDecodeSoftChannel channel(55);
        QVERIFY(channel.open(0, 0, true));
        const auto frame = [this](int i) { return m_h264.privateFrame(i % 25); };
        for (int i = 0; i < 250; ++i)
            input(channel, frame(i));
        const QString first = m_dir.filePath(QStringLiteral("cut/first.avi"));
        const QString next = m_dir.filePath(QStringLiteral("cut/next.avi"));
        QVERIFY(channel.StartMotionRecord(0, first.toUtf8()));
        QCOMPARE(channel.preRecordedMs(true), 3000u);
        for (int i = 0; i < 25; ++i)
            input(channel, frame(i));
        QVERIFY(channel.StopMotionRecord(0, nullptr));
        // No frame arrives between the stop and this start, so the new file has nothing to catch
        // up on and its pre-recorded time is 0, although the pre-record time is still 3 s.
        QVERIFY(channel.StartMotionRecord(0, next.toUtf8()));
        QCOMPARE(channel.preRecordedMs(true), 0u);
        // These 25 begin with a key frame, so the second file can be played without the first.
        for (int i = 0; i < 25; ++i)
            input(channel, frame(i));
        QVERIFY(channel.StopMotionRecord(0, nullptr));
        QCOMPARE(aviFrames(first), 75 + 25);
        QCOMPARE(aviFrames(next), 25);
        CDecodeSoftChannel::setPreRecordSeconds(0);
        QVERIFY(channel.close(0));
    }

    // The buffer's bounds: the pre-record time in whole groups, and the byte bound, past which
    // the oldest groups go, and a group larger than the bound alone is not kept at all.
    void preRecordBufferBounds_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("groups");     // groups received
        QTest::addColumn<int>("frameBytes"); // bytes of each of the 25 frames of a group
        QTest::addColumn<int>("keptGroups");
        QTest::newRow("time bound") << 4 << 10 << 1000 << 4;
        // A group is 25 * 102400 = 2,560,000 bytes. Three come to 7,680,000 and fit; a fourth
        // would make 10,240,000, which is over the bound. In the next row one group alone reaches
        // that size, so none is kept.
        QTest::newRow("byte bound") << 30 << 10 << 100 * 1024 << 3; // 2.5 MB a group
        QTest::newRow("a group over the bound") << 30 << 2 << 400 * 1024 << 0;
        // 99 seconds are cut to 30, so 30 of the 40 one-second groups remain.
        QTest::newRow("over the longest time") << 99 << 40 << 1000 << 30;
    }
    void preRecordBufferBounds()
    {
        QFETCH(int, seconds);
        QFETCH(int, groups);
        QFETCH(int, frameBytes);
        QFETCH(int, keptGroups);
        CPreRecordBuffer buffer;
        buffer.setSeconds(seconds);
        std::vector<uint8_t> bytes(size_t(frameBytes), 0x55);
        for (int i = 0; i < groups * 25; ++i) {
            TrevelFrameInfo f{};
            f.frame = bytes.data();
            f.length = uint32_t(bytes.size());
            f.usable = 1;
            f.frameType = TrevelVideo;
            // Type 0 is the key frame that opens a group; the other 24 frames belong to it.
            f.videoFrameType = i % 25 == 0 ? 0 : 1;
            f.codec = TrevelH264;
            f.frameRate = 25;
            buffer.add(f, uint64_t(i + 1));
            // Checked after every frame, since the bound must also hold while a group is still
            // growing and not only once it is complete.
            QVERIFY(buffer.heldBytes() <= CPreRecordBuffer::kMaxBytes);
        }
        QCOMPARE(int(buffer.groups()), keptGroups);
        QCOMPARE(buffer.heldMs(), uint32_t(keptGroups * 1000));
        int frames = 0;
        // Serials start at 1, so this is the last serial that was dropped. With 10 groups and 4
        // kept it is 150, and the first frame visited must be 151.
        uint64_t last = uint64_t(groups - keptGroups) * 25;
        // A failed QCOMPARE returns only from this lambda, before the count goes up, so the total
        // below comes out short as well.
        buffer.forEach([&](const TrevelFrameInfo &f, uint64_t serial) {
            QCOMPARE(f.length, uint32_t(frameBytes));
            QCOMPARE(f.frame[0], uint8_t(0x55));
            QCOMPARE(serial, ++last); // oldest first, none left out
            ++frames;
        });
        QCOMPARE(frames, keptGroups * 25);
    }

    void switchesH265RecordingsToRawFiles()
    {
        CDecodeSoftChannel channel(51);
        QVERIFY(channel.open(0, 0, true));
        const QString avi = m_dir.filePath("alarm.avi");
        QVERIFY(channel.StartAlarmRecord(0, avi.toUtf8().constData()));
        QVERIFY(channel.isAlarmRecording());
        QByteArray all;
        // Collects every frame of the clip, so the comparison below also shows that the first ones
        // were not lost in the change from AVI to a raw file.
        for (int i = 0; i < m_h265.frames.size(); ++i) {
            input(channel, m_h265.privateFrame(i));
            all += m_h265.privateFrame(i);
        }
        QCOMPARE(channel.streamCodec(), 5);
        int32_t h265 = -1;
        QVERIFY(channel.StopAlarmRecord(0, &h265));
        // This flag is how the caller learns that the recording is not under the name it asked
        // for: the file is alarm.h265, and no alarm.avi is left behind.
        QCOMPARE(h265, 1);
        QVERIFY(!QFile::exists(avi));
        QCOMPARE(readAll(m_dir.filePath("alarm.h265")), all);
        QVERIFY(channel.close(0));
    }

    void restartOfARunningRecordingStopsIt()
    {
        CDecodeSoftChannel channel(52);
        const QString path = m_dir.filePath("twice.h264");
        QVERIFY(channel.StartRecord(0, path.toUtf8().constData()));
        // A second start ends the running recording and returns false without beginning another,
        // so a caller that wants a new one has to start once more. The recorded path is empty
        // again afterwards.
        QVERIFY(!channel.StartRecord(0, path.toUtf8().constData()));
        QVERIFY(!channel.isRecording());
        QCOMPARE(QString::fromUtf8(channel.recordPath()), QString());
        QVERIFY(!channel.StartRecord(0, QByteArray(300, 'a').constData())); // longer than a slot keeps
    }

    void namesAviByTheLastDot_data()
    {
        // Only what follows the last dot counts, and its case matters. In /r.avi/x.h264 the last
        // dot is the one before h264, so the folder's name has no effect.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("avi");
        QTest::newRow("avi") << "/r/1/x.avi" << true;
        QTest::newRow("h264") << "/r/1/x.h264" << false;
        QTest::newRow("dot in folder") << "/r.avi/x.h264" << false;
        QTest::newRow("double") << "/r/x.avi.h264" << false;
        QTest::newRow("no dot") << "/r/avi" << false;
        QTest::newRow("upper case") << "/r/x.AVI" << false;
    }
    void namesAviByTheLastDot()
    {
        QFETCH(QString, path);
        QFETCH(bool, avi);
        QCOMPARE(CDecodeSoftChannel::namesAvi(path.toUtf8().constData()), avi);
    }

    void showsLiveVideoAndAnswersQueries()
    {
        // These are static because a lambda can become a plain function pointer only if it
        // captures nothing. They are atomic because the draw callback may run on another thread
        // than the checks.
        static std::atomic<int> draws{0};
        static std::atomic<int> drawPort{-1};
        CClientCallbacks::store(0,
                                reinterpret_cast<void *>(+[](int32_t window, void *painter, int32_t, int32_t, void *) {
                                    // Calls without a painter are not counted as draws, though
                                    // they still record the port.
                                    if (painter)
                                        ++draws;
                                    drawPort = window;
                                }),
                                nullptr);
        // The handle is just the key under which the sink is registered and later found, so no
        // real window is needed.
        const uintptr_t handle = 0xC0FFEE;
        // The sink asks for 160 x 120 while the video is 352 x 288. The picture size and the
        // snapshot below must follow the video, not the sink.
        auto sink = std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{ZabrelPixelLayout::Rgb32, 160, 120});
        QVERIFY(Zabrel_FrameSink_Register(handle, sink));
        QCOMPARE(Zabrel_FrameSink_Find(handle), std::static_pointer_cast<ZabrelFrameSink>(sink));

        CDecodeSoftChannel channel(53);
        channel.setWnd(handle);
        QVERIFY(channel.setDecodeMode(false));
        QVERIFY(channel.open(0, 0, true));
        QVERIFY(channel.StartPreview(0));
        for (int i = 0; i < 10; ++i)
            QVERIFY(input(channel, m_h264.privateFrame(i)));
        // Pictures may arrive after input() has returned, so this polls for up to 20 seconds. The
        // count has to be exactly 10, one for each frame fed.
        QTRY_COMPARE_WITH_TIMEOUT(sink->delivered(), uint64_t(10), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(draws >= 10, 20000);
        QCOMPARE(drawPort.load(), 53);
        int32_t w = 0, h = 0;
        QVERIFY(channel.GetPictureSize(0, &w, &h));
        QCOMPARE(QSize(w, h), QSize(352, 288));
        QVERIFY(!channel.GetPictureSize(0, nullptr, &h));

        char info[24];
        int32_t used = 0;
        QVERIFY(!channel.QueryInfo(0, 2, info, 24, &used));
        // A buffer that is too small is refused, but the needed size, 24, is still reported, so a
        // caller can ask again with enough room.
        QVERIFY(!channel.QueryInfo(0, 1, info, 16, &used));
        QCOMPARE(used, 24);
        QVERIFY(channel.QueryInfo(0, 1, info, 24, &used));
        // The answer is six 32-bit values, 24 bytes; only the first five are compared. It is
        // copied out because a char array need not be aligned for int32_t.
        int32_t values[6];
        std::memcpy(values, info, sizeof values);
        QCOMPARE(QVector<int32_t>(values, values + 5), QVector<int32_t>({2026, 12, 26, 10, 30}));

        const QString snap = m_dir.filePath("channel.bmp");
        QVERIFY(channel.Capture(0, snap.toUtf8().constData()));
        QCOMPARE(QImage(snap).size(), QSize(352, 288));
        QVERIFY(channel.StopPreview(0, 0));
        QVERIFY(channel.close(0));
        Zabrel_FrameSink_Unregister(handle);
        QVERIFY(!Zabrel_FrameSink_Find(handle));
        // The callback table outlives this slot, so the lambda is taken out before other tests
        // run.
        CClientCallbacks::clear();
    }

    void talkPortOpensAndClosesEveryStep()
    {
        CDecodeChannelManager *table = CDecodeChannelManager::instance();
        QVERIFY(!table->openTalkPlay(499, 2));
        QVERIFY(table->openTalkPlay(499, 0));
        // The length is given explicitly because the data begins with a zero byte, which would end
        // it at once if it were measured as a string.
        QVERIFY(table->inputTalkData(499, 0, reinterpret_cast<const uint8_t *>("\x00\x00\x01\xFA\x0E\x02\x01\x00\xD5"),
                                     9));
        QVERIFY(table->closeTalkPlay(499, 0));
        QVERIFY(!table->closeTalkPlay(499, 0)); // stop and close fail once closed
        QVERIFY(table->openTalkPlay(499, 8));   // the port was closed all the same
        QVERIFY(table->closeTalkPlay(499, 8));
        // A start without a callback is refused, and the stop that follows it fails too.
        QVERIFY(!table->startAudioCapture(nullptr, 16, 8000, 640, 0, nullptr, 1));
        QVERIFY(!table->stopAudioCapture(3));
    }
};

// Runs with a QCoreApplication, which gives the waiting macros their event loop without needing a
// display. The moc output is included below because the Q_OBJECT class is declared in a source
// file and not in a header.
QTEST_GUILESS_MAIN(tst_decodechannel)
#include "tst_decodechannel.moc"
