#include <QtTest>

#include <QMutex>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryFile>
#include <QThread>

#include <cstring>
#include <ctime>
#include <vector>

#include "CAppThread.h"
#include "CConfigureHandle.h"
#include "CConfigureMdl.h"
#include "CDataCenter.h"
#include "CDeviceRuntimeState.h"
#include "ConfigRecordCopies.h"
#include "EmulatorProcess.h"
#include "Obrin.h"
#include "ObrinRecords.h"
#include "PtzRequest.h"
#include "zabrel_api_config.h"
#include "zabrel_api_devices.h"
#include "zabrel_api_init.h"
#include "zabrel_api_users.h"
#include "zabrel_client.h"
#include "zabrel_configsizes.h"

namespace {

// Every client event with all its values, and a copy of the records the events point at.
struct Recorder
{
    struct Event
    {
        int32_t cls, code, v1, v2, v3;
        intptr_t data;
        int32_t v4, v5;
        QByteArray record;
    };

    QMutex mutex;
    QList<Event> events;

    static void callback(int32_t cls, int32_t code, int32_t v1, int32_t v2, int32_t v3, intptr_t data, int32_t v4,
                         int32_t v5, void *user)
    {
        auto *self = static_cast<Recorder *>(user);
        Event e{cls, code, v1, v2, v3, data, v4, v5, {}};
        int size = 0;
        if (cls == ClientEvent_Configure
            && (code == ConfigureEvent_EncodeBitRates || code == ConfigureEvent_BitRateTable))
            size = 32 * 4;
        else if (cls == ClientEvent_Device && code == DeviceEvent_LogEntry)
            size = int(sizeof(Zabrel_LogInfo));
        if (size && data)
            e.record = QByteArray(reinterpret_cast<const char *>(data), size);
        QMutexLocker lock(&self->mutex);
        self->events.append(e);
    }

    QList<Event> of(int32_t cls, int32_t code, int32_t device)
    {
        QMutexLocker lock(&mutex);
        QList<Event> out;
        for (const Event &e : events)
            if (e.cls == cls && e.code == code && e.v1 == device)
                out.append(e);
        return out;
    }

    int count(int32_t cls, int32_t code, int32_t device) { return of(cls, code, device).size(); }
};

std::vector<uint8_t> pattern(size_t size, uint8_t seed)
{
    std::vector<uint8_t> v(size);
    for (size_t i = 0; i < size; ++i)
        v[i] = uint8_t(seed + i * 13 + (i >> 8));
    return v;
}

int32_t word(const QByteArray &table, int i)
{
    int32_t v;
    std::memcpy(&v, table.constData() + 4 * i, 4);
    return v;
}

} // namespace

// Device settings, PTZ, the device log and firmware upgrade through the exports, against the
// device emulator.
class tst_config : public QObject
{
    Q_OBJECT

    Recorder rec;
    EmulatorProcess emu;    // the device whose settings change
    EmulatorProcess emuUpg; // the device that is upgraded, on an address of its own
    int32_t dev = 0;        // emulator device 0
    int32_t upg = 0;        // upgraded at the end
    int32_t offline = 0;    // nothing listens there

    // Waits for the next event of (cls, code) of the device after `before` of them.
    Recorder::Event next(int32_t cls, int32_t code, int32_t device, int before)
    {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(rec.count(cls, code, device) > before, 30000); }();
        const auto list = rec.of(cls, code, device);
        return list.size() > before ? list[before] : Recorder::Event{};
    }

    // Saves a record and waits for its result.
    int32_t save(int32_t device, int32_t channel, int32_t command, const void *record, int32_t length)
    {
        const int before = rec.count(ClientEvent_Configure, ConfigureEvent_Saved, device);
        Zabrel_Client_SetDeviceConfig(device, channel, command, record, length);
        const Recorder::Event e = next(ClientEvent_Configure, ConfigureEvent_Saved, device, before);
        return e.v3 == command ? int32_t(e.data) : INT32_MIN;
    }

    // Reads a record and waits for its event; the event's result.
    int32_t get(int32_t device, int32_t channel, int32_t command, void *buffer, int32_t length, int32_t extra = 0)
    {
        const int before = rec.count(ClientEvent_Configure, ConfigureEvent_Read, device);
        Zabrel_Client_GetDeviceConfig(device, channel, command, buffer, length, extra);
        const Recorder::Event e = next(ClientEvent_Configure, ConfigureEvent_Read, device, before);
        if (e.v3 != command || e.data != reinterpret_cast<intptr_t>(buffer) || e.v2 != channel)
            return INT32_MIN;
        return e.v5;
    }

    QString deviceLine(int index) { return emu.command(QStringLiteral("device %1").arg(index)); }

    QList<int> ptzOf(int index) // command, value1, stop, count, stored records
    {
        const QRegularExpression re(QStringLiteral(" ptz0=(-?\\d+),(-?\\d+),(-?\\d+),(\\d+),(\\d+)"));
        const QRegularExpressionMatch m = re.match(deviceLine(index));
        QList<int> out;
        for (int i = 1; i <= 5; ++i)
            out.append(m.captured(i).toInt());
        return out;
    }

    void postPtz(int32_t device, int32_t channel, int32_t command, int32_t speed, int32_t value)
    {
        auto msg = ptzRequest(device, channel, command, speed, value);
        QVERIFY(msg);
        CAppThread::post(*msg);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(emu.start(1, 2), qPrintable(emu.errorString()));
        QVERIFY2(emuUpg.start(1, 1, {QStringLiteral("--address"), QStringLiteral("127.0.0.3")}),
                 qPrintable(emuUpg.errorString()));
        Zabrel_Client_Init(0, &Recorder::callback, &rec, 0);
        QCOMPARE(Zabrel_Client_UserLogin("admin", "", 0, nullptr), 1);
        // The device list is ready once the log-in's loading has ended.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QMutexLocker lock(&rec.mutex);
                return std::any_of(rec.events.begin(), rec.events.end(), [](const Recorder::Event &e) {
                    return e.cls == ClientEvent_Media && e.code == MediaEvent_UserDataLoaded;
                });
            }(),
            30000);
        dev = Zabrel_Client_AddDeviceByIP(emu.address(0).toLatin1().constData(), emu.port(0), "admin", "", 0, "cfgdev",
                                          0, 0, 2);
        upg = Zabrel_Client_AddDeviceByIP(emuUpg.address(0).toLatin1().constData(), emuUpg.port(0), "admin", "", 0,
                                          "upgdev", 0, 0, 2);
        offline = Zabrel_Client_AddDeviceByIP("127.0.0.2", 1, "admin", "", 0, "offline", 0, 0, 2);
        QVERIFY2(dev > 0 && upg > 0 && offline > 0,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(dev).arg(upg).arg(offline)));
        for (int32_t id : {dev, upg})
            QTRY_COMPARE_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(id)), Online, 30000);
    }

    void cleanupTestCase() { Zabrel_Client_UnInit(); }

    // A saved record reads back whole, and reaches the device at its own size.
    void settingsRoundTrip_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("channel");
        QTest::newRow("TCP/IP") << int(DeviceConfig_TcpIp) << -1;
        QTest::newRow("DAS, whole record") << int(DeviceConfig_AutoRegistration) << -1;
        QTest::newRow("record plan of channel 1") << int(DeviceConfig_RecordSetting) << 1;
        QTest::newRow("system") << int(DeviceConfig_General) << -1;
        QTest::newRow("PTZ serial") << int(DeviceConfig_Ptz) << -1;
        QTest::newRow("UART") << int(DeviceConfig_Uart) << -1;
        QTest::newRow("digital channels") << int(DeviceConfig_DigitalChannels) << -1;
    }

    void settingsRoundTrip()
    {
        QFETCH(int, command);
        QFETCH(int, channel);
        const int size = deviceConfigRecordSize(command);
        const std::vector<uint8_t> record = pattern(size_t(size), uint8_t(command));
        std::vector<uint8_t> before(size_t(size), 0);
        if (channel >= 0)
            QCOMPARE(get(dev, 0, command, before.data(), size), 1);
        QCOMPARE(save(dev, channel, command, record.data(), size), 1);
        std::vector<uint8_t> back(size_t(size), 0);
        QCOMPARE(get(dev, channel, command, back.data(), size), 1);
        QVERIFY(back == record);
        if (channel >= 0) {
            std::vector<uint8_t> other(size_t(size), 0xCD);
            QCOMPARE(get(dev, 0, command, other.data(), size), 1);
            QVERIFY(other == before); // channel 0 keeps its own record
        }
    }

    // A save sends the record as it was at the call: the caller may change and free its buffer
    // at once, even while the configuration model is still busy with an earlier request.
    void saveSendsTheRecordAsItWasAtTheCall_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("channel");
        QTest::newRow("digital channels, 1.2 MB") << int(DeviceConfig_DigitalChannels) << -1;
        QTest::newRow("motion detection of channel 1") << int(DeviceConfig_MotionAlarm) << 1;
    }

    void saveSendsTheRecordAsItWasAtTheCall()
    {
        QFETCH(int, command);
        QFETCH(int, channel);
        const int size = deviceConfigRecordSize(command);
        // The model is held inside the pause of a DDNS apply until the buffer is gone.
        QSemaphore held, release;
        CConfigureMdl::setPauseFunction([&](int) {
            held.release();
            release.tryAcquire(1, 30000);
        });
        const std::vector<uint8_t> ddns(size_t(deviceConfigRecordSize(DeviceConfig_DdnsApply)), 0);
        Zabrel_Client_SetDeviceConfig(dev, -1, DeviceConfig_DdnsApply, ddns.data(), int32_t(ddns.size()));
        QVERIFY(held.tryAcquire(1, 30000));

        const std::vector<uint8_t> sent = pattern(size_t(size), uint8_t(command + 7));
        const int before = rec.count(ClientEvent_Configure, ConfigureEvent_Saved, dev);
        auto buffer = std::make_unique<uint8_t[]>(size_t(size));
        std::memcpy(buffer.get(), sent.data(), size_t(size));
        Zabrel_Client_SetDeviceConfig(dev, channel, command, buffer.get(), size);
        std::memset(buffer.get(), 0xEE, size_t(size));
        buffer.reset();
        release.release();
        QTRY_VERIFY_WITH_TIMEOUT(rec.count(ClientEvent_Configure, ConfigureEvent_Saved, dev) >= before + 2, 30000);
        CConfigureMdl::setPauseFunction([](int ms) { QThread::msleep(ulong(ms)); });
        const auto saves = rec.of(ClientEvent_Configure, ConfigureEvent_Saved, dev);
        QCOMPARE(saves.last().v3, command);
        QCOMPARE(int32_t(saves.last().data), 1);

        std::vector<uint8_t> back(size_t(size), 0);
        QCOMPARE(get(dev, channel, command, back.data(), size), 1);
        QVERIFY(back == sent);
        QCOMPARE(ConfigRecordCopies::count(), 0); // every copy freed once its save was done
    }

    // The RTSP page saves only its part of the network record.
    void rtspSavesItsPartOfTheNetworkRecord()
    {
        const std::vector<uint8_t> network = pattern(3016, 1);
        QCOMPARE(save(dev, -1, DeviceConfig_TcpIp, network.data(), 3016), 1);
        const std::vector<uint8_t> rtsp(3016, 0x77);
        QCOMPARE(save(dev, -1, DeviceConfig_Rtsp, rtsp.data(), 3016), 1);
        std::vector<uint8_t> back(3016, 0);
        QCOMPARE(get(dev, -1, DeviceConfig_Rtsp, back.data(), 3016), 1);
        QVERIFY(std::equal(back.begin(), back.begin() + 2604, network.begin()));
        QVERIFY(std::all_of(back.begin() + 2604, back.end(), [](uint8_t b) { return b == 0x77; }));
    }

    // Buffers too small for what a command reads or saves are refused without a write.
    void wrongSizeRefused()
    {
        std::vector<uint8_t> whole(263, 0xCD);
        QCOMPARE(get(dev, -1, DeviceConfig_AutoRegistration, whole.data(), 263), -1);
        QVERIFY(whole == std::vector<uint8_t>(263, 0xCD));

        const int stored = ptzOf(0)[4];
        const std::vector<uint8_t> shortRecord(3015, 1);
        QCOMPARE(save(dev, -1, DeviceConfig_TcpIp, shortRecord.data(), 3015), -1);
        QCOMPARE(ptzOf(0)[4], stored);

        // A read of fewer bytes than the record fills just those.
        const std::vector<uint8_t> network = pattern(3016, 5);
        QCOMPARE(save(dev, -1, DeviceConfig_TcpIp, network.data(), 3016), 1);
        std::vector<uint8_t> part(3016, 0xCD);
        QCOMPARE(get(dev, -1, DeviceConfig_TcpIp, part.data(), 100), 1);
        QVERIFY(std::equal(part.begin(), part.begin() + 100, network.begin()));
        QVERIFY(std::all_of(part.begin() + 100, part.end(), [](uint8_t b) { return b == 0xCD; }));
    }

    // Commands without a read or save: the read reports 0 and leaves the buffer, the save -25.
    void unsupportedDirections_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("14") << 14;
        QTest::newRow("15") << 15;
        QTest::newRow("75") << 75;
        QTest::newRow("version has no save") << int(DeviceConfig_VersionInfo);
        QTest::newRow("add user has no read") << int(DeviceConfig_AddUser);
    }

    void unsupportedDirections()
    {
        QFETCH(int, command);
        std::vector<uint8_t> buffer(8192, 0xCD);
        if (command != DeviceConfig_VersionInfo) {
            QCOMPARE(get(dev, -1, command, buffer.data(), 8192), 0);
            QVERIFY(buffer == std::vector<uint8_t>(8192, 0xCD));
        }
        if (command != DeviceConfig_AddUser)
            QCOMPARE(save(dev, -1, command, buffer.data(), 8192), -25);
    }

    // An alarm-input read with the extra value -1 reads nothing.
    void alarmInputSkippedWithoutItsValue()
    {
        std::vector<uint8_t> buffer(166432, 0xCD);
        QCOMPARE(get(dev, 0, DeviceConfig_AlarmIn, buffer.data(), 166432, -1), 0);
        QVERIFY(buffer == std::vector<uint8_t>(166432, 0xCD));
        QCOMPARE(get(dev, 0, DeviceConfig_AlarmIn, buffer.data(), 166432, 1), 1);
        QCOMPARE(int(buffer[12]), 2); // the device's record: its two local inputs
    }

    // An encode read is followed by the bit-rate tables of both streams; the table queries
    // answer with a table of their own.
    void encodeReadAndBitRateTables()
    {
        std::vector<uint8_t> encode(size_t(deviceConfigRecordSize(DeviceConfig_Encode)), 0xCD);
        const int tablesBefore = rec.count(ClientEvent_Configure, ConfigureEvent_EncodeBitRates, dev);
        QCOMPARE(get(dev, 0, DeviceConfig_Encode, encode.data(), int32_t(encode.size())), 1);
        next(ClientEvent_Configure, ConfigureEvent_EncodeBitRates, dev, tablesBefore + 1);
        const auto tables = rec.of(ClientEvent_Configure, ConfigureEvent_EncodeBitRates, dev).mid(tablesBefore);
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables[0].v5, 0);
        QCOMPARE(tables[1].v5, 1);
        QCOMPARE(word(tables[0].record, 7), 1);
        QVERIFY(word(tables[0].record, 0) > 0);
        {
            // Both tables come after the read's own event.
            QMutexLocker lock(&rec.mutex);
            int readAt = -1, tableAt = -1;
            for (int i = 0; i < rec.events.size(); ++i) {
                const auto &e = rec.events[i];
                if (e.cls == ClientEvent_Configure && e.code == ConfigureEvent_Read && e.v1 == dev && e.v3 == 41)
                    readAt = i;
                if (e.cls == ClientEvent_Configure && e.code == ConfigureEvent_EncodeBitRates && e.v1 == dev
                    && tableAt < readAt)
                    tableAt = i;
            }
            QVERIFY(readAt >= 0 && tableAt > readAt);
        }

        int32_t callerTable[32] = {};
        callerTable[7] = 1;
        int before = rec.count(ClientEvent_Configure, ConfigureEvent_BitRateTable, dev);
        Zabrel_Client_GetDeviceEncodeConfigBitRateValue(dev, 0, encode.data(), 0, 1, callerTable);
        Recorder::Event e = next(ClientEvent_Configure, ConfigureEvent_BitRateTable, dev, before);
        QCOMPARE(e.v5, 0);
        QCOMPARE(e.v3, 1); // the stream
        QCOMPARE(word(e.record, 6), 1);
        QCOMPARE(word(e.record, 7), 1);
        QCOMPARE(word(e.record, 0), word(tables[0].record, 0)); // the main stream's rates

        SDK_VIDEO_FORMAT format{12, 1920, 1080, {}};
        before = rec.count(ClientEvent_Configure, ConfigureEvent_BitRateTable, dev);
        const int readsBefore = rec.count(ClientEvent_Configure, ConfigureEvent_Read, dev);
        Zabrel_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(dev, 0, encode.data(), 0, &format, 0, 0);
        e = next(ClientEvent_Configure, ConfigureEvent_BitRateTable, dev, before);
        QVERIFY(word(e.record, 0) < word(tables[0].record, 0));
        const Recorder::Event read = next(ClientEvent_Configure, ConfigureEvent_Read, dev, readsBefore);
        QCOMPARE(read.v3, 53);
    }

    // Moves, presets and tours reach the device's PTZ state; the mirror follows successes only.
    void ptzReachesTheDevice()
    {
        const QString key = QStringLiteral("%1:0").arg(dev);
        CPtzPresetBook &book = CDataCenter::instance()->ptzPresets();
        const int movesBefore = rec.count(ClientEvent_Media, MediaEvent_PtzStarted, dev);
        int count = ptzOf(0)[3];

        postPtz(dev, 0, 2, 4, 0); // left, start
        QTRY_COMPARE_WITH_TIMEOUT(ptzOf(0)[3], count + 1, 30000);
        QCOMPARE(ptzOf(0).mid(0, 3), QList<int>({2, 4, 0}));
        QCOMPARE(next(ClientEvent_Media, MediaEvent_PtzStarted, dev, movesBefore).v3, 2);

        postPtz(dev, 0, 2, 4, 1); // stop
        QTRY_COMPARE_WITH_TIMEOUT(ptzOf(0)[3], count + 2, 30000);
        QCOMPARE(ptzOf(0)[2], 1);

        postPtz(dev, 0, 17, 0, 5); // preset 5
        QTRY_COMPARE_WITH_TIMEOUT(ptzOf(0)[3], count + 3, 30000);
        QCOMPARE(ptzOf(0).mid(0, 2), QList<int>({17, 5}));
        QTRY_COMPARE_WITH_TIMEOUT(book.presetCount(key), 1, 30000);

        postPtz(dev, 0, 26, 0, 1 | 5 << 8 | 10 << 16); // preset 5 into tour 1
        QTRY_COMPARE_WITH_TIMEOUT(book.tourPoints(key, 1), std::vector<uint8_t>({5}), 30000);

        postPtz(dev, 0, 18, 0, 5); // delete preset 5: gone from the tour as well
        QTRY_COMPARE_WITH_TIMEOUT(book.presetCount(key), 0, 30000);
        QVERIFY(book.tourPoints(key, 1).empty());

        // The device refuses channel 9: the start of the move is still reported, the mirror
        // stays as it was.
        const QString key9 = QStringLiteral("%1:9").arg(dev);
        postPtz(dev, 9, 17, 0, 6);
        postPtz(dev, 9, 3, 4, 0);
        next(ClientEvent_Media, MediaEvent_PtzStarted, dev, movesBefore + 1);
        QCOMPARE(book.presetCount(key9), 0);
    }

    // The export's (window, command, speed, value) reach the device of the window for every
    // command family: moves and lens with their speed and start/stop value, presets, tours.
    void ptzExportReachesTheDeviceOfTheWindow_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("state"); // command, first value, stop flag at the device
        QTest::newRow("move up, start") << 0 << 6 << 0 << QList<int>{0, 6, 0};
        QTest::newRow("move right and down, stop") << 7 << 2 << 1 << QList<int>{7, 2, 1};
        QTest::newRow("zoom in, start") << 8 << 3 << 0 << QList<int>{8, 3, 0};
        QTest::newRow("iris close, stop") << 13 << 5 << 1 << QList<int>{13, 5, 1};
        QTest::newRow("set preset") << 17 << 0 << 4 << QList<int>{17, 4, 0};
        QTest::newRow("go to preset") << 19 << 0 << 4 << QList<int>{19, 4, 0};
        QTest::newRow("add to cruise") << 26 << 0 << (2 | 4 << 8 | 10 << 16) << QList<int>{26, 2, 0};
        QTest::newRow("start cruise") << 28 << 0 << 2 << QList<int>{28, 2, 0};
        QTest::newRow("stop cruise") << 29 << 0 << 2 << QList<int>{29, 2, 0};
        QTest::newRow("delete cruise") << 30 << 0 << 2 << QList<int>{30, 2, 0};
        QTest::newRow("delete preset") << 18 << 0 << 4 << QList<int>{18, 4, 0};
    }

    void ptzExportReachesTheDeviceOfTheWindow()
    {
        QFETCH(int, command);
        QFETCH(int, speed);
        QFETCH(int, value);
        QFETCH(QList<int>, state);
        constexpr int32_t window = 3;
        if (!Zabrel_Client_IsWindowPlaying(window)) {
            static const auto sink = std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{
                ZabrelPixelLayout::Yuv420Planes, 0, 0});
            Zabrel_FrameSink_Register(0x6203, sink);
            Zabrel_Client_CreatePlayWindow(window, 0x6203, 0);
            const int opened = rec.count(ClientEvent_Media, MediaEvent_LiveOpened, dev);
            const int capabilities = rec.count(ClientEvent_Configure, ConfigureEvent_FishEye, dev);
            Zabrel_Client_StartPreview(dev, window, 0, 1, 0);
            next(ClientEvent_Media, MediaEvent_LiveOpened, dev, opened);
            // An open asks for the channel names, which bring the fish-eye capability.
            QCOMPARE(next(ClientEvent_Configure, ConfigureEvent_FishEye, dev, capabilities).v3, 1);
        }
        const int count = ptzOf(0)[3];
        // A command that no family takes, and windows without live video, send nothing.
        QCOMPARE(Zabrel_Client_SendPTZCommand(window, 31, 1, 1), 1);
        QCOMPARE(Zabrel_Client_SendPTZCommand(-1, 0, 1, 0), 1);
        QCOMPARE(Zabrel_Client_SendPTZCommand(window + 1, 0, 1, 0), 1);
        QCOMPARE(Zabrel_Client_SendPTZCommand(window, command, speed, value), 1);
        QTRY_COMPARE_WITH_TIMEOUT(ptzOf(0)[0], command, 30000);
        const QList<int> at = ptzOf(0);
        QCOMPARE(at[3], count + 1);
        const int compared = command <= 13 ? 3 : 2; // the stop flag counts for moves and lens only
        QCOMPARE(at.mid(0, compared), state.mid(0, compared));
    }

    // Plate-camera settings by function, with the arguments in the main program's order.
    void plateSettingsByFunction()
    {
        const int32_t size = obrin::kRecords[obrin::PlateCheck].size;
        const std::vector<uint8_t> saved = pattern(size_t(size), 77);
        int before = rec.count(ClientEvent_Configure, ConfigureEvent_FunctionSaved, dev);
        QCOMPARE(Zabrel_Client_SetDeviceConfigByFunction(dev, 1, 12, const_cast<uint8_t *>(saved.data()), 0, size,
                                                         nullptr),
                 1);
        Recorder::Event e = next(ClientEvent_Configure, ConfigureEvent_FunctionSaved, dev, before);
        QCOMPARE(QList<int>({e.v2, e.v3}), QList<int>({1, 12}));
        QVERIFY2(e.v5 > 0, qPrintable(QString::number(e.v5)));

        std::vector<uint8_t> read(size_t(size), 0);
        before = rec.count(ClientEvent_Configure, ConfigureEvent_FunctionRead, dev);
        QCOMPARE(Zabrel_Client_GetDeviceConfigByFunction(dev, 1, 12, read.data(), 0, size, nullptr), 1);
        e = next(ClientEvent_Configure, ConfigureEvent_FunctionRead, dev, before);
        QVERIFY(e.v5 > 0);
        QVERIFY(read == saved);

        // Function 7 reports its sub-code where the channel would be.
        before = rec.count(ClientEvent_Configure, ConfigureEvent_FunctionRead, dev);
        QCOMPARE(Zabrel_Client_GetDeviceConfigByFunction(dev, 1, 7, nullptr, 9, 0, "lists.txt"), 1);
        e = next(ClientEvent_Configure, ConfigureEvent_FunctionRead, dev, before);
        QCOMPARE(QList<int>({e.v2, e.v3, e.v5}), QList<int>({9, 7, 1}));
    }

    // The read exports that take their own record reach the device's record and hand it back
    // whole: channel names, decoder state, Wi-Fi search, and the device search through a
    // recorder by protocol (the extra value) or its local search (extra -1).
    void readExportsHandBackTheDevicesRecord_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("raw");     // device command of the record in the emulator
        QTest::addColumn<int>("channel"); // of the stored record
        QTest::addColumn<int>("size");
        QTest::newRow("channel names") << 0 << obrin::RecordBase + obrin::ChannelName << -1 << 4096;
        QTest::newRow("decoder state") << 1 << obrin::RecordBase + obrin::DecoderState << -1 << 13696;
        QTest::newRow("wifi search") << 2 << obrin::RecordBase + obrin::WifiSearch << -1 << 4484;
        QTest::newRow("device search by protocol") << 3 << obrin::RecordBase + obrin::NetDevList << 2 << 102404;
        QTest::newRow("local device search") << 4 << obrin::RecordBase + obrin::LocalNetCommon << -1 << 144;
    }

    void readExportsHandBackTheDevicesRecord()
    {
        QFETCH(int, which);
        QFETCH(int, raw);
        QFETCH(int, channel);
        QFETCH(int, size);
        const std::vector<uint8_t> stored = pattern(size_t(size), uint8_t(which + 40));
        const QString answer = emu.command(
            QStringLiteral("record 0 %1 %2 %3")
                .arg(raw)
                .arg(channel)
                .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(stored.data()), size).toHex())));
        QVERIFY2(answer.startsWith(QLatin1String("ok")), qPrintable(answer));
        std::vector<uint8_t> buffer(size_t(size), 0);
        if (which == 0 || which == 1) {
            const int code = which == 0 ? 4 : 5;
            const int before = rec.count(ClientEvent_Configure, code, dev);
            QCOMPARE(which == 0 ? Zabrel_Client_GetChannelName(dev, buffer.data())
                                : Zabrel_Client_GetDecoderStatus(dev, buffer.data()),
                     1);
            const Recorder::Event e = next(ClientEvent_Configure, code, dev, before);
            QCOMPARE(e.data, reinterpret_cast<intptr_t>(buffer.data()));
            QVERIFY(e.v3 > 0);
        } else if (which == 2) {
            const int before = rec.count(ClientEvent_Configure, ConfigureEvent_Read, dev);
            QCOMPARE(Zabrel_Client_SearchWifiDevices(dev, 0, buffer.data()), 1);
            const Recorder::Event e = next(ClientEvent_Configure, ConfigureEvent_Read, dev, before);
            QCOMPARE(e.v3, 22);
            QVERIFY(e.v5 > 0);
        } else {
            QCOMPARE(get(dev, -1, DeviceConfig_RemoteSearch, buffer.data(), size, which == 3 ? channel : -1), 1);
        }
        QVERIFY(buffer == stored);
    }

    // The synchronous digital-channel exports read and save command 63 only.
    void digitalChannelsSynchronously()
    {
        const int32_t size = deviceConfigRecordSize(DeviceConfig_DigitalChannels);
        const std::vector<uint8_t> saved = pattern(size_t(size), 63);
        std::vector<uint8_t> buffer(saved);
        QCOMPARE(Zabrel_Client_SetDeviceConfig_V2(dev, -1, DeviceConfig_DigitalChannels, buffer.data(), size), 0);
        std::vector<uint8_t> read(size_t(size), 0);
        QCOMPARE(Zabrel_Client_GetDeviceConfig_V2(dev, -1, DeviceConfig_DigitalChannels, read.data(), size, 0), 0);
        QVERIFY(read == saved);
        QCOMPARE(Zabrel_Client_GetDeviceConfig_V2(dev, -1, DeviceConfig_TcpIp, read.data(), size, 0), -1);
        QCOMPARE(Zabrel_Client_SetDeviceConfig_V2(dev, -1, DeviceConfig_TcpIp, buffer.data(), size), -1);
        QCOMPARE(Zabrel_Client_GetDeviceConfig_V2(dev, -1, DeviceConfig_DigitalChannels, nullptr, size, 0), -1);
    }

    // The device's status block lands in the SystemInfo block of its record, where every copy
    // of the record sees it; a device whose capability record does not offer it reads nothing.
    void statusBlockFillsTheRecord()
    {
        const auto status = [&] {
            const int before = rec.count(ClientEvent_Configure, ConfigureEvent_StatusRecord, dev);
            Zabrel_Client_GetOemDeviceStatusInfo(dev);
            return next(ClientEvent_Configure, ConfigureEvent_StatusRecord, dev, before).v3;
        };
        QCOMPARE(status(), 0); // capability byte 172 still zero

        QByteArray capability(obrin::kRecords[obrin::SystemFunction].size, '\0');
        capability[172] = 1;
        QByteArray block(232, '\0');
        block[0] = 3; // connection count
        std::memcpy(block.data() + 168, "V4.02.R11", 9);
        for (const auto &[command, record] :
             {std::pair{obrin::RecordBase + obrin::SystemFunction, capability}, std::pair{275, block}}) {
            const QString answer = emu.command(
                QStringLiteral("record 0 %1 -1 %2").arg(command).arg(QString::fromLatin1(record.toHex())));
            QVERIFY2(answer.startsWith(QLatin1String("ok")), qPrintable(answer));
        }
        QCOMPARE(status(), 1);
        Zabrel_DeviceInfo copy{};
        QCOMPARE(Zabrel_Client_GetDeviceInfo(dev, &copy), 1);
        QVERIFY(copy.SystemInfo);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(copy.SystemInfo), 232), block);
        QByteArray read(232, 'x');
        QCOMPARE(Zabrel_Client_GetOemDeviceStatusBlock(dev, read.data(), int32_t(read.size())), 232);
        QCOMPARE(read, block);
    }

    // A tour start for a device that is not logged in logs it in first, then reaches it.
    void tourStartLogsInFirst()
    {
        LogicMessage logout; // the log-in model logs the device out
        logout.setCode(LOT_Request_LoginNotice);
        logout.setKind(LogicKind_OneWay);
        logout.w[LogicMessage::W_DeviceId] = dev;
        QVERIFY(CAppThread::post(logout) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(dev)), Idle, 30000);
        const int count = ptzOf(0)[3];
        postPtz(dev, 0, 28, 0, 3);
        QTRY_COMPARE_WITH_TIMEOUT(ptzOf(0)[3], count + 1, 30000);
        QCOMPARE(ptzOf(0).mid(0, 2), QList<int>({28, 3}));
        QCOMPARE(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(dev)), Online);
    }

    // The device log arrives page by page; pages already fetched come again from memory.
    void deviceLogPages()
    {
        const int64_t now = int64_t(std::time(nullptr));
        int entries = rec.count(ClientEvent_Device, DeviceEvent_LogEntry, dev);
        int ends = rec.count(ClientEvent_Device, DeviceEvent_LogPageEnd, dev);
        QCOMPARE(Zabrel_Client_QueryDeviceLogInfo(QStringLiteral("cfgdev"), 0, 0, 0, now - 86400, now + 3600), 0);
        Recorder::Event end = next(ClientEvent_Device, DeviceEvent_LogPageEnd, dev, ends);
        QCOMPARE(QList<int>({end.v2, end.v3}), QList<int>({0, 1}));
        QCOMPARE(rec.count(ClientEvent_Device, DeviceEvent_LogEntry, dev) - entries, 128);
        const Recorder::Event first = rec.of(ClientEvent_Device, DeviceEvent_LogEntry, dev)[entries];
        QCOMPARE(first.v3, 128);
        Zabrel_LogInfo record;
        std::memcpy(&record, first.record.constData(), sizeof record);
        QCOMPARE(record.DeviceID, uint32_t(dev));
        QVERIFY(record.SubLogType >= 1 && record.SubLogType <= 8);
        QVERIFY(record.Year >= 2000 && record.Month >= 1 && record.Month <= 12);

        entries = rec.count(ClientEvent_Device, DeviceEvent_LogEntry, dev);
        ends = rec.count(ClientEvent_Device, DeviceEvent_LogPageEnd, dev);
        Zabrel_Client_QueryDeviceLogInfo(QStringLiteral("cfgdev"), 0, 2, 0, 0, 0);
        end = next(ClientEvent_Device, DeviceEvent_LogPageEnd, dev, ends);
        QCOMPARE(QList<int>({end.v2, end.v3}), QList<int>({1, 0}));
        const int secondPage = rec.count(ClientEvent_Device, DeviceEvent_LogEntry, dev) - entries;
        QVERIFY(secondPage > 0 && secondPage < 128);

        const QString before = deviceLine(0);
        entries = rec.count(ClientEvent_Device, DeviceEvent_LogEntry, dev);
        ends = rec.count(ClientEvent_Device, DeviceEvent_LogPageEnd, dev);
        Zabrel_Client_QueryDeviceLogInfo(QStringLiteral("cfgdev"), 0, 1, 0, 0, 0);
        end = next(ClientEvent_Device, DeviceEvent_LogPageEnd, dev, ends);
        QCOMPARE(QList<int>({end.v2, end.v3}), QList<int>({0, 1}));
        QCOMPARE(rec.count(ClientEvent_Device, DeviceEvent_LogEntry, dev) - entries, 128);
        std::memcpy(&record, rec.of(ClientEvent_Device, DeviceEvent_LogEntry, dev)[entries].record.constData(),
                    sizeof record);
        Zabrel_LogInfo original;
        std::memcpy(&original, first.record.constData(), sizeof original);
        QCOMPARE(QByteArray(record.Info), QByteArray(original.Info));
        QCOMPARE(record.Minute, original.Minute);

        entries = rec.count(ClientEvent_Device, DeviceEvent_LogEntry, dev);
        ends = rec.count(ClientEvent_Device, DeviceEvent_LogPageEnd, dev);
        Zabrel_Client_QueryDeviceLogInfo(QStringLiteral("cfgdev"), 0, 1, 0, 0, 0); // already on the first
        Zabrel_Client_QueryDeviceLogInfo(QStringLiteral("nobody"), 0, 0, 0, 0, 0); // no such device
        // A read behind them shows that both were handled without a word.
        std::vector<uint8_t> probe(185, 0);
        QCOMPARE(get(dev, -1, DeviceConfig_SystemFunction, probe.data(), 185), 1);
        QCOMPARE(rec.count(ClientEvent_Device, DeviceEvent_LogEntry, dev), entries);
        QCOMPARE(rec.count(ClientEvent_Device, DeviceEvent_LogPageEnd, dev), ends);
    }

    // A device without a link answers every request with a failure.
    void offlineDeviceErrors()
    {
        std::vector<uint8_t> buffer(3016, 0xCD);
        QVERIFY(get(offline, -1, DeviceConfig_TcpIp, buffer.data(), 3016) <= 0);
        QVERIFY(save(offline, -1, DeviceConfig_TcpIp, buffer.data(), 3016) <= 0);
        // A failed encode read has no rate tables; the next read's event comes after any would.
        std::vector<uint8_t> encode(size_t(deviceConfigRecordSize(DeviceConfig_Encode)), 0xCD);
        const int tables = rec.count(ClientEvent_Configure, ConfigureEvent_EncodeBitRates, offline);
        QVERIFY(get(offline, 0, DeviceConfig_Encode, encode.data(), int32_t(encode.size())) <= 0);
        QVERIFY(get(offline, -1, DeviceConfig_TcpIp, buffer.data(), 3016) <= 0);
        QCOMPARE(rec.count(ClientEvent_Configure, ConfigureEvent_EncodeBitRates, offline), tables);
        const int before = rec.count(ClientEvent_Configure, ConfigureEvent_Upgrade, offline);
        Zabrel_Client_StartDeviceUpgrade(offline, "/nonexistent", 0, 0);
        const Recorder::Event e = next(ClientEvent_Configure, ConfigureEvent_Upgrade, offline, before);
        QCOMPARE(QList<int>({int(e.data), e.v4}), QList<int>({0, -1})); // stage 0, error -1
    }

    // A logged-out device's session goes, and a later request makes a new one.
    void loggedOutDeviceLosesItsSession()
    {
        std::vector<uint8_t> buffer(185, 0);
        QCOMPARE(get(dev, -1, DeviceConfig_SystemFunction, buffer.data(), 185), 1);
        const int sessions = Obrin_DeviceCount();
        CConfigureHandle::instance()->DeviceLoggedOut(dev);
        QTRY_COMPARE_WITH_TIMEOUT(Obrin_DeviceCount(), sessions - 1, 30000);
        QCOMPARE(get(dev, -1, DeviceConfig_SystemFunction, buffer.data(), 185), 1);
        QCOMPARE(Obrin_DeviceCount(), sessions);
    }

    // A batch moves on after each device's end and closes with device -1.
    void batchUpgradeOfUnreachableDevices()
    {
        const int32_t ids[] = {offline, 99999};
        const int ends = rec.count(ClientEvent_Configure, ConfigureEvent_Upgrade, -1);
        const int offlineBefore = rec.count(ClientEvent_Configure, ConfigureEvent_Upgrade, offline);
        QCOMPARE(Zabrel_Client_StartDeviceBatchUpgrade("/nonexistent", 0, ids, 2), 1);
        next(ClientEvent_Configure, ConfigureEvent_Upgrade, -1, ends);
        const Recorder::Event a = next(ClientEvent_Configure, ConfigureEvent_Upgrade, offline, offlineBefore);
        QCOMPARE(QList<int>({a.v2, int(a.data), a.v4}), QList<int>({2, 0, -1}));
        const Recorder::Event b = rec.of(ClientEvent_Configure, ConfigureEvent_Upgrade, 99999).value(0);
        QCOMPARE(QList<int>({b.v2, int(b.data), b.v4}), QList<int>({2, 0, 0}));
    }

    // The file goes to the device with progress, then the device installs it.
    void firmwareUpgradeWithProgress()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(QByteArray(300 * 1024, 'f'));
        file.flush();
        const int before = rec.count(ClientEvent_Configure, ConfigureEvent_Upgrade, upg);
        QCOMPARE(Zabrel_Client_StartDeviceUpgrade(upg, file.fileName().toUtf8().constData(), 0, 0), 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const auto &e : rec.of(ClientEvent_Configure, ConfigureEvent_Upgrade, upg).mid(before))
                    if (e.data == 1 || e.data == 0)
                        return true;
                return false;
            }(),
            60000);
        const auto reports = rec.of(ClientEvent_Configure, ConfigureEvent_Upgrade, upg).mid(before);
        QCOMPARE(reports.last().data, intptr_t(1)); // done
        QCOMPARE(reports.last().v3, 100);
        int sending = 0, lastPercent = -1;
        bool started = false;
        for (const auto &e : reports) {
            started |= e.data == 2;
            if (e.data == 4) {
                ++sending;
                QVERIFY(e.v3 >= lastPercent && e.v3 <= 100);
                lastPercent = e.v3;
            }
        }
        QVERIFY(started);
        QVERIFY(sending > 0);
        QCOMPARE(lastPercent, 100);
    }
};

QTEST_MAIN(tst_config)
#include "tst_config.moc"
