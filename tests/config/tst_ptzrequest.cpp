/*
 * Feeds ptzRequest one client command per row and checks the message it builds, or that it builds
 * none. The device, the fourth argument and the packed value must each end up in the expected
 * word, and the original command number travels along in word 5.
 */
#include <QtTest>

#include "PtzRequest.h"

// Which configuration request a PTZ command of the client becomes, and with which words.
class tst_ptzrequest : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("code"); // 0: nothing is sent
        QTest::addColumn<int>("w6");
        QTest::addColumn<int>("w7");
        QTest::addColumn<int>("w11");
        QTest::addColumn<int>("w12");

        QTest::newRow("up") << 0 << 1 << 260 << 5 << 0 << 0 << 1;
        QTest::newRow("right down") << 7 << 0 << 260 << 5 << 0 << 0 << 0;
        QTest::newRow("zoom") << 8 << 0 << 261 << 5 << 0 << 0 << 0;
        QTest::newRow("iris close") << 13 << 1 << 261 << 5 << 0 << 0 << 1;
        QTest::newRow("lamp on") << 15 << 1 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("scan start") << 24 << 1 << 0 << 0 << 0 << 0 << 0;
        // Preset commands carry the preset in word 11 and leave word 6 at 0, so the 5 passed as
        // fourth argument is dropped.
        QTest::newRow("add preset") << 17 << 9 << 253 << 0 << 0 << 9 << 0;
        QTest::newRow("delete preset") << 18 << 9 << 254 << 0 << 0 << 9 << 0;
        QTest::newRow("go to preset") << 19 << 9 << 255 << 0 << 0 << 9 << 0;
        // The value is packed: the low byte goes to word 6, the next byte to word 7 and the upper
        // half to word 11, here 5, 3 and 10.
        QTest::newRow("tour point") << 26 << (5 | 3 << 8 | 10 << 16) << 257 << 5 << 3 << 10 << 0;
        // The upper half is signed, so 0xFFFF arrives as -1 and not as 65535.
        QTest::newRow("tour point negative stay") << 26 << int(0xFFFF0302u) << 257 << 2 << 3 << -1 << 0;
        QTest::newRow("remove tour point") << 27 << (2 | 3 << 8 | 5 << 16) << 258 << 2 << 3 << 5 << 0;
        QTest::newRow("tour start") << 28 << 4 << 262 << 4 << 0 << 0 << 0;
        // Only the low byte names the tour: 0x104 gives 4.
        QTest::newRow("delete tour") << 30 << 0x104 << 259 << 4 << 0 << 0 << 0;
        QTest::newRow("beyond") << 31 << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("negative") << -1 << 0 << 0 << 0 << 0 << 0 << 0;
    }

    void mapping()
    {
        QFETCH(int, command);
        QFETCH(int, value);
        QFETCH(int, code);
        const auto msg = ptzRequest(12, 3, command, 5, value);
        QCOMPARE(msg.has_value(), code != 0);
        // Rows with code 0 end here, before the empty optional would be read.
        if (!msg)
            return;
        QCOMPARE(msg->code(), code);
        QCOMPARE(msg->kind(), int(LogicKind_Request));
        QCOMPARE(msg->deviceId(), 12);
        QCOMPARE(msg->w[4], 3);
        QCOMPARE(msg->w[5], command);
        QTEST(msg->w[6], "w6");
        QTEST(msg->w[7], "w7");
        QTEST(msg->w[11], "w11");
        QTEST(msg->w[12], "w12");
    }
};

QTEST_APPLESS_MAIN(tst_ptzrequest)
#include "tst_ptzrequest.moc"
