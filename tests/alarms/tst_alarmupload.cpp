/*
 * Sends upload messages to a scripted receiver and compares what arrived, what the log file holds
 * and which prompts were raised. The prompts are caught by a hook set before the client starts,
 * and init() clears both prompts and log, so each data row sees only its own traces. An upload
 * deletes itself when it is done, and the tests watch for that to know that the exchange is over.
 * The export test also needs a loaded user and a device, which are set up once at the start.
 */
#include <QtTest>

#include <atomic>

#include "CClientCenter.h"
#include "CTcpSocket.h"
#include "CWndInfo.h"
#include "FakeAlarmCentre.h"
#include "zabrel_client.h"

// The alarm upload: the message, the answer rule, the exchange with an upload server on
// loopback, and the upload log.
namespace {

QStringList g_prompts;
// Atomic, as the event may be raised on another thread than the one that waits for it.
std::atomic<bool> g_loaded{false};

void onEvent(int32_t eventClass, int32_t code, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
    if (eventClass == ClientEvent_Media && code == MediaEvent_UserDataLoaded)
        g_loaded = true; // the user's data is loaded
}

// A missing log gives an empty list, the same as an empty one. The test without a receiver depends
// on this, because init() has removed the file.
QStringList logLines()
{
    QFile file(CTcpSocket::logFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Keeps the order of the log, so the results of several tries can be compared as one list.
QStringList linesStartingWith(const QString &prefix)
{
    QStringList out;
    for (const QString &line : logLines())
        if (line.startsWith(prefix))
            out << line;
    return out;
}

} // namespace

class tst_alarmupload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CTcpSocket::setPrompt([](const QString &text) { g_prompts << text; });
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(g_loaded.load(), 30000);
        // No test here waits for this device to come online. The export needs only its record, for
        // the id it sends.
        const int32_t device = Zabrel_Client_AddDeviceByIP("127.0.0.1", 9, "admin", "", 0, "Upload", 0, 4, 2);
        QVERIFY2(device > 0, qPrintable(QString::number(device)));
    }

    void cleanupTestCase() { Zabrel_Client_UnInit(); }

    // Runs before each data row too, so the rows of exchange() do not find each other's log lines.
    void init()
    {
        g_prompts.clear();
        QFile::remove(CTcpSocket::logFilePath());
    }

    void message_data()
    {
        QTest::addColumn<QString>("cloudId");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("alarm");
        QTest::addColumn<QString>("expected");
        // Channels count from 0 in the client and from 1 in the message, so channel 0 is sent as
        // 1.
        QTest::newRow("channel 0") << "S" << 0 << 5 << "{\"uid\":\"S\",\"chNo\":1,\"type\":1,\"alarm\":5}";
        QTest::newRow("serial") << "zv0000005a5600003" << 3 << -2
                                << "{\"uid\":\"zv0000005a5600003\",\"chNo\":4,\"type\":1,\"alarm\":-2}";
        // An id cannot break out of its string, nor be taken for a placeholder.
        QTest::newRow("quote") << "a\",\"alarm\":9" << 0 << 1
                               << "{\"uid\":\"a\\\",\\\"alarm\\\":9\",\"chNo\":1,\"type\":1,\"alarm\":1}";
        // Filling in the values one after the other would replace the %2 and %4 inside the id.
        // They must arrive as plain text.
        QTest::newRow("placeholder") << "%2%4" << 1 << 7 << "{\"uid\":\"%2%4\",\"chNo\":2,\"type\":1,\"alarm\":7}";
    }

    void message()
    {
        QFETCH(QString, cloudId);
        QFETCH(int, channel);
        QFETCH(int, alarm);
        QFETCH(QString, expected);
        const QString text = CTcpSocket::alarmMessage(cloudId, channel, alarm);
        QCOMPARE(text, expected);
        // Reading the text back proves that the id survives the escaping unchanged, quotes
        // included.
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        QVERIFY(doc.isObject());
        QCOMPARE(doc.object().value("uid").toString(), cloudId);
    }

    void answerRule_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("positive");
        // The rows fit one rule: the first 1 has to come after some other character. "01" and "ok
        // 1" pass, while "11" fails because it begins with a 1, although a second one follows.
        QTest::newRow("01") << "01" << true;
        QTest::newRow("ok 1") << "ok 1\n" << true;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("10") << "10" << false;
        QTest::newRow("11") << "11" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
    }

    void answerRule()
    {
        QFETCH(QString, answer);
        QFETCH(bool, positive);
        QCOMPARE(CTcpSocket::isPositiveAnswer(answer), positive);
    }

    // What one upload sends and logs for the answers of the server.
    void exchange_data()
    {
        // The script lists the server's answers in order, and its last entry is repeated when the
        // upload sends more often than the script is long.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("connections");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("prompts");
        QTest::newRow("positive") << QStringList{"01"} << 1 << 1 << QStringList{"Result:01"} << QStringList{};
        // A negative answer leads to another try on the same connection, so three sends need only
        // one.
        QTest::newRow("positive after two") << QStringList{"0", "10", "01"} << 3 << 1
                                            << QStringList{"Result:0", "Result:10", "Result:01"} << QStringList{};
        // There are four sends at most. The first three answers are logged as they came, the
        // fourth is logged as the failure and raises the one prompt.
        QTest::newRow("always 0") << QStringList{"0"} << 4 << 1
                                  << QStringList{"Result:0", "Result:0", "Result:0", "Result:Upload failed"}
                                  << QStringList{"Upload failed"};
        // A server that closes the link instead of answering: a new connection each time.
        QTest::newRow("closes") << QStringList{"close"} << 4 << 4 << QStringList{} << QStringList{"Connect failed"};
    }

    void exchange()
    {
        QFETCH(QStringList, script);
        QFETCH(int, sends);
        QFETCH(int, connections);
        QFETCH(QStringList, results);
        QFETCH(QStringList, prompts);
        FakeUploadReceiver receiver(script);
        const QString message = CTcpSocket::alarmMessage("S", 0, 5);
        // Created without an owner on purpose: the upload deletes itself at the end, so the test
        // must neither delete it nor use the pointer after the wait.
        auto *upload = new CTcpSocket("127.0.0.1", QString::number(receiver.port()), message);
        QPointer<CTcpSocket> alive(upload);
        upload->connectToServer();
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 30000); // it deletes itself when done
        // The upload is gone by now, so these counts are final and need no waiting.
        QCOMPARE(receiver.messages().size(), sends);
        for (const QByteArray &sent : receiver.messages())
            QCOMPARE(sent, message.toUtf8()); // exactly the text: no terminator, no length
        QCOMPARE(receiver.connections(), connections);
        QCOMPARE(linesStartingWith("Result:"), results);
        QCOMPARE(linesStartingWith("Msg:"), QStringList(QVector<QString>(sends, "Msg:" + message).toList()));
        QCOMPARE(g_prompts, prompts);
        // Each sent record starts with its time line.
        const QStringList lines = logLines();
        // Finds the first message line. The time line stands directly above it, so the index has
        // to be at least 1.
        const int firstMsg = lines.indexOf("Msg:" + message);
        QVERIFY(firstMsg >= 1);
        QVERIFY(QDateTime::fromString(lines[firstMsg - 1], "yyyy-MM-dd hh:mm:ss:").isValid());
    }

    void receiverDown()
    {
        // Listening on port 0 makes the system choose a free port. Once the probe is closed,
        // nothing listens there and a connection attempt fails.
        quint16 port;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        } // closed: connections are refused
        auto *upload = new CTcpSocket("127.0.0.1", QString::number(port), CTcpSocket::alarmMessage("S", 0, 5));
        QPointer<CTcpSocket> alive(upload);
        // The spy keeps its record after the upload has deleted itself, so the signal can still be
        // counted below.
        QSignalSpy finished(upload, &CTcpSocket::finished);
        upload->connectToServer();
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 30000);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(g_prompts, QStringList{"Connect failed"});
        QVERIFY(logLines().isEmpty()); // nothing was sent
    }

    void exportUpload_data()
    {
        // The word "receiver" in the port column stands for the port of the running receiver,
        // which is known only during the test.
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("prompts");
        QTest::newRow("no port") << "127.0.0.1"
                                 << "" << 0 << QStringList{"Please set ip or port !"};
        QTest::newRow("no ip") << ""
                               << "receiver" << 0 << QStringList{"Please set ip or port !"};
        QTest::newRow("sent") << "127.0.0.1"
                              << "receiver" << 1 << QStringList{};
    }

    // The export takes the window's device channel and the address of the settings.
    void exportUpload()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(int, result);
        QFETCH(QStringList, prompts);
        FakeUploadReceiver receiver({"01"});
        if (port == "receiver")
            port = QString::number(receiver.port());
        Zabrel_DeviceInfo info{};
        // The first device is the one added at the start. Its cloud id is expected in the message.
        Zabrel_Client_GetFirstDevice(&info, 0);
        QVERIFY(info.ID > 0);
        QSettings ini(qEnvironmentVariable("LUNVIK_HOME") + "/config.ini", QSettings::IniFormat);
        ini.setValue("Upload/IP", ip);
        ini.setValue("Upload/Port", port);
        // Writes the values out now, so the export finds them in the file.
        ini.sync();
        Zabrel_Client_CreatePlayWindow(7, 0x7007, 0);
        CClientCenter *center = CClientCenter::instance();
        {
            // The window's state is changed only under this lock. The block gives it up again
            // before the export is called.
            QMutexLocker lock(&center->windowLock());
            center->wndByIndex(7)->reset();
        }
        // The window is checked before the address: in the rows without ip or port this call also
        // returns 0, yet raises no prompt.
        QCOMPARE(Zabrel_Client_UploadAlarm(7, 1), 0); // the window shows nothing yet
        QCOMPARE(g_prompts, QStringList{});
        {
            QMutexLocker lock(&center->windowLock());
            CWndInfo *wnd = center->wndByIndex(7);
            // Together these values make the window count as showing a live camera, without any
            // stream being opened.
            wnd->setDeviceID(int32_t(info.ID));
            wnd->setChannel(2);
            wnd->setPlayState(WndPlay_Playing);
            wnd->setPlayKind(WndKind_Live);
        }
        QCOMPARE(Zabrel_Client_UploadAlarm(7, 3), result);
        QCOMPARE(g_prompts, prompts);
        // Only the row with a full address sends anything; for the others the result and the
        // prompt are all there is to check.
        if (result) {
            QTRY_COMPARE_WITH_TIMEOUT(receiver.messages().size(), 1, 20000);
            // The window's channel 2 goes in as it is, and alarmMessage() turns it into chNo 3.
            QCOMPARE(receiver.messages().first(),
                     CTcpSocket::alarmMessage(QString::fromUtf8(info.CloudID), 2, 3).toUtf8());
            // The result is logged only after the receiver's answer is back, which is later than
            // the arrival of the message.
            QTRY_COMPARE_WITH_TIMEOUT(linesStartingWith("Result:"), QStringList{"Result:01"}, 20000);
        }
    }
};

QTEST_GUILESS_MAIN(tst_alarmupload)
#include "tst_alarmupload.moc"
