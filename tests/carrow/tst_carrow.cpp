// The Carrow client library against the device emulator, on loopback.

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "Carrow.h"
#include "EmulatorProcess.h"
#include "TapProxy.h"

namespace {

// Reads four bytes in host byte order; on a little-endian host the bytes 00 00 01 FC give
// 0xFC010000, the code that marks a key frame. memcpy lets p be unaligned.
uint32_t le32(const uint8_t *p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Collects what the library-wide callbacks report, across log-ins. They may add entries while a
// test reads, so the methods take the mutex, and a test that touches the lists directly must lock
// it too.
struct Events
{
    std::mutex mutex;
    std::vector<std::pair<int32_t, int32_t>> disconnects; // login, reason
    std::vector<CarrowAlarmRecord> alarms;

    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        disconnects.clear();
        alarms.clear();
    }
    // Returns the reason of the first disconnect noted for this log-in, or 0 while there is none,
    // so tests poll it until it turns non-zero.
    int32_t reasonFor(int32_t login)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto &d : disconnects)
            if (d.first == login)
                return d.second;
        return 0;
    }
    size_t alarmCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return alarms.size();
    }
};

// Global because onDisconnect and onMessage are registered with a null user pointer and need a
// fixed place to write to.
Events g_events;

void onDisconnect(int32_t login, int32_t reason, int32_t, void *)
{
    std::lock_guard<std::mutex> lock(g_events.mutex);
    g_events.disconnects.emplace_back(login, reason);
}

// Keeps alarms whose length is exactly that of CarrowAlarmRecord and drops other messages,
// answering 1 either way. The bytes are copied into a local record because a char pointer promises
// no alignment.
int32_t onMessage(int32_t, const char *data, uint32_t length, void *, int32_t type)
{
    if (type == CARROW_MSG_ALARM && length == sizeof(CarrowAlarmRecord)) {
        std::lock_guard<std::mutex> lock(g_events.mutex);
        CarrowAlarmRecord r;
        std::memcpy(&r, data, sizeof r);
        g_events.alarms.push_back(r);
    }
    return 1;
}

// Frames of one live stream, filled by onFrame through the user pointer. The object lives on the
// test's stack, so the stream has to be stopped before it goes out of scope.
struct Frames
{
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> frames;
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return frames.size();
    }
};

void onFrame(int32_t, int32_t, const uint8_t *data, uint32_t length, void *user)
{
    auto *f = static_cast<Frames *>(user);
    std::lock_guard<std::mutex> lock(f->mutex);
    // Bounds the memory a long stream can take. Once 200 frames are stored count() stands still,
    // so a test must not wait for more.
    if (f->frames.size() < 200)
        f->frames.emplace_back(data, data + length);
}

// State of one playback or download. The frames need the mutex; finished and total are atomic so
// that a test can poll them without it. A download uses just those two, since its data goes to a
// file.
struct Play
{
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> frames;
    std::atomic<bool> finished{false};
    std::atomic<uint32_t> total{0};
};

int32_t onPlayData(int32_t, int32_t, const uint8_t *data, uint32_t length, void *user)
{
    auto *p = static_cast<Play *>(user);
    std::lock_guard<std::mutex> lock(p->mutex);
    p->frames.emplace_back(data, data + length);
    return 1;
}

// Stores total before finished, so a test that has seen finished set also reads the latest total.
// A done value of 0xFFFFFFFF is the end mark, not a count.
void onPlayPosition(int32_t, uint32_t total, uint32_t done, void *user)
{
    auto *p = static_cast<Play *>(user);
    p->total = total;
    if (done == 0xFFFFFFFFu)
        p->finished = true;
}

// Walks a buffer of private frames: their count, -1 when a length runs past the end.
int countPrivateFrames(const QByteArray &bytes)
{
    int n = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        // A tail shorter than the smaller header cannot be a frame, so it gives -1 instead of a
        // lower count.
        if (bytes.size() - at < 8)
            return -1;
        const uint8_t *p = reinterpret_cast<const uint8_t *>(bytes.constData() + at);
        uint32_t code = le32(p);
        // A key frame has a 16-byte header with the payload length at offset 12, another frame an
        // 8-byte header with it at offset 4. A key frame with 100 payload bytes and then a non-key
        // frame with 20 take 116 + 28 = 144 bytes and count as 2.
        qsizetype head = code == 0xFC010000u ? 16 : 8;
        uint32_t length = head == 16 ? le32(p + 12) : le32(p + 4);
        if (bytes.size() - at < head + qsizetype(length))
            return -1;
        at += head + length;
        ++n;
    }
    return n;
}

// State of one firmware upgrade. closeOnEnd decides who closes the upgrade handle: onUpgrade
// itself or the test.
struct Upgrade
{
    std::mutex mutex;
    std::vector<std::pair<int32_t, int32_t>> reports; // total, sent
    std::atomic<int32_t> finalState{0};
    bool closeOnEnd = false;
};

// Notes the step first and asks for the state afterwards, so once finalState is set the reports
// already include the step that ended the upgrade.
void onUpgrade(int32_t, int32_t upgrade, int32_t total, int32_t sent, void *user)
{
    auto *u = static_cast<Upgrade *>(user);
    {
        // The lock ends with this block and is not held during the calls back into the library
        // below.
        std::lock_guard<std::mutex> lock(u->mutex);
        u->reports.emplace_back(total, sent);
    }
    int32_t state = Carrow_GetUpgradeState(upgrade);
    if (state == CARROW_UPGRADE_DONE || state == CARROW_UPGRADE_FAILED) {
        if (u->closeOnEnd)
            Carrow_CloseUpgrade(upgrade); // closing from the callback is allowed
        // Set after the close, because the test goes on as soon as it sees this value and then
        // expects a handle closed here to be gone.
        u->finalState = state;
    }
}

// stopResult starts at -1 so that a stop not yet tried can be told from the result of one.
struct SelfStop
{
    std::atomic<int> frames{0};
    std::atomic<int> stopResult{-1};
};

void onFrameStop(int32_t stream, int32_t, const uint8_t *, uint32_t, void *user)
{
    auto *s = static_cast<SelfStop *>(user);
    // The first frame alone triggers the stop. A later one would still raise the counter, which is
    // how the test would notice it.
    if (++s->frames == 1)
        s->stopResult = Carrow_StopRealPlay(stream, 0);
}

struct Talk
{
    std::atomic<int> frames{0};
    std::atomic<uint32_t> lastLength{0};
};

// The length is stored before the counter goes up, so a test that waits for frames to reach 1 then
// reads the length of that frame.
void onTalk(int32_t, const char *, uint32_t length, uint8_t, void *user)
{
    auto *t = static_cast<Talk *>(user);
    t->lastLength = length;
    ++t->frames;
}

// Listening on port 0 makes the system choose a port, and the server object closes it again on
// return. Callers get a number without a listener: one test expects a connection to it to fail,
// another moves a device there.
quint16 freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

const char kPassword[] = "S3cret-Pa55word";

} // namespace

// One emulator process with devices 0 to 3 serves the whole run, and Qt Test calls the slots in
// the order they are declared. State left in a device or in the library therefore reaches later
// tests, so a test that stalls or moves a device, or changes the connect time, puts it back
// itself. Link faults are played on device 2 and broken messages on device 3, away from the
// streams, settings and recordings on device 1.
class tst_carrow : public QObject
{
    Q_OBJECT

private:
    EmulatorProcess m_emu;

    // Logs in to one emulated device over TCP and returns the handle, 0 on failure. When the
    // caller leaves out answer or error, a local takes its place, so the library gets a valid
    // pointer in both cases.
    int32_t logIn(int device, const char *user = "admin", const char *password = kPassword,
                  CarrowLoginAnswer *answer = nullptr, int32_t *error = nullptr)
    {
        CarrowLoginAnswer a;
        int32_t e = 0;
        int32_t h = Carrow_Login("127.0.0.1", m_emu.port(device), user, password, answer ? answer : &a,
                                 error ? error : &e, CARROW_CONNECT_TCP);
        return h;
    }

private slots:
    void initTestCase()
    {
        // The extra arguments create the two accounts that the log-in rows use. If this step
        // fails, Qt Test does not run the test functions.
        QVERIFY2(m_emu.start(4, 4,
                             {"--user", QString("admin:") + kPassword, "--user", "guest:guest", "--reboot-delay",
                              "300"}),
                 qPrintable(m_emu.errorString()));
        QVERIFY(Carrow_Init(onDisconnect, nullptr));
        QVERIFY(Carrow_SetMessageCallBack(onMessage, nullptr));
        // init() resets the keep-alive but not this, so a test that changes the connect time has
        // to restore these values.
        Carrow_SetConnectTime(2000, 1);
    }

    void cleanupTestCase() { Carrow_Cleanup(); }

    // Runs before each test function and each data row. It undoes the short keep-alive that some
    // tests set and drops the events of earlier ones, so reasonFor() and alarmCount() start from
    // nothing.
    void init()
    {
        g_events.clear();
        Carrow_SetKeepAlive(5000, 3);
    }

    // An expected error of 0 marks the rows that must log in; login() branches on it.
    void login_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("error");
        QTest::newRow("right password") << "admin" << kPassword << 0;
        QTest::newRow("second user") << "guest"
                                     << "guest" << 0;
        QTest::newRow("wrong password") << "admin"
                                        << "secret" << int(CARROW_ERR_WRONG_PASSWORD);
        QTest::newRow("empty password") << "admin"
                                        << "" << int(CARROW_ERR_WRONG_PASSWORD);
        QTest::newRow("unknown user") << "nobody" << kPassword << int(CARROW_ERR_UNKNOWN_USER);
    }

    void login()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, error);
        CarrowLoginAnswer answer;
        // Starts as an odd value, so the check for 0 after a success proves that the library wrote
        // it.
        int32_t e = 12345;
        // The temporaries behind qPrintable and constData live until the end of this statement,
        // which covers the call.
        int32_t h = logIn(0, qPrintable(user), password.toUtf8().constData(), &answer, &e);
        if (error == 0) {
            QVERIFY(h > 0);
            QCOMPARE(e, 0);
            QCOMPARE(answer.analogChannels, 4);
            QCOMPARE(QString(answer.serial), QString("zv000005a5600000"));
            QVERIFY(Carrow_Logout(h));
            QVERIFY(!Carrow_Logout(h)); // the handle is gone
            QCOMPARE(Carrow_GetLastError(), int32_t(CARROW_ERR_INVALID_HANDLE));
        } else {
            // A refused log-in has to show in three places: a zero handle, the code in e and a
            // text in the answer.
            QCOMPARE(h, 0);
            QCOMPARE(e, int32_t(error));
            QVERIFY(QByteArray(answer.errorText).size() > 0);
        }
    }

    // Neither the password nor anything that contains it crosses the wire.
    void passwordStaysOffTheWire()
    {
        // Stands between the library and device 0, so the log-in runs as usual while both
        // directions are copied.
        TapProxy tap(m_emu.port(0));
        CarrowLoginAnswer answer;
        int32_t e = 0;
        int32_t h = Carrow_Login("127.0.0.1", tap.port(), "admin", kPassword, &answer, &e, CARROW_CONNECT_TCP);
        QVERIFY(h > 0);
        Carrow_Logout(h);
        QByteArray wire;
        QTRY_VERIFY_WITH_TIMEOUT((wire = QByteArray(reinterpret_cast<const char *>(tap.captured().data()),
                                                    int(tap.captured().size())))
                                     .contains("admin"),
                                 20000);
        // The wait above found the user name in the capture, so these checks do not pass just
        // because it is empty. The hex and Base64 forms are searched too, since anyone could turn
        // them back into the password.
        QVERIFY(!wire.contains(kPassword));
        QVERIFY(!wire.contains(QByteArray(kPassword).toHex()));
        QVERIFY(!wire.contains(QByteArray(kPassword).toBase64()));
    }

    void connectToClosedPortFails()
    {
        int32_t e = 0;
        CarrowLoginAnswer a;
        // freePort() has closed its listener by now, so nothing accepts on this port.
        QCOMPARE(Carrow_Login("127.0.0.1", freePort(), "admin", kPassword, &a, &e, CARROW_CONNECT_TCP), 0);
        QCOMPARE(e, int32_t(CARROW_ERR_CONNECT));
    }

    void streamCarriesDecodableFrames_data()
    {
        QTest::addColumn<int>("streamType");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("main") << 0 << 1920 << 1080;
        QTest::newRow("sub") << 1 << 352 << 288;
    }

    void streamCarriesDecodableFrames()
    {
        QFETCH(int, streamType);
        QFETCH(int, width);
        QFETCH(int, height);
        int32_t h = logIn(1);
        QVERIFY(h > 0);
        CarrowClientInfo info{2, streamType, 0, 0, nullptr};
        int32_t stream = Carrow_RealPlay(h, &info);
        QVERIFY(stream > 0);
        Frames frames;
        QVERIFY(Carrow_SetRealDataCallBack(stream, onFrame, &frames));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 30, 20000);
        QVERIFY(Carrow_StopRealPlay(stream, 0));
        // Taken once the stop has returned and compared at the end of the test, when the checks
        // and the decoding have given a late frame time to show up.
        size_t after = frames.count();

        // Working on a copy lets the checks below drop frames and keep references without holding
        // the lock.
        std::vector<std::vector<uint8_t>> got;
        {
            std::lock_guard<std::mutex> lock(frames.mutex);
            got = frames.frames;
        }
        // Frames that came before the callback was set are gone; the stream goes on from a key
        // frame at once. Every frame's length field matches what came.
        size_t first = 0;
        while (first < got.size() && le32(got[first].data()) != 0xFC010000u)
            ++first;
        // Without a key frame, first would equal got.size(), which is at least 30. This check then
        // ends the test before front() is called on an emptied vector.
        QVERIFY2(first <= 12, qPrintable(QString::number(first))); // well before the next GOP
        got.erase(got.begin(), got.begin() + qsizetype(first));
        // Taken after the erase, which moves the elements. got is not changed again, so the
        // reference stays valid.
        const std::vector<uint8_t> &key = got.front();
        QVERIFY(key.size() > 16);
        QCOMPARE(le32(key.data()), 0xFC010000u);
        QCOMPARE(key[4] & 0x0F, 2);
        QCOMPARE(key[5] & 0x1F, 25);
        // Sizes are stored in units of 8 pixels, as a low byte plus two high bits from key[4].
        // 1920 / 8 = 240 and 1080 / 8 = 135 fit into the low byte, so the high bits are 0; 352 and
        // 288 give 44 and 36.
        QCOMPARE((((key[4] >> 4) & 3) * 256 + key[6]) * 8, width);
        QCOMPARE((((key[4] >> 6) & 3) * 256 + key[7]) * 8, height);
        // The length field counts the payload without the 16-byte header.
        QCOMPARE(le32(key.data() + 12), uint32_t(key.size() - 16));
        // The time is packed into one word, with the years since 2000 from bit 26 up and the month
        // in bits 22 to 25. In March 2026 these parts are 26 and 3. The device's clock is compared
        // as UTC.
        uint32_t tw = le32(key.data() + 8);
        QDateTime now = QDateTime::currentDateTimeUtc();
        QCOMPARE(int(tw >> 26) + 2000, now.date().year());
        QCOMPARE(int((tw >> 22) & 15), now.date().month());
        int pFrames = 0;
        for (size_t i = 1; i < got.size(); ++i) {
            const auto &f = got[i];
            QVERIFY(f.size() >= 8);
            // Key frames may come again within the stream; this is the one other code accepted,
            // with its length at offset 4 and a header of 8 bytes.
            if (le32(f.data()) == 0xFD010000u) {
                QCOMPARE(le32(f.data() + 4), uint32_t(f.size() - 8));
                ++pFrames;
            } else {
                QCOMPARE(le32(f.data()), 0xFC010000u);
                QCOMPARE(le32(f.data() + 12), uint32_t(f.size() - 16));
            }
        }
        QVERIFY(pFrames >= 18);

        // The key frame's payload decodes on its own.
        const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        QVERIFY(codec);
        AVCodecContext *ctx = avcodec_alloc_context3(codec);
        QVERIFY(avcodec_open2(ctx, codec, nullptr) == 0);
        AVPacket *pkt = av_packet_alloc();
        AVFrame *picture = av_frame_alloc();
        // The decoder may read past the end of its input, so libavcodec asks for zeroed padding
        // behind the payload. The frame itself has none, hence the copy.
        std::vector<uint8_t> payload(key.begin() + 16, key.end());
        payload.resize(payload.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
        // The packet points into the vector without owning it, so payload has to outlive the send.
        // The size leaves the padding out.
        pkt->data = payload.data();
        pkt->size = int(key.size() - 16);
        QCOMPARE(avcodec_send_packet(ctx, pkt), 0);
        // With a single packet the decoder might hold its picture back and ask for more input; the
        // null packet says that none will come.
        avcodec_send_packet(ctx, nullptr); // drain
        int r = avcodec_receive_frame(ctx, picture);
        QCOMPARE(r, 0);
        QCOMPARE(picture->width, width);
        QCOMPARE(picture->height, height);
        av_frame_free(&picture);
        av_packet_free(&pkt);
        avcodec_free_context(&ctx);

        // Nothing arrives after the stream was stopped.
        QCOMPARE(frames.count(), after);
        Carrow_Logout(h);
    }

    void streamStopsFromItsOwnCallback()
    {
        int32_t h = logIn(1);
        QVERIFY(h > 0);
        CarrowClientInfo info{0, 1, 0, 0, nullptr};
        int32_t stream = Carrow_RealPlay(h, &info);
        QVERIFY(stream > 0);
        SelfStop s;
        QVERIFY(Carrow_SetRealDataCallBack(stream, onFrameStop, &s));
        // The stop runs inside the data callback. If it waited for that callback to return it
        // would block itself, and this wait would run out with the result still at -1.
        QTRY_COMPARE_WITH_TIMEOUT(s.stopResult.load(), 1, 20000);
        char buf[8];
        uint32_t length;
        QCOMPARE(Carrow_GetDevConfig(h, 1, 0, buf, sizeof buf, &length, 3000), 1); // a round trip later
        QCOMPARE(s.frames.load(), 1);
        Carrow_Logout(h);
    }

    void streamOpenRefusesBadChannel()
    {
        int32_t h = logIn(1);
        QVERIFY(h > 0);
        CarrowClientInfo info{99, 0, 0, 0, nullptr};
        QCOMPARE(Carrow_RealPlay(h, &info), 0);
        // The zero handle says that the open failed; the cause has to be fetched separately.
        QCOMPARE(Carrow_GetLastError(), int32_t(CARROW_ERR_INVALID_PARAM));
        Carrow_Logout(h);
    }

    void configRoundTrip()
    {
        int32_t h = logIn(1);
        QVERIFY(h > 0);
        // Filled with (i * 7) mod 256: index 36 gives 252 and index 37 gives 3. Neighbouring bytes
        // differ, so a record shifted by one byte would not compare equal.
        std::vector<uint8_t> record(3000);
        for (size_t i = 0; i < record.size(); ++i)
            record[i] = uint8_t(i * 7);
        QCOMPARE(Carrow_SetDevConfig(h, 41, 2, record.data(), uint32_t(record.size()), 3000), 1);

        // Filled with 0xEE so that bytes the library leaves untouched stand out.
        std::vector<uint8_t> back(record.size(), 0xEE);
        uint32_t length = 0;
        QCOMPARE(Carrow_GetDevConfig(h, 41, 2, back.data(), uint32_t(back.size()), &length, 3000), 1);
        QCOMPARE(length, uint32_t(record.size()));
        QVERIFY(back == record);

        // Another channel was not written: it reads as zeros at the asked size.
        std::vector<uint8_t> other(64, 0xEE);
        QCOMPARE(Carrow_GetDevConfig(h, 41, 3, other.data(), 64, &length, 3000), 1);
        QCOMPARE(length, 64u);
        QVERIFY(std::all_of(other.begin(), other.end(), [](uint8_t b) { return b == 0; }));

        // A buffer smaller than the record gets at most its size.
        std::vector<uint8_t> small(100);
        // The record has 3000 bytes and the buffer 100: the call still succeeds, delivers the
        // first 100 and reports that length.
        QCOMPARE(Carrow_GetDevConfig(h, 41, 2, small.data(), 100, &length, 3000), 1);
        QCOMPARE(length, 100u);
        QVERIFY(std::equal(small.begin(), small.end(), record.begin()));
        Carrow_Logout(h);
    }

    void deviceClock()
    {
        int32_t h = logIn(1);
        QVERIFY(h > 0);
        // The hour is the fifth value, the 8, so reading it back also shows that the fields kept
        // their places.
        CarrowTime t{2031, 5, 17, 6, 8, 9, 10, 0};
        QCOMPARE(Carrow_SetDevConfig(h, CARROW_CMD_DEVICE_TIME, -1, &t, sizeof t, 3000), 1);
        CarrowTime back{};
        uint32_t length = 0;
        QCOMPARE(Carrow_GetDevConfig(h, CARROW_CMD_DEVICE_TIME, -1, &back, sizeof back, &length, 3000), 1);
        QCOMPARE(back.year, 2031);
        QCOMPARE(back.month, 5);
        QCOMPARE(back.day, 17);
        QCOMPARE(back.hour, 8);
        // A record that stops before the seconds would set a wrong clock: refused.
        QCOMPARE(Carrow_SetDevConfig(h, CARROW_CMD_DEVICE_TIME, -1, &t, 16, 3000), int32_t(CARROW_ERR_INVALID_PARAM));
        Carrow_Logout(h);
    }

    // The last column decides when the short keep-alive is set: before the log-in, or after it on
    // a link that began with 5000.
    void linkLossIsDetected_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("repair");
        QTest::addColumn<bool>("keepAliveAfterLogIn");
        QTest::newRow("device killed") << "kill"
                                       << "resume" << false;
        QTest::newRow("device stalled") << "stall"
                                        << "resume" << false;
        // A link logged in with the long default takes up the new times at once.
        QTest::newRow("stalled, keep-alive set after log-in") << "stall"
                                                              << "resume" << true;
    }

    void linkLossIsDetected()
    {
        QFETCH(QString, fault);
        QFETCH(QString, repair);
        QFETCH(bool, keepAliveAfterLogIn);
        if (!keepAliveAfterLogIn)
            Carrow_SetKeepAlive(100, 3);
        int32_t h = logIn(2);
        QVERIFY(h > 0);
        if (keepAliveAfterLogIn)
            Carrow_SetKeepAlive(100, 3);
        // Started before the fault is triggered, so the measured time covers the whole detection.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(m_emu.ok(fault + " 2"));
        // Waits longer than the 4500 ms allowed below, so a late detection fails there with its
        // time printed.
        QTRY_VERIFY_WITH_TIMEOUT(g_events.reasonFor(h) != 0, 10000);
        // Well before the first check that the default interval of 5 s would have armed.
        QVERIFY2(clock.elapsed() < 4500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(g_events.reasonFor(h), int32_t(CARROW_ERR_LINK_LOST));
        // The handle is dead; a call fails at once instead of waiting.
        uint32_t length;
        char buf[16];
        QCOMPARE(Carrow_GetDevConfig(h, 1, 0, buf, sizeof buf, &length, 3000), int32_t(CARROW_ERR_INVALID_HANDLE));
        // Later tests use device 2 as well, so it is repaired, and a new log-in shows that it
        // answers.
        QVERIFY(m_emu.ok(repair + " 2"));
        int32_t again = logIn(2);
        QVERIFY(again > 0);
        Carrow_Logout(again);
    }

    void requestTimesOut()
    {
        int32_t h = logIn(2);
        QVERIFY(h > 0);
        QVERIFY(m_emu.ok("stall 2"));
        char buf[16];
        uint32_t length = 0;
        // The limit of 200 ms belongs to this one request. Together with the log-in below the
        // stall takes about half a second, well under the keep-alive interval of 5000 that init()
        // set, so the link is not given up meanwhile.
        QCOMPARE(Carrow_GetDevConfig(h, 1, 0, buf, sizeof buf, &length, 200), int32_t(CARROW_ERR_TIMEOUT));
        // A stalled device does not even greet: the log-in gives up after its own time-out.
        Carrow_SetConnectTime(300, 1);
        int32_t e = 0;
        QCOMPARE(logIn(2, "admin", kPassword, nullptr, &e), 0);
        QCOMPARE(e, int32_t(CARROW_ERR_TIMEOUT));
        // Put back by hand because init() does not do it; the short limit would otherwise apply to
        // the tests that follow.
        Carrow_SetConnectTime(2000, 1);
        QVERIFY(m_emu.ok("resume 2"));
        // The link survives a time-out: the next request is answered.
        QCOMPARE(Carrow_GetDevConfig(h, 1, 0, buf, sizeof buf, &length, 3000), 1);
        Carrow_Logout(h);
    }

    void garbageClosesTheLink_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("reason");
        QTest::newRow("wrong magic") << "magic" << int(CARROW_ERR_PROTOCOL);
        QTest::newRow("oversized length") << "oversize" << int(CARROW_ERR_PROTOCOL);
        QTest::newRow("unknown type") << "type" << int(CARROW_ERR_PROTOCOL);
        QTest::newRow("body too short for its type") << "short" << int(CARROW_ERR_PROTOCOL);
        QTest::newRow("random bytes") << "random" << int(CARROW_ERR_PROTOCOL);
        // Here the link closes in the middle of a message. What came is incomplete rather than
        // malformed, so a lost link is expected and not a protocol error.
        QTest::newRow("truncated, then closed") << "truncated" << int(CARROW_ERR_LINK_LOST);
    }

    void garbageClosesTheLink()
    {
        QFETCH(QString, kind);
        QFETCH(int, reason);
        int32_t h = logIn(3);
        QVERIFY(h > 0);
        // Sent on a link that is already logged in; garbageGreetingFailsLogin covers the phase
        // before that.
        QVERIFY(m_emu.ok("garbage 3 " + kind));
        QTRY_VERIFY_WITH_TIMEOUT(g_events.reasonFor(h) != 0, 10000);
        QCOMPARE(g_events.reasonFor(h), int32_t(reason));
        // The library gave up the handle together with the link, so there is nothing left to log
        // out.
        QVERIFY(!Carrow_Logout(h));
    }

    // Broken input from a client never takes the device down.
    void emulatorSurvivesGarbage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not our protocol") << QByteArray("GET / HTTP/1.0\r\n\r\n");
        QTest::newRow("request before log-in") << QByteArray::fromHex("435257310400000001000000000000000000000000");
        QTest::newRow("oversized length") << QByteArray::fromHex("4352573102000000010000000000000000ffffff");
        QTest::newRow("truncated log-in") << QByteArray::fromHex("43525731020000000100000000000000780000006164");
    }

    void emulatorSurvivesGarbage()
    {
        QFETCH(QByteArray, bytes);
        // A plain socket is used because these bytes have to reach the device as they are, without
        // the client library.
        QTcpSocket raw;
        raw.connectToHost(QHostAddress::LocalHost, m_emu.port(3));
        QVERIFY(raw.waitForConnected(5000));
        raw.write(bytes);
        QVERIFY(raw.waitForBytesWritten(5000));
        raw.disconnectFromHost();
        // The answer shows that the emulator process still runs; the log-in after it shows that
        // device 3 still serves clients.
        QVERIFY(m_emu.command("stats").startsWith("ok"));
        int32_t h = logIn(3);
        QVERIFY(h > 0);
        Carrow_Logout(h);
    }

    void garbageGreetingFailsLogin_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("wrong magic") << "magic";
        QTest::newRow("oversized length") << "oversize";
        QTest::newRow("unknown type") << "type";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("random bytes") << "random";
    }

    void garbageGreetingFailsLogin()
    {
        QFETCH(QString, kind);
        QVERIFY(m_emu.ok("badhello 3 " + kind));
        int32_t e = 0;
        int32_t h = logIn(3, "admin", kPassword, nullptr, &e);
        // Switched off before the results are checked, so a failed check does not leave device 3
        // with a broken greeting for later tests.
        QVERIFY(m_emu.ok("badhello 3 off"));
        QCOMPARE(h, 0);
        // The test insists on a failure without a handle, not on one code: a broken greeting may
        // be noticed as malformed, as a closed link or as an answer that never completes.
        QVERIFY2(e == CARROW_ERR_PROTOCOL || e == CARROW_ERR_LINK_LOST || e == CARROW_ERR_TIMEOUT,
                 qPrintable(QString::number(e)));
    }

    void lanSearchByUnicast()
    {
        QVERIFY(Carrow_SetSearchTarget("127.0.0.1", m_emu.searchPort()));
        // There is room for ten entries while four are expected, so surplus answers would show in
        // the byte count.
        std::vector<char> buffer(10 * CARROW_SEARCH_ENTRY_SIZE);
        uint32_t bytes = 0;
        QVERIFY(Carrow_SearchDevice(buffer.data(), uint32_t(buffer.size()), &bytes, 500));
        QCOMPARE(bytes, uint32_t(4 * CARROW_SEARCH_ENTRY_SIZE));
        QSet<quint16> ports;
        for (uint32_t i = 0; i < bytes / CARROW_SEARCH_ENTRY_SIZE; ++i) {
            CarrowSearchEntry e;
            // Copied out because an entry inside the char buffer need not be aligned for the
            // structure.
            std::memcpy(&e, buffer.data() + i * CARROW_SEARCH_ENTRY_SIZE, sizeof e);
            QCOMPARE(e.address[0], uint8_t(127));
            // Six pairs of hex digits and five separators make 12 + 5 = 17 characters.
            QCOMPARE(QByteArray(e.mac).size(), 17);
            QVERIFY(QByteArray(e.serial).startsWith("zv"));
            ports.insert(quint16(e.tcpPort));
        }
        QSet<quint16> expected;
        for (int i = 0; i < 4; ++i)
            expected.insert(m_emu.port(i));
        // Compared as sets, so the order of the answers does not matter. Two entries with the same
        // port would collapse into one and fail the comparison.
        QCOMPARE(ports, expected);

        // A buffer with room for two keeps two whole entries.
        QVERIFY(Carrow_SearchDevice(buffer.data(), 2 * CARROW_SEARCH_ENTRY_SIZE + 100, &bytes, 300));
        QCOMPARE(bytes, uint32_t(2 * CARROW_SEARCH_ENTRY_SIZE));
    }

    void searchWithoutTargetSendsNothing()
    {
        QVERIFY(Carrow_SetSearchTarget("", 0));
        std::vector<char> buffer(CARROW_SEARCH_ENTRY_SIZE);
        // Starts at 7, so the 0 checked below must have been written by the call.
        uint32_t bytes = 7;
        QVERIFY(!Carrow_SearchDevice(buffer.data(), uint32_t(buffer.size()), &bytes, 100));
        QCOMPARE(bytes, 0u);
    }

    void modifyIpWithoutLogin_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("moves");
        QTest::newRow("right password") << kPassword << true;
        QTest::newRow("wrong password") << "nope" << false;
    }

    // Moves device 0 to another port without a log-in and checks the outcome in three ways: the
    // result code, the emulator's own status line and a real log-in on the expected port.
    void modifyIpWithoutLogin()
    {
        QFETCH(QString, password);
        QFETCH(bool, moves);
        QVERIFY(Carrow_SetSearchTarget("127.0.0.1", m_emu.searchPort()));
        // The hardware address and the port are taken from the emulator's status line, so the test
        // does not depend on which ones it uses.
        QString line = m_emu.command("device 0");
        QRegularExpression macRe("mac=(\\S+)"), portRe("port=(\\d+)");
        QString mac = macRe.match(line).captured(1);
        quint16 oldPort = quint16(portRe.match(line).captured(1).toUInt());
        quint16 newPort = freePort();

        // Zero-filled, so the fields that are not set below are 0.
        CarrowModifyIpRecord r{};
        std::memcpy(r.address, "\x7f\x00\x00\x01", 4);
        std::memcpy(r.mask, "\xff\x00\x00\x00", 4);
        r.tcpPort = newPort;
        std::strcpy(r.mac, qPrintable(mac));
        std::strcpy(r.userName, "admin");
        std::strcpy(r.password, password.toUtf8().constData());
        int32_t result = Carrow_ConfigWithoutLogin(CARROW_CMD_MODIFY_IP, -1, &r, sizeof r, 2000);
        // After a wrong password the device must still be where it was, so the checks below then
        // look at the old port.
        quint16 expectedPort = moves ? newPort : oldPort;
        QCOMPARE(result, moves ? 1 : int32_t(CARROW_ERR_MODIFY_PASSWORD));
        // The space after the number keeps port 5000 from matching 50001.
        QVERIFY(m_emu.command("device 0").contains(QString("port=%1 ").arg(expectedPort)));
        CarrowLoginAnswer a;
        int32_t e;
        int32_t h = Carrow_Login("127.0.0.1", expectedPort, "admin", kPassword, &a, &e, CARROW_CONNECT_TCP);
        QVERIFY(h > 0);
        Carrow_Logout(h);
        if (moves) { // back where the other tests expect it
            r.tcpPort = oldPort;
            std::strcpy(r.password, kPassword);
            QCOMPARE(Carrow_ConfigWithoutLogin(CARROW_CMD_MODIFY_IP, -1, &r, sizeof r, 2000), 1);
        }
    }

    void loginByCloudSerialFindsTheDevice()
    {
        QVERIFY(Carrow_SetSearchTarget("127.0.0.1", m_emu.searchPort()));
        CarrowLoginAnswer a;
        int32_t e = 0;
        // The serial takes the place of the address and the port is 0, so the library has to find
        // out both itself.
        int32_t h = Carrow_Login("zv000005a5600001", 0, "admin", kPassword, &a, &e, CARROW_CONNECT_CLOUD);
        QVERIFY(h > 0);
        // Shows that the device named by the serial was reached and not one of the others.
        QCOMPARE(QString(a.serial), QString("zv000005a5600001"));
        Carrow_Logout(h);
        QCOMPARE(Carrow_Login("zvunknown", 0, "admin", kPassword, &a, &e, CARROW_CONNECT_CLOUD), 0);
        QCOMPARE(e, int32_t(CARROW_ERR_CONNECT));
    }

    void alarmsTalkAndPtz()
    {
        int32_t h = logIn(1);
        QVERIFY(h > 0);
        // Raised before listening begins, on channel 0 with event 4, so it must not be delivered.
        // If it were, the count or the first record checked below would differ.
        QVERIFY(m_emu.command("alarm 1 0 4").startsWith("ok"));
        QVERIFY(Carrow_StartAlarmListen(h));
        QVERIFY(m_emu.command("alarm 1 3 12").startsWith("ok sent="));
        QTRY_COMPARE_WITH_TIMEOUT(g_events.alarmCount(), size_t(1), 20000); // only the alarm after listening began
        {
            std::lock_guard<std::mutex> lock(g_events.mutex);
            QCOMPARE(g_events.alarms[0].channel, 3);
            QCOMPARE(g_events.alarms[0].eventCode, 12);
        }

        Talk talk;
        int32_t t = Carrow_StartTalk(h, onTalk, &talk);
        QVERIFY(t > 0);
        // The elements after the first eight are zero. The cast is needed where char is signed:
        // 0xFA does not fit, and braces do not allow a narrowing conversion.
        char frame[328] = {0, 0, 1, char(0xFA), 14, 2, 0x40, 0x01};
        QVERIFY(Carrow_SendTalkData(t, frame, sizeof frame));
        // One callback of the same length is expected in return for the frame sent; talkbytes
        // below confirms that the device received all 328 bytes.
        QTRY_COMPARE_WITH_TIMEOUT(talk.frames.load(), 1, 20000);
        QCOMPARE(talk.lastLength.load(), 328u);
        QVERIFY(Carrow_StopTalk(t));
        QVERIFY(m_emu.command("device 1").contains("talkbytes=328"));

        // The emulator's status line then shows what reached channel 0: first the 4, then the 5.
        QVERIFY(Carrow_PTZControl(h, 0, 4, 0, 5));
        QVERIFY(m_emu.command("device 1").contains("ptz0=4,5,0,"));
        CarrowPtzRecord rec{1, 2, 3, 1};
        QVERIFY(Carrow_PTZControlRecord(h, 0, &rec));
        QVERIFY(m_emu.command("device 1").contains("ptz0=31,1,1,"));
        QVERIFY(!Carrow_PTZControl(h, 40, 4, 0, 5));
        Carrow_Logout(h);
    }

    void recordSearchAndDeviceLog()
    {
        int32_t h = logIn(1);
        QVERIFY(h > 0);
        CarrowFindCondition c{};
        c.channel = 1;
        // Six numbers from year to second: 10:00 to 13:00 on 4 March 2026. Three records fall into
        // this span, and the last ends at 13.
        int32_t begin[6] = {2026, 3, 4, 10, 0, 0}, end[6] = {2026, 3, 4, 13, 0, 0};
        std::memcpy(c.begin, begin, sizeof begin);
        std::memcpy(c.end, end, sizeof end);
        std::vector<CarrowFileRecord> files(64);
        int32_t found = 0;
        // The room is given in bytes, hence the multiplication, while found comes back as a number
        // of records.
        QCOMPARE(Carrow_FindFile(h, &c, files.data(), uint32_t(files.size() * sizeof(CarrowFileRecord)), &found, 3000),
                 1);
        QCOMPARE(found, 3);
        QVERIFY(QByteArray(files[0].fileName).contains("[R]"));
        QVERIFY(QByteArray(files[1].fileName).contains("[M]"));
        QCOMPARE(files[2].end.hour, 13);
        // A buffer for two records gets two.
        QCOMPARE(Carrow_FindFile(h, &c, files.data(), 2 * sizeof(CarrowFileRecord), &found, 3000), 1);
        QCOMPARE(found, 2);

        CarrowLogCondition lc{};
        std::vector<uint8_t> log(CARROW_DEVICE_LOG_SIZE);
        QVERIFY(Carrow_QueryDeviceLog(h, &lc, log.data(), uint32_t(log.size()), 3000));
        // Points into log, which keeps its size, so after the second query the same pointer shows
        // the new answer.
        CarrowLogBuffer *buffer = reinterpret_cast<CarrowLogBuffer *>(log.data());
        QCOMPARE(buffer->count, 128u);
        QCOMPARE(buffer->entries[127].position, 127u);
        // The first answer held positions 0 to 127, so the next page begins at 128. That page is
        // the shorter rest, with 1 to 127 entries.
        lc.position = 128;
        QVERIFY(Carrow_QueryDeviceLog(h, &lc, log.data(), uint32_t(log.size()), 3000));
        QVERIFY(buffer->count > 0 && buffer->count < 128);
        QCOMPARE(buffer->entries[0].position, 128u);
        Carrow_Logout(h);
    }

    void playbackByTime()
    {
        int32_t h = logIn(1);
        QVERIFY(h > 0);
        CarrowFindCondition c{};
        c.channel = 0;
        // Two seconds of recording, which come as 50 frames, 25 for each second.
        int32_t begin[6] = {2026, 3, 4, 10, 0, 0}, end[6] = {2026, 3, 4, 10, 0, 2};
        std::memcpy(c.begin, begin, sizeof begin);
        std::memcpy(c.end, end, sizeof end);
        Play play;
        int32_t p = Carrow_PlayBackByTime(h, &c, onPlayData, &play, onPlayPosition, &play);
        QVERIFY(p > 0);
        // Asks for faster play to shorten the wait. The checks below still want all 50 frames, so
        // speeding up must not drop one.
        QVERIFY(Carrow_PlayBackControl(p, CARROW_PLAY_FAST, 4, 0));
        QTRY_VERIFY_WITH_TIMEOUT(play.finished.load(), 20000);
        QCOMPARE(play.total.load(), 50u);
        std::lock_guard<std::mutex> lock(play.mutex);
        QCOMPARE(int(play.frames.size()), 50);
        const std::vector<uint8_t> &key = play.frames.front();
        QCOMPARE(le32(key.data()), 0xFC010000u);
        // The day is in bits 17 to 21, the hour in bits 12 to 16 and the seconds in the lowest
        // six. Hour 10 adds 10 << 12 = 0xA000 to the word.
        uint32_t tw = le32(key.data() + 8);
        QCOMPARE(int((tw >> 12) & 31), 10); // stamped with the recording's time
        QCOMPARE(int(tw & 63), 0);
        QCOMPARE(int((tw >> 17) & 31), 4);
        QVERIFY(Carrow_StopPlayBack(p));
        QVERIFY(!Carrow_StopPlayBack(p));
        Carrow_Logout(h);
    }

    void downloadWritesTheFile()
    {
        int32_t h = logIn(1);
        QVERIFY(h > 0);
        CarrowFileRecord file{};
        file.channel = 1;
        // Channels count from 0 in the structures but from 1 in names: channel 1 is directory 002
        // here, and channel 0 gives ch01 further down.
        std::strcpy(file.fileName, "/idea0/2026-03-04/002/10.00.00-11.00.00[R].h264");
        file.begin = CarrowTime{2026, 3, 4, 3, 10, 0, 0, 0};
        file.end = CarrowTime{2026, 3, 4, 3, 11, 0, 0, 0};
        QTemporaryDir dir;
        QString path = dir.filePath("download.h264");
        Play play;
        int32_t d = Carrow_DownloadByName(h, &file, qPrintable(path), onPlayPosition, &play, 0);
        QVERIFY(d > 0);
        QTRY_VERIFY_WITH_TIMEOUT(play.finished.load(), 20000);
        QVERIFY(Carrow_StopDownload(d));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        // countPrivateFrames gives -1 when the file breaks off inside a frame, so this checks the
        // structure as well as the number of frames.
        QCOMPARE(countPrivateFrames(bytes), int(play.total.load()));
        QCOMPARE(play.total.load(), 250u);

        // By time, the library hands back the name of what it wrote.
        CarrowFindCondition c{};
        c.channel = 0;
        int32_t begin[6] = {2026, 3, 4, 10, 0, 0}, end[6] = {2026, 3, 4, 10, 0, 1};
        std::memcpy(c.begin, begin, sizeof begin);
        std::memcpy(c.end, end, sizeof end);
        Play span;
        d = Carrow_DownloadByTime(h, &c, qPrintable(dir.filePath("span.h264")), 1, onPlayPosition, &span, 0);
        QVERIFY(d > 0);
        // Made of the channel counted from 1 and the begin time: 10:00:00 on 4 March 2026 becomes
        // 20260304100000.
        QCOMPARE(QString(c.fileName), QString("ch01_20260304100000.h264"));
        QTRY_VERIFY_WITH_TIMEOUT(span.finished.load(), 20000);
        QVERIFY(Carrow_StopDownload(d));
        QCOMPARE(span.total.load(), 25u);

        // A span that ends before it begins is refused.
        std::swap(c.begin, c.end);
        QCOMPARE(Carrow_DownloadByTime(h, &c, qPrintable(dir.filePath("bad.h264")), 1, onPlayPosition, &span, 0), 0);
        QCOMPARE(Carrow_GetLastError(), int32_t(CARROW_ERR_INVALID_PARAM));
        Carrow_Logout(h);
    }

    void firmwareUpgrade_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("state");
        // The first four bytes of the image decide how the emulator ends the upgrade; the filler
        // behind them is the same in both rows.
        QTest::newRow("installed") << QByteArray("ZVFW") << int(CARROW_UPGRADE_DONE);
        QTest::newRow("refused by the device") << QByteArray("FAIL") << int(CARROW_UPGRADE_FAILED);
    }

    void firmwareUpgrade()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, state);
        QTemporaryDir dir;
        QFile image(dir.filePath("firmware.bin"));
        QVERIFY(image.open(QIODevice::WriteOnly));
        // 4 + 204800 + 123 = 204927 bytes. The size is odd, so with any even block size the last
        // block is a partial one.
        QByteArray bytes = head + QByteArray(200 * 1024 + 123, 'x');
        image.write(bytes);
        image.close();
        // Device 2 may still be coming back from a restart caused by an earlier row.
        QTRY_VERIFY_WITH_TIMEOUT(m_emu.command("device 2").contains("online=1"), 10000);
        CarrowLoginAnswer a;
        int32_t e = 0;
        int32_t h = Carrow_LoginForUpgrade("127.0.0.1", m_emu.port(2), "admin", kPassword, &a, 1, &e);
        QVERIFY(h > 0);
        Upgrade u;
        // The successful row closes the handle inside the callback and the refused row closes it
        // from the test, so both ways are covered. It is set before the upgrade starts because the
        // callback reads it without the lock.
        u.closeOnEnd = state == CARROW_UPGRADE_DONE;
        int32_t up = Carrow_Upgrade(h, qPrintable(image.fileName()), 0, onUpgrade, &u);
        QVERIFY(up > 0);
        QTRY_COMPARE_WITH_TIMEOUT(u.finalState.load(), int32_t(state), 20000);
        std::lock_guard<std::mutex> lock(u.mutex);
        // The file went out in rising steps up to its size.
        int32_t total = int32_t(bytes.size());
        int32_t last = 0;
        size_t i = 0;
        // Walks the sending phase, where each report is (204927, sent) and sent has to grow. The
        // loop ends at the first report of another shape, and i is then the start of the next
        // phase.
        for (; i < u.reports.size() && u.reports[i].first == total && u.reports[i].second > 0; ++i) {
            QVERIFY(u.reports[i].second > last);
            last = u.reports[i].second;
        }
        QCOMPARE(last, total);
        QVERIFY(i < u.reports.size() && u.reports[i].first == -1); // then the device's own progress
        if (state == CARROW_UPGRADE_DONE) {
            // A completed upgrade ends with two fixed reports, (total, -1) and then (total,
            // total).
            QCOMPARE(u.reports.back(), std::make_pair(total, total));
            QCOMPARE(u.reports[u.reports.size() - 2], std::make_pair(total, -1));
            QTRY_VERIFY_WITH_TIMEOUT(g_events.reasonFor(h) != 0, 10000); // the device restarts
            QTRY_VERIFY_WITH_TIMEOUT(m_emu.command("device 2").contains("online=1"), 10000);
        } else {
            QVERIFY(Carrow_CloseUpgrade(up));
            Carrow_Logout(h);
        }
        // By now the handle was closed in either row, by the callback or by the test, so a second
        // close has to fail.
        QVERIFY(!Carrow_CloseUpgrade(up));
    }

    void rebootDropsTheLinkAndComesBack()
    {
        int32_t h = logIn(1);
        QVERIFY(h > 0);
        QVERIFY2(Carrow_Reboot(h, 0, 3000), qPrintable(QString::number(Carrow_GetLastError())));
        // The loss has to be seen before logging in again: an attempt made too early could still
        // reach the device before it goes down.
        QTRY_VERIFY_WITH_TIMEOUT(g_events.reasonFor(h) != 0, 10000);
        int32_t again = 0;
        QTRY_VERIFY_WITH_TIMEOUT((again = logIn(1)) > 0, 15000);
        Carrow_Logout(again);
    }

    // The emulator process dies and is started again on the same ports.
    void emulatorRestart()
    {
        Carrow_SetKeepAlive(100, 3);
        int32_t h = logIn(0);
        QVERIFY(h > 0);
        // Takes down the whole process with all its devices, unlike the kill command in
        // linkLossIsDetected, which names a single one.
        m_emu.kill();
        QTRY_VERIFY_WITH_TIMEOUT(g_events.reasonFor(h) != 0, 10000);
        QVERIFY2(m_emu.startAgain(), qPrintable(m_emu.errorString()));
        int32_t again = logIn(0);
        QVERIFY(again > 0);
        Carrow_Logout(again);
    }
};

// Supplies a main() with a QCoreApplication: no display is needed, and the QTRY waits can still
// process events. The moc output is included below because the Q_OBJECT class is declared in a
// source file.
QTEST_GUILESS_MAIN(tst_carrow)
#include "tst_carrow.moc"
