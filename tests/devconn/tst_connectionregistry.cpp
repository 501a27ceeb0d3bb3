#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

#include "FakeConnection.h"
#include "SdkErrorTranslation.h"

int FakeConnection::liveObjects = 0;

namespace {

std::atomic<int> g_made{0};
ISocketInterFace *makeFake()
{
    ++g_made;
    return new FakeConnection;
}

struct Sink
{
    int calls = 0;
    int32_t lastStream = 0;
    uint32_t lastLength = 0;
};

void sinkCallback(int32_t stream, int32_t, const uint8_t *, uint32_t length, void *user)
{
    auto *s = static_cast<Sink *>(user);
    ++s->calls;
    s->lastStream = stream;
    s->lastLength = length;
}

} // namespace

class tst_connectionregistry : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        for (int f = 0; f < ISocketInterFace::FamilyCount; ++f)
            ISocketInterFace::setFactory(ISocketInterFace::Family(f), makeFake);
        g_made = 0;
    }
    void cleanup()
    {
        for (int v : {0, 1, 3})
            ISocketInterFace::releaseConnection(0, v);
        for (int f = 0; f < ISocketInterFace::FamilyCount; ++f)
            ISocketInterFace::setFactory(ISocketInterFace::Family(f), nullptr);
    }

    void protocolValuesSelectOneObjectPerFamily()
    {
        ISocketInterFace *maker = ISocketInterFace::getConnection(0, 0);
        QVERIFY(maker);
        QCOMPARE(ISocketInterFace::getConnection(5, 8), maker);
        QCOMPARE(ISocketInterFace::getConnection(0, 9), maker);
        ISocketInterFace *onvif = ISocketInterFace::getConnection(0, 1);
        QVERIFY(onvif && onvif != maker);
        for (int none : {4, 5, 6, 7, 10, -1})
            QVERIFY(!ISocketInterFace::getConnection(0, none));
        QCOMPARE(g_made.load(), 2);
    }

    void releaseOfAnyMakerValueDestroysTheSharedObject()
    {
        ISocketInterFace::getConnection(0, 0);
        ISocketInterFace::getConnection(0, 2);
        const int before = FakeConnection::liveObjects;
        ISocketInterFace::releaseConnection(0, 9);
        QCOMPARE(FakeConnection::liveObjects, before - 1);
        ISocketInterFace::releaseConnection(0, 2); // Hikvision is never released
        ISocketInterFace::releaseConnection(0, 7);
        QCOMPARE(FakeConnection::liveObjects, before - 1);
        QVERIFY(ISocketInterFace::getConnection(0, 8)); // made anew
        QCOMPARE(g_made.load(), 3);
    }

    void concurrentFirstUseMakesOneObject()
    {
        std::vector<std::thread> threads;
        std::vector<ISocketInterFace *> seen(16);
        for (int i = 0; i < 16; ++i)
            threads.emplace_back([&seen, i] { seen[std::size_t(i)] = ISocketInterFace::getConnection(0, 3); });
        for (auto &t : threads)
            t.join();
        QCOMPARE(g_made.load(), 1);
        for (ISocketInterFace *p : seen)
            QCOMPARE(p, seen[0]);
    }

    void streamTableDispatch()
    {
        ISocketInterFace *c = ISocketInterFace::getConnection(0, 0);
        Sink a, b;
        const uint8_t data[4] = {1, 2, 3, 4};
        c->dispatchStream(7, 0, data, 4); // never registered: dropped
        QCOMPARE(c->addStream(7, sinkCallback, &a), 0);
        c->dispatchStream(7, 0, data, 4);
        QCOMPARE(a.calls, 1);
        QCOMPARE(a.lastLength, 4u);
        QCOMPARE(c->addStream(7, sinkCallback, &b), 0); // replaces
        c->dispatchStream(7, 0, data, 3);
        QCOMPARE(a.calls, 1);
        QCOMPARE(b.calls, 1);
        ISocketInterFace::StreamEntry e;
        QCOMPARE(c->findStream(7, &e), 0);
        QCOMPARE(e.user, static_cast<void *>(&b));
        QCOMPARE(c->addStream(8, sinkCallback, nullptr), 0);
        c->dispatchStream(8, 0, data, 3); // a null user value is not called
        QCOMPARE(c->removeStream(7), 0);
        QCOMPARE(c->removeStream(7), -1);
        QCOMPARE(c->findStream(7, &e), -1);
        c->dispatchStream(7, 0, data, 4);
        QCOMPARE(b.calls, 1);
    }

    void unsupportedOperationsAnswerWithoutEffect()
    {
        ISocketInterFace *c = ISocketInterFace::getConnection(0, 1);
        int32_t len = 5;
        char buf[4];
        QCOMPARE(c->GetDevConfig(1, 0, 3, 0, buf, 4, &len, true), -25);
        QCOMPARE(len, 5);
        QCOMPARE(c->PTZControl(1, 0, 0, nullptr), false);
        QCOMPARE(c->ModifyIPWithoutLogin(nullptr), -25);
        int32_t count = -9;
        QCOMPARE(c->SearchDevice_V2(nullptr, 0, &count, 10, 0), false);
        QCOMPARE(count, -9);
    }

    void translateErrors_data()
    {
        QTest::addColumn<qint64>("error");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("maker success") << qint64(5) << 0 << 1;
        QTest::newRow("maker zero") << qint64(0) << 0 << 1;
        QTest::newRow("maker wrong password") << qint64(-11301) << 0 << -7;
        QTest::newRow("maker modify password") << qint64(-11315) << 0 << -7;
        QTest::newRow("maker saved, reboot") << qint64(-11400) << 0 << -100;
        QTest::newRow("maker unknown") << qint64(-12345) << 0 << 0;
        QTest::newRow("onvif zero") << qint64(0) << 1 << 0;
        QTest::newRow("onvif wrong password") << qint64(-11301) << 1 << -7;
        QTest::newRow("onvif -11404") << qint64(-11404) << 1 << -41;
        QTest::newRow("hik zero") << qint64(0) << 2 << 0;
        QTest::newRow("hik 1") << qint64(1) << 2 << -7;
        QTest::newRow("dahua zero") << qint64(0) << 3 << 1;
        QTest::newRow("dahua 100") << qint64(0x80000000LL + 100) << 3 << -7;
        QTest::newRow("dahua 379") << qint64(0x80000000LL + 379) << 3 << -15;
        QTest::newRow("dahua unlisted") << qint64(0x80000000LL + 2) << 3 << 0;
        QTest::newRow("unknown kind") << qint64(-11301) << 9 << 0;
    }

    void translateErrors()
    {
        QFETCH(qint64, error);
        QFETCH(int, kind);
        QFETCH(int, expected);
        QCOMPARE(translateSdkError(error, kind), expected);
    }
};

QTEST_GUILESS_MAIN(tst_connectionregistry)
#include "tst_connectionregistry.moc"
