// The fixed tables of the spine: routing by code, cloud result mapping, the pump's dispatch,
// text fields of a message and the window record reset.
#include <QtTest>

#include "CClientCenter.h"
#include "CPumpDispatch.h"
#include "CWndInfo.h"
#include "LogicMessage.h"
#include "SdkErrorMap.h"

// Checks the spine's mappings by calling them directly, with no worker thread running. Each _data
// slot lists inputs with their expected results, and the slot of the same name runs once for every
// row. The expected numbers are written out as literals, so a moved range edge or a changed case
// in the library fails in a named row. The later slots fill a LogicMessage with recognisable words
// or bytes, which shows where an event value was read from and where a text write ended. The two
// enum types need this declaration because QFETCH passes them through QVariant.
Q_DECLARE_METATYPE(CPumpDispatch::Target)
Q_DECLARE_METATYPE(PumpHandleKind)

class tst_spine_tables : public QObject
{
    Q_OBJECT
private slots:
    // Rows sit on both sides of each range edge: 152 and 199 belong to live view while 151 and 200
    // fall to the router. A negative code falls to the router as well.
    void routeByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("route");
        const struct
        {
            int code;
            int route;
        } rows[] = {
            {0, Route_Router},        {101, Route_Router},      {151, Route_Router}, {152, Route_Monitor},
            {166, Route_Monitor},     {199, Route_Monitor},     {200, Route_Router}, {201, Route_Router},
            {202, Route_LoginDevice}, {249, Route_LoginDevice}, {250, Route_Router}, {251, Route_Router},
            {252, Route_Configure},   {349, Route_Configure},   {350, Route_Router}, {351, Route_Router},
            {352, Route_DevControl},  {399, Route_DevControl},  {400, Route_Router}, {401, Route_Router},
            {402, Route_Playback},    {499, Route_Playback},    {500, Route_Router}, {-5, Route_Router},
        };
        // The code doubles as the row name, so a failure report tells at once which code went
        // wrong.
        for (const auto &r : rows)
            QTest::addRow("%d", r.code) << r.code << r.route;
    }
    void routeByCode()
    {
        QFETCH(int, code);
        QFETCH(int, route);
        QCOMPARE(int(routeForCode(code)), route);
    }

    // Several cloud results share one mapped value: -2 to -6, -9 to -11 and -30 all become -5, but
    // -7 lies outside that group and becomes -1. Zero is no success here: -1 maps to 0, and 0
    // itself maps to -1.
    void cloudResults_data()
    {
        QTest::addColumn<int>("cloud");
        QTest::addColumn<int>("mapped");
        const struct
        {
            int cloud;
            int mapped;
        } rows[] = {
            {-100, -1}, {-2, -5},  {-3, -5},  {-4, -5},  {-5, -5}, {-6, -5}, {-9, -5}, {-10, -5}, {-11, -5},
            {-30, -5},  {-12, -4}, {-21, -8}, {-22, -7}, {-1, 0},  {0, -1},  {-7, -1}, {-13, -1}, {-99, -1},
        };
        for (const auto &r : rows)
            QTest::addRow("%d", r.cloud) << r.cloud << r.mapped;
    }
    void cloudResults()
    {
        QFETCH(int, cloud);
        QFETCH(int, mapped);
        QCOMPARE(mapSdkError(cloud), mapped);
    }

    // forReply() gets the code only, so nothing else in a reply can influence where it goes.
    void replyDispatch_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<CPumpDispatch::Target>("target");
        QTest::addColumn<PumpHandleKind>("handle");
        using T = CPumpDispatch::Target;
        for (int code : {152, 153, 154, 157, 158, 168, 352, 353})
            QTest::addRow("%d", code) << code << T::Handle << PumpHandleKind::Monitor;
        for (int code : {402, 403, 404, 406, 407})
            QTest::addRow("%d", code) << code << T::Handle << PumpHandleKind::Playback;
        // Configuration, reboot and clock results come as notifications.
        for (int code : {166, 253, 263, 264, 276, 277, 355, 356, 408})
            QTest::addRow("%d", code) << code << T::Drop << PumpHandleKind::Count;
    }
    void replyDispatch()
    {
        QFETCH(int, code);
        QFETCH(CPumpDispatch::Target, target);
        QFETCH(PumpHandleKind, handle);
        const CPumpDispatch::Step step = CPumpDispatch::forReply(code);
        QCOMPARE(step.target, target);
        // The handle counts only when the step goes to one. In the Drop rows Count merely fills
        // the column and is not compared.
        if (target == CPumpDispatch::Target::Handle)
            QCOMPARE(step.handle, handle);
    }

    // A number can dispatch differently here than as a reply: 276 is dropped by forReply() but
    // raises an event as a notification, and 402 goes to the playback handle as a reply but
    // becomes an event here.
    void notifyDispatch_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<CPumpDispatch::Target>("target");
        QTest::addColumn<PumpHandleKind>("handle");
        using T = CPumpDispatch::Target;
        using H = PumpHandleKind;
        const struct
        {
            int code;
            T target;
            H handle;
        } rows[] = {
            {1, T::Handle, H::Monitor},    {3, T::Handle, H::Monitor},    {10, T::Handle, H::Monitor},
            {35, T::Handle, H::Monitor},   {2, T::Handle, H::Alarm},      {7, T::Handle, H::Playback},
            {8, T::DataCenter, H::Count},  {16, T::Handle, H::Configure}, {25, T::Handle, H::Configure},
            {34, T::Handle, H::Configure}, {36, T::Handle, H::Configure}, {26, T::Handle, H::DevCtrl},
            {28, T::Handle, H::DevCtrl},   {5, T::Event, H::Count},       {29, T::Event, H::Count},
            {32, T::Event, H::Count},      {276, T::Event, H::Count},     {402, T::Event, H::Count},
            {12, T::Drop, H::Count},       {13, T::Drop, H::Count},       {14, T::Drop, H::Count},
            {9, T::Drop, H::Count},        {999, T::Drop, H::Count},
        };
        for (const auto &r : rows)
            QTest::addRow("%d", r.code) << r.code << r.target << r.handle;
    }
    void notifyDispatch()
    {
        QFETCH(int, code);
        QFETCH(CPumpDispatch::Target, target);
        QFETCH(PumpHandleKind, handle);
        const CPumpDispatch::Step step = CPumpDispatch::forNotify(code);
        QCOMPARE(step.target, target);
        if (target == CPumpDispatch::Target::Handle)
            QCOMPARE(step.handle, handle);
    }

    // The events the pump raises itself: each value taken from the word the table names.
    void pumpEvents_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("expected"); // class, code, v1, v2, v3, data, v4, v5; data -2: record address
        // Words: w[i] = 100 + i, so each expected value names its source word.
        QTest::newRow("alarm 5") << 5 << 0 << QList<int>{8, 105, 110, 104, 111, 112, 0, 0};
        // The event code is fixed at 18 here and word 5 becomes value3 (105). The alarm row above
        // instead takes its event code from word 5 and value3 from word 11.
        QTest::newRow("ptz 29") << 29 << 0 << QList<int>{3, 18, 110, 104, 105, 112, 0, 0};
        QTest::newRow("sound 30") << 30 << 0 << QList<int>{3, 19, 110, 104, 105, 112, 0, 0};
        QTest::newRow("colour 31") << 31 << 0 << QList<int>{3, 20, 110, 104, 105, 0, 0, 0};
        QTest::newRow("upgrade 32") << 32 << 0 << QList<int>{4, 10, 110, 104, 105, 106, 107, 111};
        QTest::newRow("device log 276") << 276 << 0 << QList<int>{1, 10, 110, 0, 104, -2, 0, 0};
        QTest::newRow("device log end 277") << 277 << 0 << QList<int>{1, 11, 110, 104, 105, -2, 0, 0};
        QTest::newRow("record found 402") << 402 << 0 << QList<int>{1, 12, 110, 0, 104, -2, 0, 0};
        // A negative result changes the layout for the same code: value2 is now word 11, value3
        // carries the result -4 itself, and data is 0 instead of a record address.
        QTest::newRow("record search failed 402") << 402 << -4 << QList<int>{1, 12, 110, 111, -4, 0, 0, 0};
    }
    void pumpEvents()
    {
        QFETCH(int, code);
        QFETCH(int, result);
        QFETCH(QList<int>, expected);
        LogicMessage msg;
        for (int i = 4; i < LogicMessage::WordCount; ++i)
            msg.w[i] = 100 + i;
        // Set after the fill, so that any word these setters share with it holds the header value
        // and not 100 + i.
        msg.setCode(code);
        msg.setKind(LogicKind_OneWay);
        msg.setResult(result);
        ClientEvent e;
        QVERIFY(CPumpDispatch::eventFor(msg, e));
        // The record address is known only at run time, hence the -2 mark in the table. The event
        // then points at byte 56 inside msg, so its data is usable only as long as the message
        // lives.
        const intptr_t data = expected[5] == -2 ? reinterpret_cast<intptr_t>(msg.bytes() + 56) : expected[5];
        // Index 5 is left out because data is pointer-wide and compared separately below;
        // expected[6] and expected[7] therefore line up with value4 and value5.
        QCOMPARE(QList<int>({e.eventClass, e.code, e.value1, e.value2, e.value3, e.value4, e.value5}),
                 QList<int>({expected[0], expected[1], expected[2], expected[3], expected[4], expected[6],
                             expected[7]}));
        QCOMPARE(e.data, data);
    }

    // Both words decide: stage 2 asks for the follow-up while word 6 is 0 or 1, but not at 2, and
    // stage 1 does not ask even with word 6 at 0.
    void upgradeFollowUp_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("word6");
        QTest::addColumn<bool>("followUp");
        QTest::newRow("stage 2, 0") << 2 << 0 << true;
        QTest::newRow("stage 2, 1") << 2 << 1 << true;
        QTest::newRow("stage 2, 2") << 2 << 2 << false;
        QTest::newRow("stage 1, 0") << 1 << 0 << false;
    }
    void upgradeFollowUp()
    {
        QFETCH(int, stage);
        QFETCH(int, word6);
        QFETCH(bool, followUp);
        LogicMessage msg;
        msg.setCode(LOT_Notify_UpdateDeviceUpgradeProgress);
        msg.w[4] = stage;
        msg.w[6] = word6;
        QCOMPARE(CPumpDispatch::upgradeFollowUp(msg), followUp);
    }

    // These are codes that forNotify() sends to a handle, to the data centre or nowhere.
    // eventFor() must refuse them, or a message would also surface as an event.
    void noEventForOtherCodes()
    {
        LogicMessage msg;
        for (int code : {1, 3, 8, 12, 13, 14, 16, 26, 999}) {
            msg.setCode(code);
            ClientEvent e;
            // The loop has no data rows, so the code is put into the failure text by hand.
            QVERIFY2(!CPumpDispatch::eventFor(msg, e), qPrintable(QString::number(code)));
        }
    }

    // Texts are cut to their room, on a character boundary, and always terminated.
    void textFields_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("fits") << QByteArray("abc") << 8 << QByteArray("abc");
        // The room includes the terminator: 8 bytes hold seven letters.
        QTest::newRow("exactly room-1") << QByteArray("abcdefg") << 8 << QByteArray("abcdefg");
        QTest::newRow("cut") << QByteArray("abcdefghij") << 8 << QByteArray("abcdefg");
        // "ab" + U+00E9 (2 bytes) + U+4E2D (3 bytes): a cut inside a character drops it whole.
        QTest::newRow("cut in 2-byte char") << QByteArray("abcdef\xc3\xa9") << 8 << QByteArray("abcdef");
        // Five letters and three bytes make 8, one more than fits. Keeping seven would leave two
        // thirds of a character, so only the five letters stay.
        QTest::newRow("cut in 3-byte char") << QByteArray("abcde\xe4\xb8\xad") << 8 << QByteArray("abcde");
        // Four letters and three bytes make exactly seven, so the character survives.
        QTest::newRow("whole 3-byte char") << QByteArray("abcd\xe4\xb8\xad") << 8 << QByteArray("abcd\xe4\xb8\xad");
    }
    void textFields()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, room);
        QFETCH(QByteArray, stored);
        LogicMessage msg;
        // The filler makes a missing terminator or an overrun visible; zeroed memory would hide
        // both.
        std::memset(msg.bytes(), 'x', LogicMessage::ByteSize);
        msg.setText(56, text.constData(), room);
        QCOMPARE(QByteArray::fromStdString(msg.text(56, room)), stored);
        // Holds for short texts too: "abc" in a room of 8 still leaves a zero in byte 63, the last
        // of the room.
        QCOMPARE(msg.bytes()[56 + room - 1], '\0');
        QCOMPARE(msg.bytes()[56 + room], 'x'); // nothing written past the room
    }

    void textNeverLeavesTheWordBlock()
    {
        LogicMessage msg;
        msg.bufferAddress = 0xdeadbeef;
        // Longer than the space behind offset 312, so the stored length is set by the end of the
        // block and not by the text or the claimed room of 512.
        const QByteArray longText(400, 'a');
        msg.setText(312, longText.constData(), 512);
        QCOMPARE(int(msg.text(312, 512).size()), LogicMessage::ByteSize - 312 - 1);
        QCOMPARE(msg.bytes()[LogicMessage::ByteSize - 1], '\0');
        QCOMPARE(msg.bufferAddress, uintptr_t(0xdeadbeef));
    }

    void windowResetKeepsHandleIndexStream()
    {
        // Declared before the window, which is given its address, so that it is destroyed after
        // it.
        std::recursive_mutex lock;
        CWndInfo wnd(7, &lock);
        wnd.setHandle(0x1234);
        // Every field gets a value other than its reset value first; otherwise a field that
        // reset() missed would go unnoticed.
        wnd.setStream(1);
        wnd.setPlayState(WndPlay_Playing);
        wnd.setPlayKind(WndKind_Live);
        wnd.setDeviceID(3);
        wnd.setChannel(2);
        wnd.setSpeed(4096);
        wnd.setKeepPlaying(1);
        wnd.setSoundOn(true);
        wnd.setManualRecording(true);
        wnd.setReconnect(true);
        wnd.reset();
        QCOMPARE(wnd.Handle(), uintptr_t(0x1234));
        QCOMPARE(wnd.Index(), 7);
        QCOMPARE(wnd.Stream(), 1);
        QCOMPARE(wnd.DeviceID(), 0);
        QCOMPARE(wnd.Channel(), 0);
        QCOMPARE(wnd.PlayKind(), 0);
        QCOMPARE(wnd.PlayState(), 0);
        // The one checked field whose cleared value is neither zero nor false: 4096 goes back to
        // 1024.
        QCOMPARE(wnd.Speed(), 1024);
        QCOMPARE(wnd.KeepPlaying(), 0);
        QVERIFY(!wnd.SoundOn() && !wnd.ManualRecording() && !wnd.Reconnect());
    }
};

// Nothing here needs a window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_spine_tables)
#include "tst_spine_tables.moc"
