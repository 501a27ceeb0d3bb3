// A hostile ONVIF device among good ones, through the library's exports: its broken answer fails
// its own log-in, the devices queued behind it still come online, and the library shuts down.

#include <QtTest>

#include "CDeviceRuntimeState.h"
#include "OnvifPeerRunner.h"
#include "zabrel_client.h"

namespace {

void onEvent(int32_t, int32_t, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
}

// Devices are told apart by address: each peer listens on an address of its own.
OnvifPeer::Options at(const char *address)
{
    OnvifPeer::Options options;
    options.address = QString::fromLatin1(address);
    return options;
}

int32_t addDevice(const OnvifPeer *peer, const char *name)
{
    const QByteArray address = peer->address().toLatin1();
    int32_t id = 0;
    // The user's groups load on the loader thread after the log-in.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            return (id = Zabrel_Client_AddDeviceByIP(address.constData(), peer->httpPort(), "admin", "secret", 1, name,
                                                     0, 1, 2))
                   != -6;
        },
        20000));
    return id;
}

} // namespace

class TestOnvifHostile : public QObject
{
    Q_OBJECT

private slots:
    void aBrokenDeviceStopsNoOtherLogIn()
    {
        OnvifPeerRunner hostile;
        OnvifPeer::Options broken = at("127.0.0.1");
        broken.rawAnswer = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nA\r\n-6\r\nXYZ";
        QCOMPARE(broken.rawAnswer.size(), 60);
        QVERIFY(hostile.start(broken));
        OnvifPeerRunner first;
        OnvifPeerRunner second;
        QVERIFY(first.start(at("127.0.0.2")));
        QVERIFY(second.start(at("127.0.0.3")));

        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        const int32_t bad = addDevice(hostile.peer(), "hostile");
        QVERIFY2(bad > 0, qPrintable(QString::number(bad)));
        QTRY_VERIFY_WITH_TIMEOUT(hostile.peer()->rawAnswers() >= 1, 30000);
        const int32_t good1 = addDevice(first.peer(), "first");
        const int32_t good2 = addDevice(second.peer(), "second");
        QVERIFY2(good1 > 0 && good2 > 0, qPrintable(QStringLiteral("%1 %2").arg(good1).arg(good2)));

        CDeviceRuntimeState *state = CDeviceRuntimeState::instance();
        QTRY_COMPARE_WITH_TIMEOUT(state->deviceStatus(uint32_t(good1)), Online, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(state->deviceStatus(uint32_t(good2)), Online, 30000);
        QVERIFY(state->deviceStatus(uint32_t(bad)) != Online);
        // The broken device is asked again and again, each time failing at once.
        const int answered = hostile.peer()->rawAnswers();
        QTRY_VERIFY_WITH_TIMEOUT(hostile.peer()->rawAnswers() > answered, 30000);
        QVERIFY(state->deviceStatus(uint32_t(bad)) != Online);

        QElapsedTimer shutdown;
        shutdown.start();
        Zabrel_Client_UnInit();
        QVERIFY2(shutdown.elapsed() < 30000, qPrintable(QString::number(shutdown.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestOnvifHostile)
#include "tst_onvif_hostile.moc"
