#include <QtTest>

#include "CLanSearch.h"
#include "CLanSearchCache.h"
#include "TextCodec.h"

namespace {

// "address/mac/serial/kind" -> a search result.
Zabrel_LanDeviceInfo result(const QByteArray &fields)
{
    const QList<QByteArray> f = fields.split('/');
    Zabrel_LanDeviceInfo r = CLanSearch::defaultRecord();
    copyToField(r.IP, sizeof r.IP, f.value(0));
    copyToField(r.MAC, sizeof r.MAC, f.value(1));
    copyToField(r.SerialNo, sizeof r.SerialNo, f.value(2));
    r.AnswerKind = f.value(3).toUInt();
    copyToField(r.Name, sizeof r.Name, fields);
    return r;
}

} // namespace

class tst_lansearch : public QObject
{
    Q_OBJECT
private slots:
    void mergeAndOrder_data()
    {
        QTest::addColumn<QByteArrayList>("found");
        QTest::addColumn<QByteArrayList>("kept"); // names (= their fields) in the order the caller gets them
        const QByteArray macA = "02:00:00:00:00:0a", macB = "02:00:00:00:00:0b";
        QTest::newRow("ordered by address text")
            << QByteArrayList{"127.0.0.9/" + macA + "/S1/0", "127.0.0.10/" + macB + "/S2/0"}
            << QByteArrayList{"127.0.0.10/" + macB + "/S2/0", "127.0.0.9/" + macA + "/S1/0"};
        QTest::newRow("same MAC: the later answer wins")
            << QByteArrayList{"127.0.0.1/" + macA + "/S1/0", "127.0.0.2/" + macA + "/S9/0"}
            << QByteArrayList{"127.0.0.2/" + macA + "/S9/0"};
        QTest::newRow("an ONVIF answer never replaces the maker's")
            << QByteArrayList{"127.0.0.1/" + macA + "/S1/0", "127.0.0.1/" + macA + "/X/3"}
            << QByteArrayList{"127.0.0.1/" + macA + "/S1/0"};
        QTest::newRow("the maker's answer replaces an ONVIF one")
            << QByteArrayList{"127.0.0.1/" + macA + "/X/3", "127.0.0.1/" + macA + "/S1/0"}
            << QByteArrayList{"127.0.0.1/" + macA + "/S1/0"};
        QTest::newRow("short MAC: keyed by serial")
            << QByteArrayList{"127.0.0.1/0a:0b/S1/0", "127.0.0.2/0a:0c/S1/0"} << QByteArrayList{"127.0.0.2/0a:0c/S1/0"};
        QTest::newRow("neither MAC nor serial: dropped")
            << QByteArrayList{"127.0.0.1/0a//0", "127.0.0.2///1"} << QByteArrayList{};
        QTest::newRow("one address, two MACs: greater key first")
            << QByteArrayList{"127.0.0.1/" + macA + "/S1/3", "127.0.0.1/" + macB + "/S2/3"}
            << QByteArrayList{"127.0.0.1/" + macB + "/S2/3", "127.0.0.1/" + macA + "/S1/3"};
    }

    void mergeAndOrder()
    {
        QFETCH(QByteArrayList, found);
        QFETCH(QByteArrayList, kept);
        std::vector<Zabrel_LanDeviceInfo> in;
        for (const QByteArray &s : found)
            in.push_back(result(s));
        QByteArrayList names;
        for (const Zabrel_LanDeviceInfo &r : CLanSearch::mergeAndOrder(in))
            names << QByteArray(r.Name);
        QCOMPARE(names, kept);
    }

    void keysByKindOfAnswer_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("maker") << QByteArray("a/MAC/SER/0") << QByteArray("SER_MAC");
        QTest::newRow("kind 1") << QByteArray("a/MAC/SER/1") << QByteArray("SER_SER");
        QTest::newRow("onvif") << QByteArray("a/MAC/SER/3") << QByteArray("MAC_MAC");
        QTest::newRow("kind 5") << QByteArray("a/MAC/SER/5") << QByteArray("SER_SER");
        QTest::newRow("other") << QByteArray("a/MAC/SER/8") << QByteArray();
    }

    void keysByKindOfAnswer()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QByteArray, key);
        QCOMPARE(CLanSearch::keyOf(result(fields)), key);
    }

    void cacheLookups()
    {
        CLanSearchCache cache;
        cache.store("S2_02:00:00:00:00:0b", result("127.0.0.2/02:00:00:00:00:0b/S2/0"));
        cache.store("S1_02:00:00:00:00:0a", result("127.0.0.1/02:00:00:00:00:0a/S1/0"));
        cache.store("S3_02:00:00:00:00:0a", result("127.0.0.1/02:00:00:00:00:0a/S3/0"));
        Zabrel_LanDeviceInfo out;
        QCOMPARE(cache.get("S2_02:00:00:00:00:0b", &out), 1);
        QCOMPARE(QByteArray(out.SerialNo), QByteArray("S2"));
        QCOMPARE(cache.get("S9_x", &out), 0);
        QCOMPARE(cache.get("S2_02:00:00:00:00:0b", nullptr), -1);
        // A serial of twelve zeros finds the first entry, in key order, with that MAC.
        QCOMPARE(cache.get("000000000000_02:00:00:00:00:0a", &out), 1);
        QCOMPARE(QByteArray(out.SerialNo), QByteArray("S1"));
        QCOMPARE(cache.countByAddress("127.0.0.1"), 2);
        QCOMPARE(cache.findByAddress("127.0.0.2", &out), 1);
        QCOMPARE(cache.findByAddress("127.0.0.3", &out), 0);
        // An address text without its terminator is read only to its field's end.
        Zabrel_LanDeviceInfo full = result("x");
        memset(full.IP, '7', sizeof full.IP);
        QCOMPARE(CLanSearchCache::addressOf(full).size(), int(sizeof full.IP));
    }
};

QTEST_GUILESS_MAIN(tst_lansearch)
#include "tst_lansearch.moc"
