// Every (class, code) event of the library's event table through the real facade: raised on a
// thread of its own, as the library's threads do, it must reach a receiver on the GUI thread as
// the right signal with the right arguments, with library memory copied before the callback
// returned. The events are raised by their numbers, as they cross the interface: the names of
// zabrel_events.h and the dispatch that reads them must keep these values. Also the result texts.

#include <cstring>
#include <thread>

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include "ToastRecorder.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/IAlarmSound.h"
#include "core/IStartupWindows.h"

namespace {

// Feeds numbered library events to CGlobalLogic::onClientEvent and checks the signals, toasts and
// sounds that come out. raise() makes the call from a separate thread and joins it, so queued
// deliveries run only later, when a test spins the GUI thread's event loop. In events() a
// QSignalSpy keeps a signal's arguments while GuiReceiver notes names and threads, and argText()
// turns the arguments into text to compare. The facade, the sound and the toast recorder are
// shared, so tests clear the recorders before counting. Later tests cover result texts, IPv6
// parsing and work off the GUI thread.
struct RaisedEvent
{
    // The order differs from the callback's: data stands last here, while onClientEvent takes it
    // between p3 and p4. In the braced events further down the eighth value is therefore data.
    int cls = 0, code = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
    intptr_t data = 0;
};

// Receives any signal with an empty slot (a slot may take fewer arguments than the signal)
// and notes on which thread it ran.
class GuiReceiver : public QObject
{
    Q_OBJECT
public:
    QList<QByteArray> names;
    bool allOnGuiThread = true;
public slots:
    void hit()
    {
        allOnGuiThread = allOnGuiThread && QThread::currentThread() == qApp->thread();
        // sender() and senderSignalIndex() give an answer only while a slot called by a signal is
        // running, so the name has to be read here.
        names.append(sender()->metaObject()->method(senderSignalIndex()).name());
    }
};

// Takes the place of the real player and keeps the paths it was asked to play, so a test can count
// sounds.
class RecordingSound : public IAlarmSound
{
public:
    QStringList played;
    void play(const QString &file) override { played << file; }
};

// A signal with default arguments appears in the meta object once per callable form, for example
// f(int,int) and f(int). The one with the most parameters is the full form, and events() uses it
// to connect to a signal just once. The result is invalid when no signal has the name.
QMetaMethod signalNamed(const QObject *object, const QByteArray &name)
{
    const QMetaObject *meta = object->metaObject();
    QMetaMethod best;
    // Starting at methodOffset() leaves out inherited signals such as destroyed().
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == name
            && (!best.isValid() || m.parameterCount() > best.parameterCount()))
            best = m;
    }
    return best;
}

// The argument as text for comparison; records by their first distinguishing field.
QString argText(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Zabrel_LogInfo>())
        return QStringLiteral("log:%1/%2")
            .arg(v.value<Zabrel_LogInfo>().SubLogType)
            .arg(v.value<Zabrel_LogInfo>().DeviceID);
    if (v.metaType() == QMetaType::fromType<Zabrel_RecordInfo>())
        return QStringLiteral("rec:") + QString::fromUtf8(v.value<Zabrel_RecordInfo>().FileName);
    if (v.metaType() == QMetaType::fromType<QByteArray>())
        return QStringLiteral("bytes:") + QString::fromLatin1(v.toByteArray());
    // An address differs from run to run, so only the fact that a pointer was passed can be
    // compared.
    if (v.metaType() == QMetaType::fromType<const char *>() || v.metaType() == QMetaType::fromType<char *>())
        return QStringLiteral("ptr");
    return v.toString();
}

} // namespace

// Lets the struct travel in a QVariant, which addColumn and QFETCH need; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(RaisedEvent)

class TestGlobalLogicEvents : public QObject
{
    Q_OBJECT

private:
    CGlobalLogic *logic = nullptr;
    RecordingSound sound;
    ToastRecorder windows;

    // Raises the event on a thread of its own; the buffer it points at is scribbled over as
    // soon as the callback has returned.
    void raise(const RaisedEvent &e, char *scratch, size_t scratchSize)
    {
        std::thread library([&] {
            CGlobalLogic::onClientEvent(e.cls, e.code, e.p1, e.p2, e.p3, e.data, e.p4, e.p5, logic);
            if (scratch != nullptr)
                std::memset(scratch, 'X', scratchSize);
        });
        // Waiting here keeps the captured references valid and makes sure the overwriting is done
        // before the GUI thread handles a queued signal. The callback must not wait for the GUI
        // thread in turn, since that thread is blocked in join().
        library.join();
    }

private slots:
    void initTestCase()
    {
        IAlarmSound::setInstance(&sound);
        setStartupWindows(&windows);
        // Searches go to loopback only, to a port where nothing answers.
        CMainIni::writeIniKeys(CMainIni::appIniPath(),
                               {{QStringLiteral("Search/TargetAddress"), QStringLiteral("127.0.0.1")},
                                {QStringLiteral("Search/TargetPort"), 9}});
        // Motion is reported and sounds, video loss is not reported: the 8,2 row expects alarmInfo
        // and the 8,0 row expects nothing.
        CMainIni::setMotionDetect(true);
        CMainIni::setSoundMD(true);
        CMainIni::setVideoLoss(false);
        logic = CGlobalLogic::Instance();
    }

    void cleanupTestCase()
    {
        // The facade goes first, while the recorders it may still call exist; then the global
        // pointers to these members are cleared before the members die with the test object.
        CGlobalLogic::UnInstance();
        setStartupWindows(nullptr);
        IAlarmSound::setInstance(nullptr);
    }

    // The text column holds the data itself or a keyword for events() to expand: log and rec build
    // a record, pair two strings, one and flag set data to the number 1, null and an empty text
    // leave it 0. Other text is copied as it stands. A row name starts with the class and code.
    void events_data()
    {
        QTest::addColumn<RaisedEvent>("event");
        QTest::addColumn<QByteArray>("text");      // what data points at (copied by the facade)
        QTest::addColumn<QStringList>("expected"); // "signal(arg,arg,...)" in emission order

        auto ev = [](int cls, int code, int p1, int p2, int p3, int p4, int p5) {
            RaisedEvent e;
            e.cls = cls, e.code = code, e.p1 = p1, e.p2 = p2, e.p3 = p3, e.p4 = p4, e.p5 = p5;
            return e;
        };
        // Channel 2 in the bits from 24 up and device 7 below: 33554432 + 7 = 33554439, the key
        // expected by the 3,0 and 3,8 rows.
        const long key72 = (2L << 24) | 7;
        // A positive p3 of 5 is reported as status 1, while the failure code -3 in the next row
        // goes through unchanged and brings deviceDisconected instead.
        QTest::newRow("1,3 online") << ev(1, 3, 5, 0, 5, 0, 0) << QByteArray()
                                    << QStringList{"updateDeviceStatus(5,1)", "deviceConnected(5)",
                                                   "updateDeviceDisconnectStatus(5,1)"};
        QTest::newRow("1,3 failed") << ev(1, 3, 5, 0, -3, 0, 0) << QByteArray()
                                    << QStringList{"updateDeviceStatus(5,-3)", "deviceDisconected(5)",
                                                   "updateDeviceDisconnectStatus(5,-3)"};
        QTest::newRow("1,4 offline") << ev(1, 4, 6, 0, 0, 0, 0) << QByteArray()
                                     << QStringList{"updateDeviceStatus(6,0)", "deviceDisconected(6)",
                                                    "updateDeviceDisconnectStatus(6,0)"};
        QTest::newRow("1,7 reboot") << ev(1, 7, 3, 0, 1, 0, 0) << QByteArray()
                                    << QStringList{"notifyRebootResult(3,1)"};
        QTest::newRow("1,10 device log") << ev(1, 10, 3, 0, 7, 0, 0) << QByteArray("log")
                                         << QStringList{"deviceLogInfoSearch(log:4/9,7)"};
        QTest::newRow("1,11 page state") << ev(1, 11, 3, 0, 1, 0, 0) << QByteArray()
                                         << QStringList{"emitLoginfoDeviceBtnState(3,0,1)"};
        QTest::newRow("1,12 record") << ev(1, 12, 3, 2, 0, 0, 0) << QByteArray("rec")
                                     << QStringList{"recordSearched(3,2,rec:a.h264,0)"};
        // Without data the signal still goes out, with an empty record and the -1 of p3.
        QTest::newRow("1,12 no record") << ev(1, 12, 3, 2, -1, 0, 0) << QByteArray()
                                        << QStringList{"recordSearched(3,2,rec:,-1)"};
        QTest::newRow("1,15 address") << ev(1, 15, 3, 0, 1, 0, 0) << QByteArray()
                                      << QStringList{"updateGetAutoGetAddressInfo(3,1)"};
        QTest::newRow("1,16 ip change") << ev(1, 16, 3, 0, -1, 0, 0) << QByteArray()
                                        << QStringList{"updateModifyDeviceIPResult(3,-1)",
                                                       "updateModifyDeviceIPResultOnTableView(3,-1)"};
        QTest::newRow("2,0 opened sub") << ev(2, 0, 7, 2, 1, 0, 0) << QByteArray()
                                        << QStringList{"updateRealPlayStatus(7,2,1)", "realPlayStarted(7,2,1)"};
        // p5 carries the result: -1 takes the place of the third argument and realPlayStarted is
        // not emitted.
        QTest::newRow("2,0 failed") << ev(2, 0, 7, 2, 1, 0, -1) << QByteArray()
                                    << QStringList{"updateRealPlayStatus(7,2,-1)"};
        QTest::newRow("2,1 closed") << ev(2, 1, 7, 2, 5, 0, 0) << QByteArray()
                                    << QStringList{"updateRealPlayStatus(7,2,2)", "realPlayStoped(7,2)"};
        QTest::newRow("2,3 device gone") << ev(2, 3, 7, 2, 5, 0, 1) << QByteArray()
                                         << QStringList{"closeVideoByDeviceDisConnect(7,2,5,1)"};
        QTest::newRow("3,0 shown") << ev(3, 0, 7, 2, 5, 0, 0) << QByteArray()
                                   << QStringList{QStringLiteral("showVideoRsp(5,%1)").arg(key72),
                                                  "showFishEyeEnable(5,7,2)"};
        QTest::newRow("3,1 closed") << ev(3, 1, 7, 2, 5, 0, 0) << QByteArray()
                                    << QStringList{"closeVideoRsp(5)", "showFishEyeEnable(5,7,2)"};
        // p3 and p5 choose the signal: window 5 gives capturePicture, while -1 gives
        // capturePictureByDeviceConfig when p5 is 0 and capturePictureByPlateFunction when p5 is
        // 1.
        QTest::newRow("3,2 window capture")
            << ev(3, 2, 7, 2, 5, 0, 0) << QByteArray("/p/a.bmp") << QStringList{"capturePicture(7,2,5,/p/a.bmp)"};
        QTest::newRow("3,2 config capture") << ev(3, 2, 7, 2, -1, 0, 0) << QByteArray("/p/b.bmp")
                                            << QStringList{"capturePictureByDeviceConfig(7,2,-1,/p/b.bmp)"};
        QTest::newRow("3,2 plate capture") << ev(3, 2, 7, 2, -1, 0, 1) << QByteArray("/p/c.bmp")
                                           << QStringList{"capturePictureByPlateFunction(7,2,-1,/p/c.bmp)"};
        // A capture without a path emits no signal; failedCaptureAndMessagesToast() checks the
        // toast shown for it.
        QTest::newRow("3,2 failed") << ev(3, 2, 7, 2, 5, 0, 0) << QByteArray("null") << QStringList{};
        QTest::newRow("3,3 recording") << ev(3, 3, 7, 2, 5, 0, 0) << QByteArray("flag")
                                       << QStringList{"updateRecordStatus(7,2,5,true)"};
        QTest::newRow("3,4 stopped") << ev(3, 4, 7, 2, 5, 0, 0) << QByteArray()
                                     << QStringList{"updateRecordStatus(7,2,5,true)"};
        QTest::newRow("3,7 size") << ev(3, 7, 7, 2, 5, 0, 0) << QByteArray() << QStringList{"resolutionChanged(7,2,5)"};
        QTest::newRow("3,8 playback") << ev(3, 8, 7, 2, 260, 0, 0) << QByteArray()
                                      << QStringList{QStringLiteral("openPlaybackRsp(260,%1)").arg(key72)};
        QTest::newRow("3,9 playback closed")
            << ev(3, 9, 7, 2, 260, 0, 0) << QByteArray() << QStringList{"closePlayBackRsp(260)"};
        // The two strings arrive as dev.h264 and then /d/dev.h264. 3,10 passes them on in that
        // order and 3,11 turns them round, so receivers of the two signals must not be mixed up.
        QTest::newRow("3,10 download") << ev(3, 10, 7, 2, 11, 0, 500) << QByteArray("pair")
                                       << QStringList{"updateDownloadFilesPos(7,2,11,dev.h264,/d/dev.h264,500)"};
        QTest::newRow("3,11 by time") << ev(3, 11, 7, 2, 11, 0, 1000) << QByteArray("pair")
                                      << QStringList{"downloadByTimePosChanged(7,2,11,/d/dev.h264,dev.h264,1000)"};
        QTest::newRow("3,12 state") << ev(3, 12, 7, 2, -2, 0, 0) << QByteArray("f.h264")
                                    << QStringList{"updateDownloadFileState(7,2,f.h264,-2)"};
        QTest::newRow("3,13 time state") << ev(3, 13, 7, 2, -1, 0, 0) << QByteArray("f.h264")
                                         << QStringList{"downloadByTimeState(7,2,f.h264,-1)"};
        QTest::newRow("3,14 pause") << ev(3, 14, 7, 2, 1, 0, 0) << QByteArray() << QStringList{};
        QTest::newRow("3,15 started") << ev(3, 15, 7, 2, 0, 256, 1) << QByteArray()
                                      << QStringList{"playbackStoped(false,7,2,256)", "emitChangedPausedStyle(true)"};
        QTest::newRow("3,16 speed") << ev(3, 16, 7, 2, 2048, 0, 1) << QByteArray()
                                    << QStringList{"playbackFastedSpeed(2048)", "playbackSlowedSpeed(2048)"};
        // With no tour page set the event is dropped; tourWindowModeOnlyWhileTouring() has the
        // other case.
        QTest::newRow("3,17 no tour page") << ev(3, 17, 0, 0, 9, 0, 0) << QByteArray() << QStringList{};
        // p5 is the length of the picture, 5 bytes for abcde. The arguments come out as p1, bytes,
        // p5, p2, p4, p3.
        QTest::newRow("3,23 picture") << ev(3, 23, 7, 2, 3, 4, 5) << QByteArray("abcde")
                                      << QStringList{"showVideoPicture(7,bytes:abcde,5,2,4,3)"};
        QTest::newRow("3,24 plate, no window") << ev(3, 24, 7, 2, 0, 0, 0) << QByteArray("/p/plate.jpg")
                                               << QStringList{"showPlatePicture(7,2,0,/p/plate.jpg,0,)"};
        QTest::newRow("4,0 read") << ev(4, 0, 7, 2, 41, 100, 1) << QByteArray("buf")
                                  << QStringList{"deviceConfigUpdated(7,2,41,ptr,100,1)"};
        // Config 42 brings outputModeConfigChanged as well. The lists are sorted before they are
        // compared, so which signal comes first is left to outputModeBeforeSave().
        QTest::newRow("4,1 save 42") << ev(4, 1, 7, 2, 42, 0, 0) << QByteArray("one")
                                     << QStringList{"outputModeConfigChanged(7,2)", "deviceConfigSaved(7,2,42,1)"};
        QTest::newRow("4,1 save") << ev(4, 1, 7, 2, 41, 0, 0) << QByteArray("one")
                                  << QStringList{"deviceConfigSaved(7,2,41,1)"};
        QTest::newRow("4,2 rate") << ev(4, 2, 7, 2, 0, 0, 1) << QByteArray("buf")
                                  << QStringList{"getQualifiedRate(7,2,1,ptr)"};
        QTest::newRow("4,3 bit rate") << ev(4, 3, 7, 2, 1, 0, 6) << QByteArray("buf")
                                      << QStringList{"deviceConfigGetEncodeBitRateValue(7,2,1,ptr,6)"};
        QTest::newRow("4,4 names") << ev(4, 4, 7, 0, 16, 0, 0) << QByteArray("buf")
                                   << QStringList{"updateChannelNames(7,ptr,16)"};
        QTest::newRow("4,5 decoder") << ev(4, 5, 7, 0, 4, 0, 0) << QByteArray("buf")
                                     << QStringList{"updateDecoderStatus(7,ptr,4)"};
        QTest::newRow("4,6 fish eye") << ev(4, 6, 7, 3, 2, 0, 1) << QByteArray()
                                      << QStringList{"updateFishEyeEnable(7,true,3,2)"};
        QTest::newRow("4,7 oem") << ev(4, 7, 7, -1, 0, 0, 0) << QByteArray()
                                 << QStringList{"updateOemDeviceStatusInfo(7)"};
        // The function number in p3 selects the signal, and a number without one, such as 9, emits
        // nothing. Get and set differ: 7 has a signal for get but none for set.
        QTest::newRow("4,8 get 7") << ev(4, 8, 7, 3, 7, 0, 1) << QByteArray()
                                   << QStringList{
                                          "updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig(7,3,7,1)"};
        QTest::newRow("4,8 get 9") << ev(4, 8, 7, 3, 9, 0, 1) << QByteArray() << QStringList{};
        QTest::newRow("4,8 get 12") << ev(4, 8, 7, 3, 12, 0, 1) << QByteArray()
                                    << QStringList{"updateGetDeviceConfigByFunction_LPRAreaSetConfig(7,3,12,1)"};
        QTest::newRow("4,9 set 7") << ev(4, 9, 7, 3, 7, 0, 1) << QByteArray() << QStringList{};
        QTest::newRow("4,9 set 11") << ev(4, 9, 7, 3, 11, 0, 1) << QByteArray()
                                    << QStringList{"updateSetDeviceConfigByFunction_LPROpenGateConfig(7,3,11,1)"};
        // The arguments come out as p1, p5, p2, p3, data, p4, so 7, 3, 0, 40, 1, -2. In the next
        // row, where p1 and p5 are -1, the same order goes to the batch signal.
        QTest::newRow("4,10 upgrade") << ev(4, 10, 7, 0, 40, -2, 3) << QByteArray("one")
                                      << QStringList{"updateDeviceUpgradeProgress(7,3,0,40,1,-2)"};
        QTest::newRow("4,10 batch") << ev(4, 10, -1, 2, 100, 0, -1) << QByteArray("one")
                                    << QStringList{"updateDeviceBatchUpgradeProgress(-1,-1,2,100,1,0)"};
        QTest::newRow("7,2 playback error") << ev(7, 2, 260, 1, -4, 0, 0) << QByteArray("no such file")
                                            << QStringList{"playbackStartFailed(260,1,-4,no such file)"};
        // The event carries no record, so the facade builds one with the code 2 as SubLogType and
        // 7 as DeviceID.
        QTest::newRow("8,2 motion on") << ev(8, 2, 7, 1, 1700000000, 0, 0) << QByteArray("one")
                                       << QStringList{"alarmInfo(log:2/7)"};
        QTest::newRow("8,0 video loss off") << ev(8, 0, 7, 1, 1700000000, 0, 0) << QByteArray() << QStringList{};
        QTest::newRow("8,7 unknown") << ev(8, 7, 7, 1, 1700000000, 0, 0) << QByteArray() << QStringList{};
        QTest::newRow("5,0 unknown class") << ev(5, 0, 7, 1, 1, 0, 0) << QByteArray() << QStringList{};
    }

    void events()
    {
        QFETCH(RaisedEvent, event);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);

        // What the event's data points at, in library memory.
        char buffer[600] = {};
        Zabrel_LogInfo logEntry{};
        Zabrel_RecordInfo record{};
        if (text == "log") {
            logEntry.SubLogType = 4;
            logEntry.DeviceID = 9;
            std::memcpy(buffer, &logEntry, sizeof(logEntry));
        } else if (text == "rec") {
            std::strcpy(record.FileName, "a.h264");
            std::memcpy(buffer, &record, sizeof(record));
        } else if (text == "pair") {
            // The second string is expected 256 bytes after the start of the first, so this gap
            // has to match what the facade reads.
            std::strcpy(buffer, "dev.h264");
            std::strcpy(buffer + 256, "/d/dev.h264");
        } else if (text == "one" || text == "flag") {
            // A small value in the data word.
        } else if (!text.isEmpty() && text != "null") {
            // The buffer started as zeros, which supplies the terminator; the text has to be
            // shorter than 600 bytes.
            std::memcpy(buffer, text.constData(), size_t(text.size()));
        }
        // event is this call's own copy, so setting data changes nothing for other rows. A pointer
        // into buffer stays valid during the callback because raise() joins before this function
        // goes on.
        if (text == "one" || text == "flag")
            event.data = 1;
        else if (!text.isEmpty() && text != "null")
            event.data = reinterpret_cast<intptr_t>(buffer);

        // A spy on every signal (for the arguments) and a queued receiver in this thread.
        QHash<QByteArray, QSharedPointer<QSignalSpy>> spies;
        GuiReceiver receiver;
        const QMetaMethod hit = receiver.metaObject()->method(receiver.metaObject()->indexOfSlot("hit()"));
        const QMetaObject *meta = logic->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            // Skips the shorter forms of signals with default arguments, which would otherwise be
            // noted a second time for one emission.
            if (m.methodType() != QMetaMethod::Signal || signalNamed(logic, m.name()) != m)
                continue;
            spies.insert(m.name(), QSharedPointer<QSignalSpy>::create(logic, m));
            // The connection type is automatic: an emission on the library thread is queued to the
            // receiver, which lives in this thread. allOnGuiThread checks that it worked out so.
            QObject::connect(logic, m, &receiver, hit);
        }

        // Only a real address is above 1 here; for data 0 or 1 there is nothing to overwrite.
        raise(event, event.data > 1 ? buffer : nullptr, sizeof(buffer));
        // Queued deliveries (and the facade's own slots) run now, on this thread.
        QTRY_VERIFY_WITH_TIMEOUT(receiver.names.size() >= expected.size(), 10000);
        // A row that expects nothing passes the wait above at once, so this gives a wrong extra
        // signal time to arrive and be noticed.
        QTest::qWait(20);

        QStringList got;
        for (const QByteArray &name : std::as_const(receiver.names)) {
            const QSharedPointer<QSignalSpy> spy = spies.value(name);
            if (spy.isNull() || spy->isEmpty())
                continue;
            // Each noted name uses up one recorded emission, so a signal emitted twice gives its
            // two argument lists in order.
            const QList<QVariant> args = spy->takeFirst();
            QStringList parts;
            for (const QVariant &a : args)
                parts << argText(a);
            got << QString::fromLatin1(name) + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        // Signals of one event may reach the receiver in another order than they were emitted
        // (the facade's own slots emit further signals when their queued call runs).
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
        QVERIFY(receiver.allOnGuiThread);
    }

    void outputModeBeforeSave()
    {
        GuiReceiver receiver;
        // Both signals go to one receiver in one thread, and queued calls to it are delivered in
        // the order of emission, so names shows that order.
        connect(logic, &CGlobalLogic::outputModeConfigChanged, &receiver, &GuiReceiver::hit);
        connect(logic, &CGlobalLogic::deviceConfigSaved, &receiver, &GuiReceiver::hit);
        raise(RaisedEvent{4, 1, 7, 2, 42, 0, 0, 1}, nullptr, 0);
        QTRY_COMPARE_WITH_TIMEOUT(receiver.names.size(), 2, 10000);
        QCOMPARE(receiver.names, (QList<QByteArray>{"outputModeConfigChanged", "deviceConfigSaved"}));
    }

    // The start of a motion alarm sounds; its end (status 0) does not.
    void motionAlarmPlaysItsSound()
    {
        // The motion row of events() has already gone through this shared recorder.
        sound.played.clear();
        QSignalSpy alarms(logic, &CGlobalLogic::alarmInfo);
        raise(RaisedEvent{8, 2, 7, 1, 1700000000, 0, 0, 1}, nullptr, 0);
        raise(RaisedEvent{8, 2, 7, 1, 1700000001, 0, 0, 0}, nullptr, 0);
        // Both alarms have to arrive, so one sound for two signals shows that status 0 was
        // processed and stayed silent.
        QTRY_COMPARE_WITH_TIMEOUT(alarms.size(), 2, 10000);
        QCOMPARE(sound.played.size(), 1);
        QVERIFY(sound.played.first().endsWith(QLatin1String("motion.wav")));
    }

    void failedCaptureAndMessagesToast()
    {
        windows.toasts.clear();
        raise(RaisedEvent{3, 2, 7, 2, 5, 0, 0, 0}, nullptr, 0);
        // raise() writes over this text after the callback, so the toast can only be right if the
        // facade took a copy.
        QByteArray message("database cannot be opened");
        RaisedEvent text{7, 1, 0, 0, 0, 0, 0, reinterpret_cast<intptr_t>(message.data())};
        raise(text, message.data(), size_t(message.size()));
        raise(RaisedEvent{7, 0, 0, 0, 0, 0, 0, 0}, nullptr, 0);
        QTRY_COMPARE_WITH_TIMEOUT(windows.toasts.size(), 2, 10000);
        QCOMPARE(windows.toasts,
                 (QStringList{QStringLiteral("Capture Failed!"), QStringLiteral("database cannot be opened")}));
    }

    // Class 7 by code: the text of a store that failed to open is shown, and a code the library
    // does not raise (0) shows nothing, even with a text. Each row ends with a marker toast, so a toast that should not
    // come has had its chance to arrive.
    void messageTextToasts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("1 database open failed") << 1 << QByteArray("unable to open database file")
                                                << QStringList{QStringLiteral("unable to open database file")};
        QTest::newRow("1 without text") << 1 << QByteArray() << QStringList{};
        QTest::newRow("0 with text") << 0 << QByteArray("stray text") << QStringList{};
        // Lines are split by newlines and fields by tabs: moved, count and group, or refused,
        // count and IDs. The moved lines join into one sentence and the refused line makes
        // another.
        QTest::newRow("6 device list mended")
            << 6 << QByteArray("moved\t510\tDefault Group\nmoved\t90\tGroup 7\nrefused\t2\t8,9")
            << QStringList{QStringLiteral(
                   "Devices that were in no group list (their group was removed, or held more than 512 devices) "
                   "were moved: 510 into \"Default Group\", 90 into \"Group 7\". 2 devices of the device list are "
                   "not listed: their rows break the rules of a device (IDs 8,9).")};
        QTest::newRow("9 unknown") << 9 << QByteArray("stray text") << QStringList{};
    }

    void messageTextToasts()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        windows.toasts.clear();
        QByteArray buffer = text;
        // Adding the zero to the contents counts it in size(), so raise() overwrites the
        // terminator too.
        buffer.append('\0');
        // An empty text is raised as data 0, not as a pointer to an empty string.
        raise(RaisedEvent{7, code, 0, 0, 0, 0, 0, text.isEmpty() ? 0 : reinterpret_cast<intptr_t>(buffer.data())},
              buffer.data(), size_t(buffer.size()));
        QByteArray marker("marker");
        raise(RaisedEvent{7, 1, 0, 0, 0, 0, 0, reinterpret_cast<intptr_t>(marker.data())}, nullptr, 0);
        QTRY_VERIFY_WITH_TIMEOUT(windows.toasts.contains(QStringLiteral("marker")), 10000);
        expected << QStringLiteral("marker");
        QCOMPARE(windows.toasts, expected);
    }

    // In another language the built-in group's name in such a toast is the language's own.
    void mendedListNamesTheDefaultGroupInTheLanguage()
    {
        QTranslator russian;
        QVERIFY(russian.load(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations/Russian.qm")));
        QCoreApplication::installTranslator(&russian);
        windows.toasts.clear();
        QByteArray buffer("moved\t3\tDefault Group\nmoved\t1\tYard");
        buffer.append('\0');
        raise(RaisedEvent{7, 6, 0, 0, 0, 0, 0, reinterpret_cast<intptr_t>(buffer.data())}, buffer.data(),
              size_t(buffer.size()));
        QTRY_COMPARE_WITH_TIMEOUT(windows.toasts.size(), 1, 10000);
        // The toast's text is already made, so the translator can go before the checks: a failed
        // QVERIFY2 returns at once, and later tests compare English texts.
        QCoreApplication::removeTranslator(&russian);
        const QString toast = windows.toasts.first();
        QVERIFY2(toast.contains(QStringLiteral("3 в «Группа по умолчанию»")), qPrintable(toast));
        QVERIFY2(!toast.contains(QStringLiteral("Default Group")), qPrintable(toast));
        QVERIFY2(toast.contains(QStringLiteral("Yard")), qPrintable(toast));
    }

    // The damage reports of one loading (stores kept aside, rows without their password, from
    // the library's threads) are said in one toast that names every store, the device list
    // first; a later report is added to the same notice.
    void damageOfOneLoadingIsOneToast()
    {
        windows.toasts.clear();
        // Each pair is the class 7 code and its text: 3 gives the damaged file and the name it was
        // kept under, 4 the file and then, one per line, the rows whose password is lost.
        const QList<QPair<int, QByteArray>> reports = {
            {3, "/u/view.db\n/u/view.db.damaged-1"},
            {3, "/u/tour.db\n/u/tour.db.damaged-1"},
            {3, "/u/devices.db\n/u/devices.db.damaged-1"},
            {4, "/u/devices.db\nGate\nYard"},
        };
        for (const auto &report : reports) {
            QByteArray buffer = report.second;
            buffer.append('\0');
            raise(RaisedEvent{7, report.first, 0, 0, 0, 0, 0, reinterpret_cast<intptr_t>(buffer.data())}, buffer.data(),
                  size_t(buffer.size()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(windows.toasts.size(), 1, 10000);
        QTest::qWait(600); // past the wait for the end of a burst: no second toast comes
        // The files were reported as view, tour, devices, but devices.db is named first; the other
        // two keep their order.
        const QString filesAndRows = QStringLiteral(
            "These files were damaged: devices.db, view.db, tour.db. Each is kept beside with \"damaged\" and the time "
            "in its name, and the program goes on with new, empty ones. In devices.db the stored passwords of Gate, "
            "Yard could not be read: they are left empty until entered again.");
        QCOMPARE(windows.toasts, QStringList{filesAndRows});
        QByteArray empty("/p/users.db");
        // A report after the burst makes a second toast that repeats the whole notice and adds its
        // own sentence at the end.
        raise(RaisedEvent{7, 5, 0, 0, 0, 0, 0, reinterpret_cast<intptr_t>(empty.data())}, nullptr, 0);
        QTRY_COMPARE_WITH_TIMEOUT(windows.toasts.size(), 2, 10000);
        QCOMPARE(windows.toasts.at(1),
                 filesAndRows
                     + QStringLiteral(" The file /p/users.db holds no user, so nobody can log in. Without the file the "
                                      "program starts again with the built-in administrator."));
    }

    void tourWindowModeOnlyWhileTouring()
    {
        QSignalSpy spy(logic, &CGlobalLogic::tourChangeWindowMode);
        QObject page;
        // A plain QObject is enough for the facade to count as touring. The pointer is reset
        // before the local object goes out of scope.
        logic->setTourPage(&page);
        raise(RaisedEvent{3, 17, 0, 0, 9, 0, 0, 0}, nullptr, 0);
        logic->setTourPage(nullptr);
        // Checked without waiting, so the signal has to be emitted inside the callback, before
        // raise() returns.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 9);
    }

    // The callback runs nested in this call on the GUI thread, so a wait in it for that same
    // thread would never end.
    void removedViewRaisedOnCallersThread()
    {
        // The library raises (3, 22) on the caller's thread before the export returns.
        QCOMPARE(logic->removeViewProject(12345), 0);
    }

    // source is 0 for General and 1 for AddDevice. The texts are compared letter for letter, so a
    // change of wording in errorText() has to be made here as well.
    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("text");
        // -9 and 2 have no text of their own and get the same one as 0.
        const struct
        {
            int code;
            const char *text;
        } rows[] = {{1, "Success"},
                    {0, "Unknow Error"},
                    {-1, "Invalid Param"},
                    {-2, "Device Not Exist"},
                    {-3, "Offline"},
                    {-4, "Timeout"},
                    {-5, "Connect Server Error!"},
                    {-6, "Group Not Exist"},
                    {-7, "Invalid Password"},
                    {-8, "User Not Exist"},
                    {-10, "Connect Device Failed"},
                    {-12, "Device Name Is Exist"},
                    {-13, "Device IP Is Exist"},
                    {-14, "Group Is Exist"},
                    {-15, "No power"},
                    {-25, "Function is not supported"},
                    {-27, "User is Locked"},
                    {-28, "In BlackList"},
                    {-9, "Unknow Error"},
                    {2, "Unknow Error"},
                    {-100, "Success,Take effect affter reboot device"}};
        for (const auto &r : rows)
            QTest::addRow("%d", r.code) << r.code << 0 << QString::fromLatin1(r.text);
        // -100 has two meanings, and only the source tells them apart: the change needs a reboot
        // of the device, or the device limit is reached.
        QTest::newRow("-100 add device") << -100 << 1 << QStringLiteral("Device limit of 1,000 reached");
    }

    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(int, source);
        QFETCH(QString, text);
        QCOMPARE(CGlobalLogic::errorText(code, source == 1 ? CGlobalLogic::ResultSource::AddDevice
                                                           : CGlobalLogic::ResultSource::General),
                 text);
    }

    // A table separate from errorText(): -1 is a missing connection here and Invalid Param there.
    // -10007 and -11812 lie just beside known codes and check that neighbours fall back to the
    // text of 0.
    void upgradeTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const struct
        {
            int code;
            const char *text;
        } rows[] = {{1, "Success"},
                    {0, "Unkown error"},
                    {-1, "Device is not connected"},
                    {-2, "Device is not existing"},
                    {-10008, "Open file error"},
                    {-11804, "No enough Memory"},
                    {-11805, "Invalid Format"},
                    {-11806, "Update part fail"},
                    {-11807, "Invalid hardware"},
                    {-11808, "Invalid vendor"},
                    {-11809, "Invalid compalible"},
                    {-11810, "Invalid version"},
                    {-11811, "Invalid wifi drive"},
                    {-10007, "Unkown error"},
                    {-11812, "Unkown error"}};
        for (const auto &r : rows)
            QTest::addRow("%d", r.code) << r.code << QString::fromLatin1(r.text);
    }

    void upgradeTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(CGlobalLogic::upgradeErrorText(code), text);
    }

    // An empty hex marks a text that must be refused. In fe80::1:2 the gap stands for five zero
    // groups, and 1 and 2 are filled up to 0001 and 0002, which gives 32 digits.
    void ipv6_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("::1") << "::1"
                             << "00000000000000000000000000000001";
        QTest::newRow("fe80::1:2") << "fe80::1:2"
                                   << "fe800000000000000000000000010002";
        QTest::newRow("full") << "2001:db8:0:0:0:0:0:ff"
                              << "20010db80000000000000000000000ff";
        // Refused are a single colon in front, two gaps, a group of five digits, and seven groups
        // without a gap.
        QTest::newRow(":1::") << ":1::" << QString();
        QTest::newRow("1::2::3") << "1::2::3" << QString();
        QTest::newRow("12345::1") << "12345::1" << QString();
        QTest::newRow("seven groups") << "1:2:3:4:5:6:7" << QString();
    }

    void ipv6()
    {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        // Eight groups of four digits and the terminating zero make 33.
        char out[33] = {};
        const int ok = CGlobalLogic::ipv6ToHex(out, text.toLatin1().constData());
        QCOMPARE(ok, hex.isEmpty() ? 0 : 1);
        if (ok)
            QCOMPARE(QString::fromLatin1(out), hex);
    }

    void blockingCallsRunOffTheGuiThread()
    {
        QThread *worker = nullptr;
        int answer = 0;
        QThread *answeredOn = nullptr;
        // The first function runs on a worker, and its return value is handed to the second on the
        // GUI thread. Both capture locals by reference, which have to live until the answer
        // arrives.
        logic->callAsync(
            [&] {
                worker = QThread::currentThread();
                return 42;
            },
            [&](int result) {
                answer = result;
                answeredOn = QThread::currentThread();
            });
        // answer and answeredOn are set in the same call on this thread, so once 42 is seen the
        // thread pointers are set too.
        QTRY_COMPARE_WITH_TIMEOUT(answer, 42, 10000);
        QVERIFY(worker != nullptr && worker != qApp->thread());
        QCOMPARE(answeredOn, qApp->thread());

        // The search runs on a worker; its signals arrive queued here.
        QSignalSpy ended(logic, &CGlobalLogic::searchDeviceEnded);
        GuiReceiver receiver;
        connect(logic, &CGlobalLogic::searchDeviceEnded, &receiver, &GuiReceiver::hit);
        // The search goes to loopback, as set in initTestCase(), where nothing answers, so the
        // test waits only for the signal that it has ended.
        logic->startSearchDevice(200, false, 0);
        QTRY_COMPARE_WITH_TIMEOUT(receiver.names.size(), 1, 20000);
        QVERIFY(receiver.allOnGuiThread);
    }

    void prefixLength()
    {
        // The digits f and e are shared, 8 bits; 8 and 9 are 1000 and 1001 in binary and share
        // three more, so 11. Four equal digits give 4 x 4 = 16.
        QCOMPARE(CGlobalLogic::commonPrefixLength("fe80", "fe90"), 11);
        QCOMPARE(CGlobalLogic::commonPrefixLength("abcd", "abcd"), 16);
    }
};

QTEST_MAIN(TestGlobalLogicEvents)
#include "tst_globallogic_events.moc"
