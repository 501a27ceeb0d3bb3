#include <QTcpServer>
#include <QtTest>

#include <arpa/inet.h>

#include "CPingProbe.h"
#include "IcmpEcho.h"

using namespace kv::icmp;

namespace {

uint32_t ip(const char *text)
{
    in_addr a{};
    inet_pton(AF_INET, text, &a);
    return a.s_addr;
}

QByteArray ipHeader(uint32_t src, uint32_t dst, int ihlWords = 5)
{
    QByteArray h(ihlWords * 4, '\0');
    h[0] = char(0x40 | ihlWords);
    h[9] = 1; // ICMP
    memcpy(h.data() + 12, &src, 4);
    memcpy(h.data() + 16, &dst, 4);
    return h;
}

QByteArray icmp(uint8_t type, uint16_t id, uint16_t seq)
{
    std::vector<uint8_t> p = buildEchoRequest(id, seq);
    p[0] = type;
    return QByteArray(reinterpret_cast<const char *>(p.data()), int(p.size()));
}

class FixedProbe : public IReachabilityProbe
{
public:
    explicit FixedProbe(ProbeResult r)
        : result(r)
    {
    }
    ProbeResult probe(const QByteArray &, int, uint16_t) override { return result; }
    ProbeResult result;
};

} // namespace

class tst_pingprobe : public QObject
{
    Q_OBJECT
private slots:
    void checksumFollowsRfc1071()
    {
        // The worked example of RFC 1071: sum 0xddf2, checksum its complement.
        const uint8_t sample[] = {0x00, 0x01, 0xf2, 0x03, 0xf4, 0xf5, 0xf6, 0xf7};
        QCOMPARE(checksum(sample, sizeof sample), uint16_t(0x220d));
        const uint8_t odd[] = {0x01, 0x02, 0x03};
        QCOMPARE(checksum(odd, sizeof odd), uint16_t(~(0x0102 + 0x0300) & 0xffff));
        const std::vector<uint8_t> req = buildEchoRequest(0x1234, 7);
        QCOMPARE(req.size(), std::size_t(40));
        QCOMPARE(req[0], uint8_t(8));
        QCOMPARE(req[39], uint8_t(0x45));
        QCOMPARE(checksum(req.data(), req.size()), uint16_t(0)); // a valid packet sums to zero
    }

    void replyMatching_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<bool>("expected");
        const uint32_t target = ip("127.0.0.5");
        const uint32_t router = ip("127.0.0.9");
        const uint32_t me = ip("127.0.0.1");
        const QByteArray ipFromTarget = ipHeader(target, me);
        const QByteArray quoted = ipHeader(me, target) + icmp(8, 0x1234, 7).left(8);

        QTest::newRow("echo reply, raw") << ipFromTarget + icmp(0, 0x1234, 7) << "127.0.0.5" << true << true;
        QTest::newRow("echo reply, datagram") << icmp(0, 0x9999, 7) << "127.0.0.5" << false << true;
        QTest::newRow("other sequence") << ipFromTarget + icmp(0, 0x1234, 8) << "127.0.0.5" << true << false;
        QTest::newRow("other process") << ipFromTarget + icmp(0, 0x4321, 7) << "127.0.0.5" << true << false;
        QTest::newRow("other source") << ipFromTarget + icmp(0, 0x1234, 7) << "127.0.0.6" << true << false;
        QTest::newRow("own request echoed on loopback")
            << ipFromTarget + icmp(8, 0x1234, 7) << "127.0.0.5" << true << false;
        QTest::newRow("ip options") << ipHeader(target, me, 6) + icmp(0, 0x1234, 7) << "127.0.0.5" << true << true;
        QTest::newRow("time exceeded quoting us")
            << ipHeader(router, me) + icmp(11, 0, 0).left(8) + quoted << "127.0.0.9" << true << true;
        QTest::newRow("time exceeded for another target")
            << ipHeader(router, me) + icmp(11, 0, 0).left(8) + ipHeader(me, ip("127.0.0.8"))
                   + icmp(8, 0x1234, 7).left(8)
            << "127.0.0.9" << true << false;
        QTest::newRow("time exceeded, quote cut short")
            << ipHeader(router, me) + icmp(11, 0, 0).left(8) + quoted.left(24) << "127.0.0.9" << true << false;
        QTest::newRow("truncated icmp header")
            << ipFromTarget + icmp(0, 0x1234, 7).left(7) << "127.0.0.5" << true << false;
        QTest::newRow("header length beyond datagram")
            << ipHeader(target, me, 15).left(24) + icmp(0, 0x1234, 7).left(4) << "127.0.0.5" << true << false;
        QTest::newRow("empty") << QByteArray() << "127.0.0.5" << true << false;
    }

    void replyMatching()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QString, source);
        QFETCH(bool, raw);
        QFETCH(bool, expected);
        EchoMatch m;
        m.identifier = 0x1234;
        m.sequence = 7;
        m.target = ip("127.0.0.5");
        m.matchIdentifier = raw;
        QCOMPARE(answersRequest(reinterpret_cast<const uint8_t *>(datagram.constData()), std::size_t(datagram.size()),
                                ip(source.toLatin1().constData()), m, raw),
                 expected);
    }

    void loopbackAnswers()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        CPingProbe autoProbe;
        QCOMPARE(autoProbe.probe("127.0.0.1", 1000, server.serverPort()), ProbeResult::Answered);
        CPingProbe tcp(ProbeMethod::TcpConnect);
        QCOMPARE(tcp.probe("127.0.0.1", 1000, server.serverPort()), ProbeResult::Answered);
        const quint16 closedPort = server.serverPort();
        server.close();
        // A refused connection is an answer: the host is there.
        QCOMPARE(tcp.probe("127.0.0.1", 1000, closedPort), ProbeResult::Answered);
        QCOMPARE(tcp.probe("127.0.0.1", 1000, 0), ProbeResult::Unavailable);
        QCOMPARE(autoProbe.probe("", 100, 1), ProbeResult::Unavailable);
        QCOMPARE(autoProbe.probe("not..an..address", 100, 1) == ProbeResult::Answered, false);
    }

    void failedProbeNeverFreesAnAddress_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<bool>("free");
        QTest::newRow("answered") << int(ProbeResult::Answered) << true << false;
        QTest::newRow("no answer") << int(ProbeResult::NoAnswer) << false << true;
        QTest::newRow("probe unavailable") << int(ProbeResult::Unavailable) << false << false;
    }

    void failedProbeNeverFreesAnAddress()
    {
        QFETCH(int, result);
        QFETCH(bool, answers);
        QFETCH(bool, free);
        FixedProbe probe{ProbeResult(result)};
        setReachabilityProbe(&probe);
        QCOMPARE(pingHost("127.0.0.1", 100), answers);
        QCOMPARE(addressLooksFree("127.0.0.1", 100), free);
        QCOMPARE(pingHost(nullptr, 100), false);
        QCOMPARE(addressLooksFree(nullptr, 100), false);
        setReachabilityProbe(nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_pingprobe)
#include "tst_pingprobe.moc"
