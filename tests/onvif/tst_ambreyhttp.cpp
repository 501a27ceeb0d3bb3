// The ONVIF transport across exchanges: a device that first answers well and then sends a
// broken answer on the same thread's transport fails that exchange alone, and the next
// exchange works. Folded and malformed header blocks are refused.

#include <QtTest>

#include "Ambrey.h"
#include "AmbreyHttp.h"
#include "ScriptedHttpPeer.h"

namespace {

const std::string kGood = "HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml\r\nContent-Length: 4\r\n\r\n<a/>";

ambrey::HttpAnswer post(const ScriptedHttpPeer &peer)
{
    ambrey::HttpLimits limits;
    limits.connectMs = 2000;
    limits.answerMs = 2000;
    const ambrey::HttpLogin login{"admin", "secret"};
    return ambrey::httpPost(ambrey::parseUrl("http://127.0.0.1:" + std::to_string(peer.port())
                                             + "/onvif/device_service"),
                            "<Envelope/>", "application/soap+xml", limits, &login);
}

} // namespace

class TestAmbreyHttp : public QObject
{
    Q_OBJECT

private slots:
    void aBrokenAnswerAfterAGoodOneFailsAloneOnTheSameTransport_data()
    {
        QTest::addColumn<QByteArray>("broken");
        QTest::newRow("header block begins with a folded line") << QByteArray("HTTP/1.1 200 OK\r\n X: y\r\n\r\n");
        QTest::newRow("folded line begins with a tab")
            << QByteArray("HTTP/1.1 200 OK\r\n\tX: y\r\nContent-Length: 0\r\n\r\n");
        QTest::newRow("folded continuation of a header") << QByteArray(
            "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n ; charset=utf-8\r\nContent-Length: 4\r\n\r\n<a/>");
        QTest::newRow("header line without a colon") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length 4\r\n\r\n<a/>");
        QTest::newRow("space before the colon") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length : 4\r\n\r\n<a/>");
        QTest::newRow("control character in a value") << QByteArray("HTTP/1.1 200 OK\r\nX: a\x01"
                                                                    "b\r\nContent-Length: 4\r\n\r\n<a/>");
        QTest::newRow("folded line in a Digest challenge")
            << QByteArray("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"r\",\r\n nonce=\"n\"\r\n"
                          "Content-Length: 0\r\n\r\n");
        QTest::newRow("negative chunk size")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nA\r\n-6\r\nXYZ");
    }

    // The device answers well, then breaks, then answers well again: only the middle exchange
    // fails, and it fails as a protocol error, never as memory trouble in the transport.
    void aBrokenAnswerAfterAGoodOneFailsAloneOnTheSameTransport()
    {
        QFETCH(QByteArray, broken);
        ScriptedHttpPeer peer({kGood, broken.toStdString(), kGood});
        QVERIFY(peer.listening());

        const ambrey::HttpAnswer first = post(peer);
        QCOMPARE(first.error, 0);
        QCOMPARE(first.status, 200);
        QCOMPARE(QByteArray::fromStdString(first.body), QByteArray("<a/>"));

        const ambrey::HttpAnswer second = post(peer);
        QCOMPARE(second.error, int32_t(AMBREY_ERR_PROTOCOL));
        QVERIFY(second.body.empty());

        const ambrey::HttpAnswer third = post(peer);
        QCOMPARE(third.error, 0);
        QCOMPARE(third.status, 200);
        QCOMPARE(QByteArray::fromStdString(third.body), QByteArray("<a/>"));
        QCOMPARE(peer.requests(), 3);
    }

    // Well-formed answers keep the device's connection alive between exchanges.
    void goodAnswersShareOneConnection()
    {
        ScriptedHttpPeer peer({kGood, kGood, kGood});
        QVERIFY(peer.listening());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(post(peer).error, 0);
        QCOMPARE(peer.requests(), 3);
        QCOMPARE(peer.connections(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAmbreyHttp)
#include "tst_ambreyhttp.moc"
