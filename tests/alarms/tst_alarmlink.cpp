/*
 * Drives the alarm-centre link one poll at a time and checks which log-ins and streams reach a
 * counting connection. A test sets the centre's answer, lets the link take one step through the
 * pacer, waits for the poll count to rise and then looks at what the connection recorded. The
 * connection is made by a factory set before the client starts and outlives the single tests, so
 * they compare with counts taken at their start. Link, pacer and centre are new for each test. The
 * link polls on its own thread, so what it shares with the tests sits behind locks.
 */
#include <QNetworkProxy>
#include <QtTest>

#include <condition_variable>
#include <map>
#include <mutex>

#include "CAlarmLinkProcess.h"
#include "CIniFile.h"
#include "FakeAlarmCentre.h"
#include "ISocketInterFace.h"
#include "zabrel_client.h"
#include "zabrel_latestframesink.h"

// The alarm-centre link against an in-process alarm centre and a scripted maker's connection:
// what it reads of the answers, whom it logs in, which video it opens and closes.
namespace {

// The maker's connection as the link sees it: log-ins and streams are counted, nothing flows.
class FakeMaker : public ISocketInterFace
{
public:
    // One log-in attempt as it arrived, refused ones included. The key holds the cloud id when
    // byCloud is set and the address otherwise.
    struct Login
    {
        bool byCloud;
        QString key, user, password;
        uint32_t port, loginType;
    };
    // The arguments of one stream request. Channels count from 0 here while chNo in an answer
    // counts from 1, so chNo 2 is recorded as channel 1.
    struct Stream
    {
        int32_t login, channel, type;
    };

    // The instance the client made through the factory. The tests only borrow it: the destructor
    // clears the pointer, so fake() gives null once the client has dropped the connection.
    static FakeMaker *current;
    FakeMaker() { current = this; }
    ~FakeMaker() override { current = nullptr; }

    static constexpr uint32_t kChannels = 4; // every device of the fake reports four channels
    int32_t ConnectDevice(const Zabrel_DeviceInfo &r, Zabrel_DeviceInfo *copy) override
    {
        return login(false, r, copy);
    }
    int32_t ConnectDeviceByInfo(const Zabrel_DeviceInfo &r, Zabrel_DeviceInfo *copy) override
    {
        return login(true, r, copy);
    }
    // Only notes the handle and leaves the stream map alone. An empty map after stopLink()
    // therefore shows that the streams were closed one by one through DisconnectChanel(), not
    // merely forgotten with the log-in.
    bool DisconnectDevice(int32_t handle) override
    {
        std::lock_guard<std::mutex> lock(m);
        logouts.append(handle);
        return true;
    }
    // Ignores the callback, so no frame ever arrives. The returned handle is the key under which
    // DisconnectChanel() later finds the stream.
    int32_t ConnectChanel(int32_t handle, int32_t channel, int32_t type, void *, StreamDataCallBack, void *) override
    {
        std::lock_guard<std::mutex> lock(m);
        ++streamsStarted;
        streams[++lastStream] = {handle, channel, type};
        return lastStream;
    }
    // An unknown stream number erases nothing and still reports success, so a double close does
    // not show here.
    bool DisconnectChanel(int32_t stream, int32_t, int32_t) override
    {
        std::lock_guard<std::mutex> lock(m);
        streams.erase(stream);
        return true;
    }
    int32_t MakeKeyFrame(int32_t, int32_t, int32_t) override { return 0; }
    int32_t RebootDevice(int32_t) override { return 0; }
    int32_t SetCallBack(int32_t, void *, void *) override { return 0; }

    // Hands out a copy made under the lock, so a test can walk it while the link's thread adds to
    // the original. The other getters work the same way.
    QVector<Login> loginsSoFar()
    {
        std::lock_guard<std::mutex> lock(m);
        return logins;
    }
    QVector<int32_t> logoutsSoFar()
    {
        std::lock_guard<std::mutex> lock(m);
        return logouts;
    }
    std::map<int32_t, Stream> openStreams()
    {
        std::lock_guard<std::mutex> lock(m);
        return streams;
    }
    int started()
    {
        std::lock_guard<std::mutex> lock(m);
        return streamsStarted;
    }
    // Stays at the last accepted log-in, since a refused one does not change it, and is 0 before
    // the first.
    int32_t lastLogin()
    {
        std::lock_guard<std::mutex> lock(m);
        return lastHandle;
    }

private:
    // Both ways to log in end here. The attempt is recorded before the refusal is decided, so a
    // test can count the refused tries too. The copy must not be null, as its channel counts are
    // filled in either way.
    int32_t login(bool byCloud, const Zabrel_DeviceInfo &r, Zabrel_DeviceInfo *copy)
    {
        // These counts are the range for the answer's chNo: with 4 and 0 channels, chNo 4 opens
        // channel 3 and chNo 5 is refused.
        copy->AnalogChan = kChannels;
        copy->DigitalChan = 0;
        std::lock_guard<std::mutex> lock(m);
        logins.append({byCloud, QString::fromUtf8(byCloud ? r.CloudID : r.Address), QString::fromUtf8(r.UserName),
                       QString::fromUtf8(r.Password), r.Port, r.LoginType});
        // The user name "bad" is the script for a refusal: the negative result takes the place of
        // a handle and no handle number is used up.
        if (QByteArray(r.UserName) == "bad")
            return -7;
        return lastHandle = ++handles;
    }

    // Guards the members below, which the link changes on its thread while the test reads them.
    std::mutex m;
    QVector<Login> logins;
    QVector<int32_t> logouts;
    std::map<int32_t, Stream> streams;
    // Raised before use, so the first log-in gets 101 and the first stream 1001. Numbers are not
    // used again, which lets a test tell a reopened stream or a repeated log-in from the old one.
    int32_t handles = 100, lastHandle = 0, lastStream = 1000;
    int streamsStarted = 0;
};
FakeMaker *FakeMaker::current = nullptr;

// Polls when the test says so; the pauses between open tries pass at once.
class StepPacer : public ITourPacer
{
public:
    // Only the pause between polls waits for a step. It ends on a step or when running turns
    // false, and the result tells the link whether to go on.
    bool stay(int64_t ms, const std::atomic<bool> &running) override
    {
        if (ms != CAlarmLinkProcess::PollIntervalMs)
            return running.load();
        std::unique_lock<std::mutex> lock(m_lock);
        // The condition looks at a counter, not at the signal alone, so a step given before the
        // link reaches this wait is not lost.
        m_changed.wait(lock, [&] { return m_steps > 0 || !running.load(); });
        // A stop can end the wait with no step left, and the counter must not fall below zero
        // then.
        if (m_steps > 0)
            --m_steps;
        return running.load();
    }
    void wake() override
    {
        // Taking the lock closes the gap between a waiter's check and its sleep: a running flag
        // cleared before this call is either seen by the check or followed by a signal that
        // reaches the waiter.
        std::lock_guard<std::mutex> lock(m_lock);
        m_changed.notify_all();
    }
    // Allows one more poll. Steps add up, so two calls in a row let two polls through.
    void step()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_steps;
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_steps = 0;
};

// Atomic, so the event callback may count on whichever thread raises the event while a test reads
// the value.
std::atomic<int> g_layoutEvents{0};

void onEvent(int32_t eventClass, int32_t code, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
    if (eventClass == ClientEvent_Media && code == MediaEvent_ViewMode)
        ++g_layoutEvents;
}

// An element that names its device by address (nType 1), with numbers as JSON numbers but the port
// as text. scNo is the same in each element built here, so two of them in one answer still fill
// two windows: the place in the array decides, not this number.
QJsonObject byAddress(int channel, const QString &address = "127.0.0.9", const QString &user = "admin")
{
    return {{"scNo", 1},         {"cType", 1},         {"chNo", channel}, {"nType", 1},         {"sType", 1},
            {"TernIp", address}, {"TernPort", "4567"}, {"TernAcc", user}, {"TernPwd", "secret"}};
}

// An element that names its device by cloud id (nType 0). Most numbers are written as text here,
// so the tests that use it also cover that form.
QJsonObject byCloud(int channel, const QString &id)
{
    return {{"scNo", "2"},        {"cType", "1"},   {"chNo", QString::number(channel)},
            {"nType", 0},         {"sType", 0},     {"TernId", id},
            {"TernAcc", "admin"}, {"TernPwd", "pw"}};
}

// Carries nothing but scNo and cType, so whatever else the entry holds afterwards must come from
// an earlier answer.
QJsonObject closeCommand()
{
    return {{"scNo", 3}, {"cType", 2}};
}

// An empty list gives an empty array, which is still a usable answer and not a malformed one.
QByteArray answer(const QList<QJsonObject> &windows)
{
    QJsonArray array;
    for (const QJsonObject &w : windows)
        array.append(w);
    return QJsonDocument(array).toJson();
}

// Needs LUNVIK_HOME to name the settings folder. The blank in AlarmID and the slash in AlarmSet
// are there for the request path, which must carry them escaped.
void writeSettings(const QString &address, int windows)
{
    // Written while the link reads them on its thread: through the settings helper, as the program does.
    CIniFile ini(qEnvironmentVariable("LUNVIK_HOME") + "/config.ini");
    ini.setValue("AlarmGlobal/AlarmAddress", address);
    ini.setValue("AlarmGlobal/AlarmID", "id 1");
    ini.setValue("AlarmGlobal/AlarmSet", "set/2");
    ini.setValue("AlarmGlobal/AlarmWndNum", windows);
}

// Ties a sink to a play window through a made-up handle, which serves as a key only and belongs to
// no real window. There is no destructor that takes the sink back, so the copies a growing vector
// makes and drops leave the registration in place.
struct Window
{
    uintptr_t handle;
    Window(int32_t n)
        : handle(0x6000 + uintptr_t(n))
    {
        Zabrel_FrameSink_Register(handle, std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{
                                              ZabrelPixelLayout::Yuv420Planes, 0, 0}));
        Zabrel_Client_CreatePlayWindow(n, handle, 0);
    }
};

} // namespace

// Keeps the play windows for the whole run and renews centre, link and pacer around each test and
// each data row.
class tst_alarmlink : public QObject
{
    Q_OBJECT
    std::unique_ptr<FakeAlarmCentre> m_centre;
    std::unique_ptr<CAlarmLinkProcess> m_link;
    // Borrowed: the pacer is moved into the link, so this pointer is good only while m_link lives.
    StepPacer *m_pacer = nullptr;
    std::vector<Window> m_windows;

    // Starts the link (its first poll follows at once) with the centre answering `body`.
    void start(const QByteArray &body, int windows = 4)
    {
        // Settings and answer must both be in place before the link starts, because its first poll
        // does not wait for a step.
        writeSettings(m_centre->baseAddress(), windows);
        m_centre->setAnswer(body);
        m_link->startLink();
        QTRY_COMPARE_WITH_TIMEOUT(m_link->pollCount(), 1, 20000);
    }
    void pollWith(const QByteArray &body, int status = 200)
    {
        // The answer goes in before the step, otherwise the poll could still fetch the previous
        // one.
        m_centre->setAnswer(body, status);
        // Read before the step: afterwards the link may already have counted the new poll, and the
        // wait would look for one too many.
        const int before = m_link->pollCount();
        m_pacer->step();
        QTRY_COMPARE_WITH_TIMEOUT(m_link->pollCount(), before + 1, 20000);
    }
    FakeMaker *fake() { return FakeMaker::current; }

private slots:
    void initTestCase()
    {
        // Keeps the loopback requests from being sent through a proxy set up on the machine.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // Must come before the client starts, which makes its connection during
        // Zabrel_Client_Init(). The check of fake() below relies on that.
        ISocketInterFace::setFactory(ISocketInterFace::FamilyMaker,
                                     []() -> ISocketInterFace * { return new FakeMaker; });
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        QVERIFY(fake());
        for (int n = 0; n < 4; ++n)
            m_windows.emplace_back(n);
    }

    void cleanupTestCase()
    {
        Zabrel_Client_UnInit();
        ISocketInterFace::setFactory(ISocketInterFace::FamilyMaker, nullptr);
    }

    void init()
    {
        m_centre = std::make_unique<FakeAlarmCentre>();
        auto pacer = std::make_unique<StepPacer>();
        // Taken before the move, which leaves the local pointer empty.
        m_pacer = pacer.get();
        m_link = std::make_unique<CAlarmLinkProcess>(std::move(pacer));
        g_layoutEvents = 0;
    }

    void cleanup()
    {
        // The link goes first, as its thread may still be asking the centre for an answer.
        m_link.reset(); // stops it
        m_centre.reset();
    }

    void requestAddress_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "C01"
                               << "7"
                               << "http://h:8/alarm/lunvikMnt/C01/7";
        // The blank becomes %20, the slash %2F and the question mark %3F. The set stays one path
        // segment and no query begins in the middle of it.
        QTest::newRow("segments stay segments") << "id 1"
                                                << "set/2?x"
                                                << "http://h:8/alarm/lunvikMnt/id%201/set%2F2%3Fx";
    }

    void requestAddress()
    {
        QFETCH(QString, id);
        QFETCH(QString, set);
        QFETCH(QString, expected);
        // The base address ends in a slash here, and the result must still have just one before
        // "alarm".
        QCOMPARE(CAlarmLinkProcess::requestAddress("http://h:8/", id, set), expected);
    }

    void readAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("isArray");
        QTest::addColumn<int>("scNo");
        QTest::addColumn<int>("chNo");
        QTest::addColumn<QString>("ternIp");
        QTest::addColumn<QString>("ternId");
        QTest::addColumn<QString>("ternPort");
        QTest::newRow("not JSON") << QByteArray("[{\"scNo\":1,") << false << 0 << 0 << ""
                                  << ""
                                  << "";
        QTest::newRow("an object") << QByteArray("{\"scNo\":1,\"cType\":1}") << false << 0 << 0 << ""
                                   << ""
                                   << "";
        QTest::newRow("code in text") << QByteArray("alert(1)") << false << 0 << 0 << ""
                                      << ""
                                      << "";
        // An element without scNo is passed over, so chNo 3 does not reach the entry. The answer
        // as a whole still counts as read.
        QTest::newRow("no scNo") << QByteArray("[{\"cType\":1,\"chNo\":3}]") << true << 0 << 0 << ""
                                 << ""
                                 << "";
        QTest::newRow("empty scNo") << QByteArray("[{\"scNo\":\"\",\"cType\":1,\"chNo\":3}]") << true << 0 << 0 << ""
                                    << ""
                                    << "";
        // nType decides which name is kept: with 1 the address stays and the TernId "X" is
        // dropped. The port comes as a number and is stored as text.
        QTest::newRow("numbers as text") << QByteArray(
            "[{\"scNo\":\"7\",\"cType\":\"1\",\"chNo\":\"3\",\"nType\":\"1\",\"TernIp\":\"127.0.0.5\","
            "\"TernId\":\"X\",\"TernPort\":34567}]")
                                         << true << 7 << 3 << "127.0.0.5"
                                         << ""
                                         << "34567";
        // The reverse case: nType 0 keeps the id and drops the address.
        QTest::newRow("by cloud id") << QByteArray(
            "[{\"scNo\":1,\"cType\":1,\"chNo\":2,\"nType\":0,\"TernIp\":\"127.0.0.5\",\"TernId\":\"SN\"}]")
                                     << true << 1 << 2 << ""
                                     << "SN"
                                     << "";
        // A skipped element uses up no entry, so the second element lands in entry 0 with scNo 4
        // and chNo 5.
        QTest::newRow("skipped element") << QByteArray("[{\"cType\":1},{\"scNo\":4,\"cType\":1,\"chNo\":5}]") << true
                                         << 4 << 5 << ""
                                         << ""
                                         << "";
    }

    // What an answer puts into the first entry.
    void readAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, isArray);
        QFETCH(int, scNo);
        QFETCH(int, chNo);
        QFETCH(QString, ternIp);
        QFETCH(QString, ternId);
        QFETCH(QString, ternPort);
        HttpGet http;
        QCOMPARE(http.readAnswer(body), isArray);
        // An answer is announced as ready only when it was an array, even if none of its elements
        // could be used.
        QCOMPARE(http.takeAnswerReady(), isArray);
        QCOMPARE(http.entry(0).scNo, scNo);
        QCOMPARE(http.entry(0).chNo, chNo);
        QCOMPARE(http.entry(0).TernIp, ternIp);
        QCOMPARE(http.entry(0).TernId, ternId);
        QCOMPARE(http.entry(0).TernPort, ternPort);
    }

    // A close keeps the other members of the entry; more elements than windows are left out.
    void laterAnswersAndLongAnswers()
    {
        // One object reads all the answers here, since the entries it carries from one to the next
        // are what is tested.
        HttpGet http;
        QVERIFY(http.readAnswer(answer({byAddress(3)})));
        QVERIFY(http.readAnswer(answer({closeCommand()})));
        QCOMPARE(http.entry(0).cType, 2);
        QCOMPARE(http.entry(0).chNo, 3);
        QCOMPARE(http.entry(0).TernIp, QString("127.0.0.9"));
        QList<QJsonObject> many;
        // Element i has channel i + 1, so the last entry must hold EntryCount. A higher number
        // there would mean that surplus elements had overwritten it.
        for (int i = 0; i < 100; ++i)
            many.append(byAddress(i + 1));
        QVERIFY(http.readAnswer(answer(many)));
        QCOMPARE(http.entry(HttpGet::EntryCount - 1).chNo, HttpGet::EntryCount);
    }

    void passwordsAreMaskedInTheLog()
    {
        const QByteArray masked = HttpGet::maskedForLog(answer({byAddress(1)}));
        QVERIFY(!masked.contains("secret"));
        QVERIFY(masked.contains("TernPwd"));
        // This text is cut off and cannot be parsed, so the masking may not depend on a valid
        // document.
        QVERIFY(!HttpGet::maskedForLog("[{\"TernPwd\":\"secret\"").contains("secret"));
    }

    // The same answer again and again opens the video once.
    void opensOnceThenLeavesItAlone()
    {
        // The connection has seen the log-ins of earlier tests, so only the difference counts.
        const int loginsBefore = fake()->loginsSoFar().size();
        const int startedBefore = fake()->started();
        start(answer({byAddress(2)}));
        QCOMPARE(m_centre->paths(), QStringList{"/alarm/lunvikMnt/id%201/set%2F2"});
        QCOMPARE(fake()->loginsSoFar().size(), loginsBefore + 1);
        const FakeMaker::Login login = fake()->loginsSoFar().last();
        QCOMPARE(login.byCloud, false);
        QCOMPARE(login.key, QString("127.0.0.9"));
        QCOMPARE(login.user, QString("admin"));
        QCOMPARE(login.password, QString("secret"));
        QCOMPARE(login.port, 4567u); // the port of the answer
        auto streams = fake()->openStreams();
        QCOMPARE(int(streams.size()), 1);
        QCOMPARE(streams.begin()->second.channel, 1);
        QCOMPARE(streams.begin()->second.type, 1);
        QCOMPARE(streams.begin()->second.login, fake()->lastLogin());
        QVERIFY(g_layoutEvents.load() >= 1);
        pollWith(answer({byAddress(2)}));
        pollWith(answer({byAddress(2)}));
        QCOMPARE(fake()->loginsSoFar().size(), loginsBefore + 1);
        // The count of started streams shows a close followed by a reopening, which the number of
        // open streams would hide: it is 1 either way.
        QCOMPARE(fake()->started(), startedBefore + 1);
        QCOMPARE(int(fake()->openStreams().size()), 1);
    }

    // Windows that name one device share its log-in; a channel moves to the window that asks
    // for it last.
    void sharesLoginAndMovesChannel()
    {
        const int loginsBefore = fake()->loginsSoFar().size();
        start(answer({byAddress(1), byAddress(2)}));
        QCOMPARE(fake()->loginsSoFar().size(), loginsBefore + 1);
        QCOMPARE(int(fake()->openStreams().size()), 2);
        // Both windows now ask for chNo 1. The first shows it already, the second takes it over,
        // and the second's old channel 1 is closed, so one stream on channel 0 is left.
        pollWith(answer({byAddress(1), byAddress(1)}));
        const auto streams = fake()->openStreams();
        QCOMPARE(int(streams.size()), 1);
        QCOMPARE(streams.begin()->second.channel, 0);
        QCOMPARE(fake()->loginsSoFar().size(), loginsBefore + 1);
        QCOMPARE(m_link->loginCount(), 1);
    }

    // A close command ends the window's alarm video; stopping logs out every device.
    void closesAndLogsOutAtStop()
    {
        start(answer({byAddress(1), byCloud(3, "SERIAL1")}));
        QCOMPARE(m_link->loginCount(), 2);
        // The windows are served in the order of the answer, so the cloud log-in is the later of
        // the two.
        const FakeMaker::Login cloud = fake()->loginsSoFar().last();
        QCOMPARE(cloud.byCloud, true);
        QCOMPARE(cloud.key, QString("SERIAL1"));
        QCOMPARE(cloud.loginType, 2u);
        QCOMPARE(int(fake()->openStreams().size()), 2);
        const int layouts = g_layoutEvents.load();
        // The close works on the first window because it stands first. The cloud element is
        // repeated in second place so that its window keeps its video.
        pollWith(answer({closeCommand(), byCloud(3, "SERIAL1")}));
        auto streams = fake()->openStreams();
        QCOMPARE(int(streams.size()), 1);
        QCOMPARE(streams.begin()->second.channel, 2);
        QVERIFY(g_layoutEvents.load() > layouts);
        // Must be read before the stop, which empties the stream map.
        const int32_t cloudLogin = streams.begin()->second.login;
        const int logoutsBefore = fake()->logoutsSoFar().size();
        m_link->stopLink();
        // Checked without waiting: streams are closed and devices logged out by the time
        // stopLink() returns.
        QVERIFY(fake()->openStreams().empty());
        const QVector<int32_t> logouts = fake()->logoutsSoFar().mid(logoutsBefore);
        QCOMPARE(logouts.size(), 2);
        QVERIFY(logouts.contains(cloudLogin));
        QCOMPARE(m_link->loginCount(), 0);
    }

    // A log-in reported lost is logged out and made again at the next poll; a handle that is
    // not the link's is left alone.
    void lostLoginComesBack()
    {
        start(answer({byAddress(1)}));
        const int32_t first = fake()->openStreams().begin()->second.login;
        const int logoutsBefore = fake()->logoutsSoFar().size();
        // This number was never given out by the fake. The comparison of log-outs below would show
        // it if the link acted on it.
        m_link->onLinkNotify(987654);
        m_link->onLinkNotify(first);
        pollWith(answer({byAddress(1)}));
        QCOMPARE(fake()->logoutsSoFar().mid(logoutsBefore), QVector<int32_t>{first});
        const auto streams = fake()->openStreams();
        QCOMPARE(int(streams.size()), 1);
        QVERIFY(streams.begin()->second.login != first);
        QCOMPARE(m_link->loginCount(), 1);
    }

    // Answers the link cannot use leave the windows as they are.
    void unusableAnswersChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        // Each row carries a close command, so a link that acted on the answer would visibly lose
        // its stream. In the last row the body is valid and only the status 500 speaks against it.
        QTest::newRow("malformed") << QByteArray("[{\"scNo\":1,\"cType\":2") << 200;
        QTest::newRow("object") << QByteArray("{\"scNo\":1,\"cType\":2}") << 200;
        QTest::newRow("server error") << answer({closeCommand()}) << 500;
    }

    void unusableAnswersChangeNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        start(answer({byAddress(1)}));
        const auto before = fake()->openStreams();
        QCOMPARE(int(before.size()), 1);
        pollWith(body, status);
        const auto after = fake()->openStreams();
        QCOMPARE(int(after.size()), 1);
        // The same stream number means the video was left running; closing and reopening it would
        // have brought a new number.
        QCOMPARE(after.begin()->first, before.begin()->first);
    }

    // The answer's channel number is refused unless it names one of the device's channels.
    void channelsOutsideTheDeviceAreRefused_data()
    {
        // Held as raw JSON text, so a row can choose between number and string and can hold values
        // beyond an int.
        QTest::addColumn<QByteArray>("chNo");
        QTest::addColumn<int>("opened"); // the device's channel, from 0; -1 none
        QTest::newRow("first") << QByteArray("1") << 0;
        QTest::newRow("last") << QByteArray("4") << 3;
        QTest::newRow("one past the last") << QByteArray("5") << -1;
        QTest::newRow("zero") << QByteArray("0") << -1;
        QTest::newRow("negative") << QByteArray("-1") << -1;
        // Taking 1 from this value to get the device's channel would overflow an int, so the range
        // has to be checked first.
        QTest::newRow("INT_MIN") << QByteArray("-2147483648") << -1;
        QTest::newRow("INT_MIN as text") << QByteArray("\"-2147483648\"") << -1;
        QTest::newRow("INT_MAX") << QByteArray("2147483647") << -1;
        // The value is 2^32 + 1. Cut to 32 bits it would become 1 and open the device's first
        // channel.
        QTest::newRow("wraps to 1 in 32 bits") << QByteArray("4294967297") << -1;
        QTest::newRow("huge") << QByteArray("1e300") << -1;
        // Rounding down would give 1 and open the first channel, but a fraction names no channel.
        QTest::newRow("not whole") << QByteArray("1.5") << -1;
    }

    void channelsOutsideTheDeviceAreRefused()
    {
        QFETCH(QByteArray, chNo);
        QFETCH(int, opened);
        const QByteArray body = "[{\"scNo\":1,\"cType\":1,\"chNo\":" + chNo
                                + ",\"nType\":1,\"sType\":1,\"TernIp\":\"127.0.0.9\",\"TernAcc\":\"admin\","
                                  "\"TernPwd\":\"secret\"}]";
        start(body);
        // The second poll shows that a refused channel stays refused and that an accepted one is
        // not opened twice.
        pollWith(body);
        const auto streams = fake()->openStreams();
        QCOMPARE(int(streams.size()), opened < 0 ? 0 : 1);
        if (opened >= 0)
            QCOMPARE(streams.begin()->second.channel, opened);
    }

    // A refused log-in leaves the window closed and is tried again at the next answer; an
    // account that does not fit the device record is not tried at all.
    void refusedAndOversizedLogins()
    {
        const int loginsBefore = fake()->loginsSoFar().size();
        QJsonObject tooLong = byAddress(1, "127.0.0.8");
        // A password of 100 characters does not fit the device record, and cutting it short would
        // send a wrong one.
        tooLong["TernPwd"] = QString(100, 'p');
        start(answer({byAddress(1, "127.0.0.7", "bad"), tooLong}));
        // Only the "bad" user of the first window reached the connection. With the second poll
        // below the count rises by one more, again for the first window alone.
        QCOMPARE(fake()->loginsSoFar().size(), loginsBefore + 1);
        QVERIFY(fake()->openStreams().empty());
        pollWith(answer({byAddress(1, "127.0.0.7", "bad"), tooLong}));
        QCOMPARE(fake()->loginsSoFar().size(), loginsBefore + 2);
        QCOMPARE(m_link->loginCount(), 0);
    }

    // The window count comes from the settings and stays within the 64 alarm windows.
    void windowCountFromSettings()
    {
        // Two elements but one window: the second element is left without effect.
        start(answer({byAddress(1), byAddress(2)}), 1);
        QCOMPARE(m_link->windowCount(), 1);
        QCOMPARE(int(fake()->openStreams().size()), 1);
        // Changed while the link runs: the next poll takes up the new count and holds it at the
        // upper limit.
        writeSettings(m_centre->baseAddress(), 1000);
        pollWith(answer({}));
        QCOMPARE(m_link->windowCount(), CAlarmLinkProcess::MaxWindows);
    }
};

QTEST_GUILESS_MAIN(tst_alarmlink)
#include "tst_alarmlink.moc"
