/*
 * Runs the shared CModelManager through the life of its devices and compares the item models after
 * each step. Events come from emulated devices that log in and out, or are fed in by calling the
 * manager's slots directly with hand-made records. Results that wait for a log-in or an answer are
 * polled with the QTRY macros, while direct calls are compared at once. The slots share one
 * library, one device list and one set of models, so they remove the devices they add and clear
 * the search list. Model testers attached in initTestCase watch the models until cleanupTestCase.
 */
#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>
#include <vector>

#include "DeviceTestKit.h"

// The shared item models as the facade's signals change them, against the real library and
// the device emulator: devices coming online and going offline, renamed and removed, channel
// names and states, search results, check states, alarms, the answer buffers and the refresher.
class tst_devicemodels : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    // Owns one tester per model. Each stays connected to its model's signals, so a change that
    // breaks the item model rules is reported in whichever slot causes it.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;

    static QStandardItemModel *model(int id) { return DeviceTestKit::model(id); }
    static CModelManager *mm() { return DeviceTestKit::models(); }

    // Number of channel rows under a device. -1 means the device has no item in that model, which
    // keeps it apart from 0, a device listed without channels, and lets a polling check run before
    // the item exists.
    static int childCount(int modelId, long id)
    {
        QStandardItem *d = mm()->findDeviceItem(modelId, id);
        return d ? d->rowCount() : -1;
    }

    // Builds a search answer as a device on the LAN would give it, to be passed straight to
    // onDeviceSearched. Mask and gateway are fixed, and the protocol number goes into AnswerKind,
    // from which the vendor column is derived.
    static Zabrel_LanDeviceInfo lanRecord(const char *ip, const char *serial, const char *mac, int protocol)
    {
        Zabrel_LanDeviceInfo r;
        // Comes before the fields are filled, so those not set here, the port among them, hold
        // what init gives them.
        Zabrel_LanDeviceInfo::init(&r);
        DeviceInputRules::copyToField(r.IP, QString::fromLatin1(ip));
        DeviceInputRules::copyToField(r.Mask, QStringLiteral("255.255.255.0"));
        DeviceInputRules::copyToField(r.Gateway, QStringLiteral("127.0.91.1"));
        DeviceInputRules::copyToField(r.SerialNo, QString::fromLatin1(serial));
        DeviceInputRules::copyToField(r.MAC, QString::fromLatin1(mac));
        r.AnswerKind = uint32_t(protocol);
        return r;
    }

private slots:
    void initTestCase()
    {
        // The slots use emulated devices 0 to 2 and expect 4 channels on each one that logs in.
        // The accepted user is admin with an empty password, so any other password is refused.
        QVERIFY2(kit.start(3, 4, {QStringLiteral("--user"), QStringLiteral("admin:")}),
                 qPrintable(kit.emu.errorString()));
        // In QtTest mode a broken model rule is recorded as a failure of the running slot and the
        // process goes on.
        for (int id = 0; id < ItemModelCount; ++id)
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model(id), QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    void cleanupTestCase()
    {
        // Dropped before the kit stops, so no tester is still attached to a model while the kit
        // shuts down.
        testers.clear();
        DeviceTestKit::stop();
    }

    // Pins what the look-ups return outside their range: null for a model number that does not
    // exist and for a group or device asked of ViewProjects, and a generated name for a channel of
    // an unknown device.
    void lookUpsOutsideTheModels()
    {
        QVERIFY(mm()->model(12) == nullptr);
        QVERIFY(mm()->model(-1) == nullptr);
        QVERIFY(mm()->findGroupItem(ViewProjects, 0) == nullptr);
        QVERIFY(mm()->findDeviceItem(ViewProjects, 1) == nullptr);
        // Channels are counted from 0 but named from 1, so index 3 of the unknown device 9999
        // reads Channel4.
        QCOMPARE(mm()->channelText(9999, 3), QStringLiteral("Channel4"));
        QCOMPARE(model(LanSearch)->columnCount(), 6); // the library speaks more than our protocol
        // Group 0 is there before a device is added. The check also guards the next line, which
        // dereferences the item.
        QVERIFY(mm()->findGroupItem(DeviceTree, 0));
        QCOMPARE(mm()->findGroupItem(DeviceTree, 0)->text(), QStringLiteral("Default Group"));
    }

    // Online, offline, rename and remove, as the facade reports them.
    void deviceFollowsItsEvents()
    {
        // Emulated device 0 is the one the kill and restart commands below name; the returned id
        // is the library's own and is used for the look-ups.
        const int id = kit.addEmulated(0, QStringLiteral("front door"));
        QVERIFY(id > 0);
        // Added: channels in the playback tree only, not yet in the decoder trees.
        QCOMPARE(childCount(PlaybackTree, id), 0); // the record has no channel count before the log-in
        QVERIFY(mm()->findDeviceItem(AddedDevices, id));
        QCOMPARE(DeviceTestKit::cell(AddedDevices, id, 1), QStringLiteral("front door"));
        QCOMPARE(DeviceTestKit::cell(AddedDevices, id, 6), QStringLiteral("Not Connected"));
        // The decoder tree takes the device only once it is online; after the log-in the same tree
        // is expected to hold its 4 channels.
        QVERIFY(!mm()->findDeviceItem(DecoderTree2, id));

        // Online: the device tree gets its channels, the tables say so.
        QTRY_COMPARE_WITH_TIMEOUT(childCount(DeviceTree, id), 4, 30000);
        // In this tree the role serves as the online mark: 1 after the log-in and 0 after the
        // loss, whatever the device's id is.
        QCOMPARE(mm()->findDeviceItem(DeviceTree, id)->data(DeviceIdRole).toInt(), 1);
        QCOMPARE(childCount(PlaybackTree, id), 4);
        QCOMPARE(childCount(DecoderTree2, id), 4);
        QTRY_COMPARE_WITH_TIMEOUT(DeviceTestKit::cell(AddedDevices, id, 6), QStringLiteral("Connected"), 10000);
        QCOMPARE(DeviceTestKit::cell(UpgradeList, id, 2), QStringLiteral("Connected"));
        QCOMPARE(mm()->channelText(id, 2), QStringLiteral("Channel3"));
        QCOMPARE(mm()->digitalChannelState(id, 1), 1);
        // A second online event keeps the device tree's channels as they are.
        mm()->onDeviceConnected(id);
        QCOMPARE(childCount(DeviceTree, id), 4);
        // The answers of the requests made at connection free their buffers.
        QTRY_COMPARE_WITH_TIMEOUT(mm()->answerBuffersInFlight(), 0, 20000);

        // Offline: killed in the emulator.
        QVERIFY(kit.control(0, QStringLiteral("kill 0")));
        QTRY_COMPARE_WITH_TIMEOUT(mm()->findDeviceItem(DeviceTree, id)->data(DeviceIdRole).toInt(), 0, 30000);
        // Compared without a further wait: once the mark reads 0, the channel rows must be gone as
        // well.
        QCOMPARE(childCount(DeviceTree, id), 0);
        QCOMPARE(childCount(PlaybackTree, id), 4); // kept while offline
        // Offline, then the reason of the failed log-ins that follow.
        QTRY_VERIFY_WITH_TIMEOUT(mm()->findDeviceItem(AddedDevices, id)->data(StatusRole).toInt() <= 0, 10000);
        QVERIFY(DeviceTestKit::cell(AddedDevices, id, 6) != QStringLiteral("Connected"));

        // Rename: the library raises its update before editDevice returns.
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        // The edit sends a whole record, so it is first filled with the stored one. With only Name
        // changed, the other settings go back as they were.
        QCOMPARE(kit.logic()->getDeviceInfo(id, &d), 1);
        DeviceInputRules::copyToField(d.Name, QStringLiteral("back door"));
        QVERIFY(kit.logic()->editDevice(id, &d) >= 0);
        QTRY_COMPARE(mm()->findDeviceItem(DeviceTree, id)->text(), QStringLiteral("back door"));
        QCOMPARE(DeviceTestKit::cell(AddedDevices, id, 1), QStringLiteral("back door"));
        QCOMPARE(DeviceTestKit::cell(UpgradeList, id, 1), QStringLiteral("back door"));

        // Remove.
        QSignalSpy removed(mm(), &CModelManager::removeDevice);
        QVERIFY(kit.logic()->removeDevice(id) >= 0);
        QCOMPARE(removed.count(), 1);
        // A removal has to reach the trees and the tables alike. On failure the message gives the
        // number of the model that kept the device.
        for (int m : {int(DeviceTree), int(PlaybackTree), int(SpareTree), int(AddedDevices), int(UpgradeList)})
            QVERIFY2(!mm()->findDeviceItem(m, id), qPrintable(QString::number(m)));
        // Brings the killed device back, because reloadInSlices logs in to emulated device 0
        // again.
        QVERIFY(kit.control(0, QStringLiteral("restart 0")));
    }

    // A refused password puts the reason in place of the connection state, in the device table and
    // in the upgrade table. The log-in is tried in the background, hence the wait on the first of
    // the two.
    void failedLogInShowsItsReason()
    {
        const int id = kit.addEmulated(1, QStringLiteral("wrong password"), QStringLiteral("nope"));
        QVERIFY(id > 0);
        QTRY_COMPARE_WITH_TIMEOUT(DeviceTestKit::cell(AddedDevices, id, 6), QStringLiteral("Invalid Password"), 30000);
        QCOMPARE(DeviceTestKit::cell(UpgradeList, id, 2), QStringLiteral("Invalid Password"));
        QVERIFY(kit.logic()->removeDevice(id) >= 0);
    }

    // A new group appears in the trees, with a check box in the playback tree, and a device hangs
    // under the group it was added to. Changing GroupID in an edit moves the item to the other
    // parent and updates the group column of the table. The group itself stays after the slot.
    void groupsAndMoves()
    {
        QSignalSpy added(kit.logic(), &CGlobalLogic::groupAdded);
        const int group = kit.logic()->addGroup(QStringLiteral("yard"));
        QVERIFY(group > 0);
        QVERIFY(mm()->findGroupItem(DeviceTree, group));
        QVERIFY(mm()->findGroupItem(PlaybackTree, group)->isCheckable());
        const int id = kit.logic()->addDevice(group, 0, QStringLiteral("127.0.0.9"), 1, QString(),
                                              QStringLiteral("admin"), QString(), QStringLiteral("gate"), 0, 0, 2);
        QVERIFY(id > 0);
        QCOMPARE(mm()->findDeviceItem(DeviceTree, id)->parent(), mm()->findGroupItem(DeviceTree, group));
        QCOMPARE(DeviceTestKit::cell(AddedDevices, id, 5), QStringLiteral("yard"));
        // Moved to the default group by an edit.
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        QCOMPARE(kit.logic()->getDeviceInfo(id, &d), 1);
        // 0 is the id of the default group, the one lookUpsOutsideTheModels finds by that number.
        d.GroupID = 0;
        QVERIFY(kit.logic()->editDevice(id, &d) >= 0);
        // The item is looked up anew on each poll, so the check holds whether the move keeps the
        // item or makes a new one.
        QTRY_COMPARE(mm()->findDeviceItem(DeviceTree, id)->parent(), mm()->findGroupItem(DeviceTree, 0));
        QCOMPARE(DeviceTestKit::cell(AddedDevices, id, 5), QStringLiteral("Default Group"));
        QVERIFY(kit.logic()->removeDevice(id) >= 0);
    }

    // Channel names and digital-channel states arrive in buffers the manager owns; a refused
    // name or a buffer it never handed out changes nothing and frees nothing twice.
    void answerBuffers()
    {
        const int id = kit.addEmulated(2, QStringLiteral("recorder"));
        QVERIFY(id > 0);
        QTRY_COMPARE_WITH_TIMEOUT(childCount(PlaybackTree, id), 4, 30000);
        // The log-in sends requests of its own. They have to be finished first, or their buffers
        // would be counted with the one requested below.
        QTRY_COMPARE_WITH_TIMEOUT(mm()->answerBuffersInFlight(), 0, 20000);
        // An answer naming a buffer that is not in flight is not read, whatever its count: one
        // never handed out, or one answered and freed already (an answer that comes twice).
        char foreign[4096] = {'G', 'a', 't', 'e'};
        for (int count : {0, 2}) {
            mm()->onUpdateChannelName(id, foreign, count);
            mm()->onUpdateDecoderStatus(id, foreign, count);
            QCOMPARE(mm()->findDeviceItem(PlaybackTree, id)->child(0)->text(), QStringLiteral("Channel1"));
        }
        // One request in flight per device and kind.
        mm()->requestChannelNames(id);
        mm()->requestChannelNames(id);
        // At most one instead of exactly one, so a first request that has already finished passes
        // too. Two would mean the second call got a buffer of its own.
        QVERIFY(mm()->answerBuffersInFlight() <= 1);
        QTRY_COMPARE_WITH_TIMEOUT(mm()->answerBuffersInFlight(), 0, 20000);
        QVERIFY(kit.logic()->removeDevice(id) >= 0);
    }

    // Check states in the playback tree travel down from group to device to channels. Upwards, a
    // device follows its channels only when all of them agree, and a group does not follow its
    // device. The steps below go through the mixed, full and empty cases in that order.
    void playbackTreeChecks()
    {
        const int id = kit.logic()->addDevice(0, 0, QStringLiteral("127.0.0.10"), 1, QString(), QStringLiteral("admin"),
                                              QString(), QStringLiteral("checks"), 1, 4, 1); // ONVIF keeps the count
        QVERIFY(id > 0);
        QStandardItem *device = mm()->findDeviceItem(PlaybackTree, id);
        // The 4 rows exist right after the add, with no log-in to wait for.
        QCOMPARE(device->rowCount(), 4);
        auto ch = [&](int i) { return device->child(i); };
        ch(0)->setCheckState(Qt::Checked);
        ch(1)->setCheckState(Qt::Checked);
        // Two of four checked is mixed, so the device keeps its unchecked state.
        QCOMPARE(device->checkState(), Qt::Unchecked);
        ch(2)->setCheckState(Qt::Checked);
        ch(3)->setCheckState(Qt::Checked);
        QCOMPARE(device->checkState(), Qt::Checked);
        ch(1)->setCheckState(Qt::Unchecked);
        QCOMPARE(device->checkState(), Qt::Checked); // mixed leaves the device as it was
        // Channel 1 is already off, so clearing 0, 2 and 3 makes all four agree and the device
        // follows.
        for (int i : {0, 2, 3})
            ch(i)->setCheckState(Qt::Unchecked);
        QCOMPARE(device->checkState(), Qt::Unchecked);
        QStandardItem *group = mm()->findGroupItem(PlaybackTree, 0);
        group->setCheckState(Qt::Checked);
        QCOMPARE(device->checkState(), Qt::Checked);
        QCOMPARE(ch(3)->checkState(), Qt::Checked);
        device->setCheckState(Qt::Unchecked);
        QCOMPARE(ch(0)->checkState(), Qt::Unchecked);
        // Unchecking the only device touched here leaves its group checked: nothing is passed up
        // to this level.
        QCOMPARE(group->checkState(), Qt::Checked);
        // The default group outlives this slot, so its check is taken back.
        group->setCheckState(Qt::Unchecked);
        QVERIFY(kit.logic()->removeDevice(id) >= 0);
    }

    // One search answer per row. The key is the serial and the MAC joined by an underscore, as zvA
    // gives zvA_02:00:00:00:00:01. For rows that are not listed, vendor and key stay blank because
    // searchResults does not compare them.
    void searchResults_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("key");
        QTest::newRow("new maker's device") << QByteArray("127.0.91.20") << QByteArray("zvA") << 0 << true << "Dunmere"
                                            << "zvA_02:00:00:00:00:01";
        // The address equals that of the device added by hand. That alone hides the answer,
        // although the serial zvB is new.
        QTest::newRow("address of an added device")
            << QByteArray("127.0.91.99") << QByteArray("zvB") << 0 << false << ""
            << "";
        // The reverse case: the address is new and only the serial matches.
        QTest::newRow("serial of an added device")
            << QByteArray("127.0.91.21") << QByteArray("SER-ADDED") << 0 << false << ""
            << "";
        // The device added by hand has no serial either. If two empty serials counted as equal,
        // this answer would be hidden. Its key is a bare underscore although the record carries a
        // MAC.
        QTest::newRow("no serial is no duplicate") << QByteArray("127.0.91.22") << QByteArray() << 1 << true << "Onvif"
                                                   << "_";
        QTest::newRow("Dahua has no key") << QByteArray("127.0.91.23") << QByteArray("dh1") << 3 << true << "DH"
                                          << "";
        QTest::newRow("protocol 9") << QByteArray("127.0.91.24") << QByteArray("t9") << 9 << true << "Talmora"
                                    << "t9_02:00:00:00:00:01";
    }

    // Runs once per data row. Each run adds the two devices to compare against, empties the search
    // list, feeds in one answer and removes the devices again, so the rows do not influence each
    // other.
    void searchResults()
    {
        QFETCH(QByteArray, ip);
        QFETCH(QByteArray, serial);
        QFETCH(int, protocol);
        QFETCH(bool, listed);
        QFETCH(QString, vendor);
        QFETCH(QString, key);
        // An added device without serial (added by hand) at 127.0.91.99, one with a serial elsewhere.
        const int byHand = kit.logic()->addDevice(0, 0, QStringLiteral("127.0.91.99"), 1, QString(),
                                                  QStringLiteral("admin"), QString(), QStringLiteral("by hand"), 0, 0,
                                                  2);
        QVERIFY(byHand > 0);
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        const int withSerial = kit.logic()->addDevice(0, 0, QStringLiteral("127.0.91.98"), 1, QString(),
                                                      QStringLiteral("admin"), QString(), QStringLiteral("serial"), 0,
                                                      0, 2);
        QVERIFY(withSerial > 0);
        QStandardItem *row = mm()->findDeviceItem(AddedDevices, withSerial);
        // The device was added without a serial, so it is written into the table row. The
        // duplicate check takes the serials of added devices from this role.
        row->setData(QStringLiteral("SER-ADDED"), SerialRole);

        // Empties the search list, so the row count below is 1 or 0 for this answer alone.
        mm()->onStartSearchDevice();
        mm()->onDeviceSearched(lanRecord(ip.constData(), serial.constData(), "02:00:00:00:00:01", protocol), 0);
        QCOMPARE(model(LanSearch)->rowCount(), listed ? 1 : 0);
        if (listed) {
            QStandardItem *first = model(LanSearch)->item(0, 0);
            // In the search list this role holds the key built from serial and MAC, not a display
            // name.
            QCOMPARE(first->data(NameRole).toString(), key);
            QCOMPARE(model(LanSearch)->item(0, 4)->text(), vendor);
            QCOMPARE(model(LanSearch)->item(0, 5)->text(), QStringLiteral("Default Group"));
            // lanRecord sets no port, yet the address column shows 34567 behind the IP.
            QCOMPARE(model(LanSearch)->item(0, 3)->text(), QStringLiteral("%1:34567").arg(QString::fromLatin1(ip)));
            QCOMPARE(first->data(UserNameRole).toString(), QStringLiteral("admin"));
        }
        QVERIFY(kit.logic()->removeDevice(byHand) >= 0);
        QVERIFY(kit.logic()->removeDevice(withSerial) >= 0);
        mm()->onStartSearchDevice();
    }

    // With the second argument of onDeviceSearched set to 1, the answer is judged and stored by
    // its IPv6 address, and the IPv4 text in the same record is left out of the comparison.
    void ipv6ResultsCompareIpv6Addresses()
    {
        Zabrel_LanDeviceInfo r = lanRecord("127.0.91.99", "v6dev", "02:00:00:00:00:02", 0);
        const char v6[] = "fe80::2";
        // Writes the address at byte 288 of the record, where the IPv6 text is read from. The
        // offset depends on the record's layout and has to move with it. sizeof v6 is 8, the 7
        // characters and the closing zero.
        std::memcpy(reinterpret_cast<char *>(&r) + 288, v6, sizeof v6);
        // An added IPv4 device with the same IPv4 text does not hide an IPv6 result.
        const int v4 = kit.logic()->addDevice(0, 0, QStringLiteral("127.0.91.99"), 1, QString(),
                                              QStringLiteral("admin"), QString(), QStringLiteral("v4"), 0, 0, 2);
        QVERIFY(v4 > 0);
        mm()->onStartSearchDevice();
        mm()->onDeviceSearched(r, 1);
        QCOMPARE(model(LanSearch)->rowCount(), 1);
        QCOMPARE(model(LanSearch)->item(0, 0)->data(AddressRole).toString(), QStringLiteral("fe80::2"));
        QVERIFY(kit.logic()->removeDevice(v4) >= 0);
        mm()->onStartSearchDevice();
    }

    // With room for 3 rows, the slot follows alarms 1 to 5. Marking 2 as handled leaves 1 and 3
    // open; alarm 4 pushes out 2, giving 1, 3, 4; alarm 5 finds nothing handled and pushes out 1,
    // giving 3, 4, 5.
    void alarmListKeepsUnhandledRows()
    {
        CMainIni::setMaxAlarmInfoNum(3);
        // The signal carries the number of rows first and the number of unhandled ones second; the
        // checks read the latest emission.
        QSignalSpy counts(mm(), &CModelManager::updateUnprocessedAlarmNum);
        Zabrel_LogInfo a{};
        a.LogType = 1;
        a.Year = 2026;
        a.Month = 12;
        a.Day = 28;
        a.ChannelID = 0;
        a.SubLogType = 1;
        a.Status = 1;
        mm()->onAlarmInfo(a);
        QCOMPARE(model(AlarmList)->item(0, 2)->text(), QStringLiteral("Exteranl Happen"));
        a.SubLogType = 2;
        a.Status = 1;
        mm()->onAlarmInfo(a);
        // Only SubLogType differs from the first alarm, and it selects the text. The comparison is
        // exact, the trailing space included.
        QCOMPARE(model(AlarmList)->item(1, 2)->text(), QStringLiteral("Motion Detect Happen "));
        mm()->onAlarmInfo(a);
        // The first argument is the row position, counted from 0, so this marks the alarm numbered
        // 2.
        mm()->onProcessSatusChanged(1, true);
        mm()->onProcessSatusChanged(1, true); // no second change of the counter
        QCOMPARE(counts.last().at(1).toInt(), 2);
        // Full: the handled row goes, the unhandled ones stay.
        mm()->onAlarmInfo(a);
        QCOMPARE(model(AlarmList)->rowCount(), 3);
        // Column 0 keeps the number an alarm got on arrival. Rows are not renumbered after a
        // removal, which is how the checks tell which one went.
        QCOMPARE(model(AlarmList)->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(model(AlarmList)->item(1, 0)->text(), QStringLiteral("3"));
        QCOMPARE(model(AlarmList)->item(2, 0)->text(), QStringLiteral("4"));
        QCOMPARE(counts.last().at(1).toInt(), 3);
        // Full with nothing handled: the oldest row goes.
        mm()->onAlarmInfo(a);
        QCOMPARE(model(AlarmList)->rowCount(), 3);
        QCOMPARE(model(AlarmList)->item(0, 0)->text(), QStringLiteral("3"));
        QCOMPARE(counts.last().at(1).toInt(), 3);
        // -1 stands for all rows: the total stays 3 and the unhandled count drops to 0.
        mm()->onProcessSatusChanged(-1, true);
        QCOMPARE(counts.last().at(0).toInt(), 3);
        QCOMPARE(counts.last().at(1).toInt(), 0);
        mm()->onClearList();
        QCOMPARE(model(AlarmList)->rowCount(), 0);
        QCOMPARE(counts.last().at(0).toInt(), 0);
        // The limit is a global setting, so it is raised again for whatever runs after this slot.
        CMainIni::setMaxAlarmInfoNum(30000);
    }

    // The reload hands devices out one event-loop turn at a time: a device removed meanwhile is
    // left out, and a device that came online before its row existed shows online.
    void reloadInSlices()
    {
        const int online = kit.addEmulated(0, QStringLiteral("early bird"));
        QVERIFY(online > 0);
        // The device has to be logged in before the reload starts; only then does its new row have
        // to take the online state from an earlier log-in.
        QTRY_VERIFY_WITH_TIMEOUT(mm()->findDeviceItem(DeviceTree, online)->data(DeviceIdRole).toInt() > 0, 30000);
        QList<int> idle;
        for (int i = 0; i < 5; ++i)
            idle << kit.logic()->addDevice(0, 0, QStringLiteral("127.0.0.%1").arg(40 + i), 1, QString(),
                                           QStringLiteral("admin"), QString(), QStringLiteral("idle %1").arg(i), 0, 0,
                                           2);
        QVERIFY(!idle.contains(-100) && *std::min_element(idle.begin(), idle.end()) > 0);
        // Taken before the reload, so that rows left from elsewhere count on both sides of the
        // later comparison.
        const int total = model(AddedDevices)->rowCount();

        // With no time per slice, each event-loop turn hands out a single device, which keeps the
        // reload unfinished long enough to remove one in between.
        kit.logic()->setLocalDeviceSliceMs(0);
        QSignalSpy loaded(kit.logic(), &CGlobalLogic::localDevicesLoaded);
        kit.logic()->loadLocalDevices();
        QVERIFY(kit.logic()->localDevicesLoading());
        // No event loop has run since the call, so this one row was made inside loadLocalDevices
        // itself, after the old rows were dropped.
        QCOMPARE(model(AddedDevices)->rowCount(), 1);
        QVERIFY(mm()->findGroupItem(DeviceTree, 0)); // the groups are there at once
        // The last of the idle devices is removed while the reload is still running. Its row must
        // not appear afterwards, hence total - 1.
        QVERIFY(kit.logic()->removeDevice(idle.last()) >= 0);
        QVERIFY(kit.logic()->waitForLocalDevices(30000));
        kit.logic()->setLocalDeviceSliceMs(15);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(model(AddedDevices)->rowCount(), total - 1);
        QVERIFY(!mm()->findDeviceItem(AddedDevices, idle.last()));
        for (int id : idle.mid(0, 4))
            QVERIFY(mm()->findDeviceItem(DeviceTree, id));
        QStandardItem *early = mm()->findDeviceItem(DeviceTree, online);
        QVERIFY(early);
        // Online mark and channels are both there, though the log-in happened before this item was
        // created.
        QCOMPARE(early->data(DeviceIdRole).toInt(), 1);
        QCOMPARE(early->rowCount(), 4);

        for (int id : idle.mid(0, 4))
            QVERIFY(kit.logic()->removeDevice(id) >= 0);
        QVERIFY(kit.logic()->removeDevice(online) >= 0);
    }

    // The refresher pauses 30 seconds between rounds. A stop that returns within 10 seconds
    // therefore shows that the pause was cut short and not waited out.
    void refresherStopsPromptly()
    {
        mm()->setRefreshPeriodForTest(30000);
        mm()->startThread();
        QVERIFY(mm()->refresherRunning());
        // Gives the thread time to reach the pause. A stop that came earlier would not test the
        // interruption.
        QTest::qWait(50); // into its pause
        QElapsedTimer t;
        t.start();
        mm()->stopThread();
        QVERIFY(!mm()->refresherRunning());
        QVERIFY2(t.elapsed() < 10000, "the pause was not interrupted");
        mm()->stopThread(); // a second stop returns at once
    }
};

QTEST_MAIN(tst_devicemodels)
#include "tst_devicemodels.moc"
