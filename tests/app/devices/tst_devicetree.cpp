/*
 * Drives the device tree, its view and its panel against devices registered in the library, and
 * checks the operation codes, menu entries and signals that come back. initTestCase adds three
 * devices and reports them connected; the tests after it look up items in the shared models of the
 * model manager and put them in the state they need. Since devices and models are shared, a test
 * that changes a state sets it back before it ends. The last test adds a group and a device of its
 * own, installs a translation and takes all three away again.
 */
#include <QtTest>

#include <QAction>
#include <QMenu>

#include "DeviceTestKit.h"
#include "devices/CDeviceTree.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/DeviceTreeRoles.h"

// The device tree panel's rules by usage: what a double-click means, which context-menu
// entries an item gets, the check collection of the playback tree and the drag gesture. The
// devices are the library's; their online state comes from the model manager's slot.
class tst_devicetree : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    // Library ids, filled in by initTestCase and greater than 0 once a device is added; the tests
    // find their items by them.
    long camera = 0, recorder = 0, dahua = 0, cloudCamera = 0;

    static CModelManager *mm() { return DeviceTestKit::models(); }

    // Adds a device to group 0, the first argument, and returns its id. The callers pass kind 2
    // for the cameras and 1 for the recorder, which is the one given channels (4).
    static int add(const char *address, const char *name, int protocol, int channels, int kind)
    {
        return DeviceTestKit::logic()->addDevice(0, 0, QString::fromLatin1(address), 1, QString(),
                                                 QStringLiteral("admin"), QString(), QString::fromLatin1(name),
                                                 protocol, channels, kind);
    }

    // The device must already be in the tree, as the item found is used without a check.
    static QModelIndex deviceIndex(long id) { return mm()->findDeviceItem(DeviceTree, id)->index(); }

    // The texts of the context menu in their order. The caller owns the menu that buildMenu
    // returns, and a null menu gives an empty list.
    static QStringList entries(CDeviceTree &tree, const QModelIndex &index)
    {
        QStringList out;
        std::unique_ptr<QMenu> menu(tree.buildMenu(index));
        if (menu)
            for (QAction *a : menu->actions())
                out << a->text();
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(kit.start());
        camera = add("127.0.0.31", "camera", 0, 0, 2);
        recorder = add("127.0.0.32", "recorder", 1, 4, 1);
        dahua = add("127.0.0.33", "dahua", 3, 0, 2);
        // Checked before the loop, so that no failed add is reported to the model manager as a
        // connected device.
        QVERIFY(camera > 0 && recorder > 0 && dahua > 0);
        for (long id : {camera, recorder, dahua})
            mm()->onDeviceConnected(id);
    }

    void cleanupTestCase() { DeviceTestKit::stop(); }

    void doubleClicks()
    {
        // Three trees over the same items that differ in their usage only, so a different answer
        // for one item comes from the usage.
        CDeviceTree live(nullptr, LiveView), tour(nullptr, TourConfig), plan(nullptr, Thessor);
        long device = -1;
        int channel = -1;
        // A channel opens with the main stream; open, it closes.
        QStandardItem *ch = mm()->findChannelItem(DeviceTree, recorder, 1, ChannelItem);
        QVERIFY(ch);
        // doubleClickOperation only decides: it returns the operation and fills in device and
        // channel. onDoubleClicked, used further down, emits the signal.
        QCOMPARE(live.doubleClickOperation(ch->index(), &device, &channel), int(OpOpenMain));
        QCOMPARE(device, recorder);
        QCOMPARE(channel, 1);
        // The last argument is the stream, 0 for the main one. The item now counts as open, so the
        // same double-click turns from OpOpenMain into OpClose.
        mm()->onRealPlayStarted(recorder, 1, 0);
        QCOMPARE(live.doubleClickOperation(ch->index(), &device, &channel), int(OpClose));
        mm()->onRealPlayStoped(recorder, 1);
        // Without a source nothing happens.
        ch->setData(0, SourceStateRole);
        // -1 means that the double-click has no operation.
        QCOMPARE(live.doubleClickOperation(ch->index(), &device, &channel), -1);
        // Set back at once, because the plan tree double-clicks this same channel at the end of
        // the test.
        ch->setData(1, SourceStateRole);
        // A recorder device item does nothing; an IP camera opens as its channel.
        QCOMPARE(live.doubleClickOperation(deviceIndex(recorder), &device, &channel), -1);
        QCOMPARE(live.doubleClickOperation(deviceIndex(camera), &device, &channel), int(OpOpenMain));
        QCOMPARE(channel, 0);
        // Offline camera: nothing live, but the tour dialog binds it.
        mm()->onDeviceDisconnected(camera);
        QCOMPARE(live.doubleClickOperation(deviceIndex(camera), &device, &channel), -1);
        QCOMPARE(tour.doubleClickOperation(deviceIndex(camera), &device, &channel), int(OpOpenMain));
        // Back online for the tests that follow, which expect the camera to open.
        mm()->onDeviceConnected(camera);
        // A group: nothing live; realPlay(0, 0, 0, 0) in the tour dialog; the plan adds channels.
        const QModelIndex group = mm()->findGroupItem(DeviceTree, 0)->index();
        QCOMPARE(live.doubleClickOperation(group, &device, &channel), -1);
        QSignalSpy play(&tour, &CDeviceTree::realPlay);
        tour.onDoubleClicked(group);
        QCOMPARE(play.count(), 1);
        QCOMPARE(play.first().at(0).toLongLong(), 0LL);
        QCOMPARE(play.first().at(1).toInt() + play.first().at(2).toInt() + play.first().at(3).toInt(), 0);
        QCOMPARE(plan.doubleClickOperation(ch->index(), &device, &channel), int(OpAddToThessor));
        QSignalSpy thessor(&plan, &CDeviceTree::addDeviceToThessor);
        plan.onDoubleClicked(ch->index());
        QCOMPARE(thessor.count(), 1);
        // Channel numbers count from 0 and the names from 1, so channel 1 of the recorder reads
        // "Channel2".
        QCOMPARE(thessor.first().at(2).toString(), QStringLiteral("Channel2"));
    }

    void cloudSerialOpensTheSubStream()
    {
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        // The whole record is read first, so that editDevice writes back the camera's own values
        // with only LoginType changed.
        QCOMPARE(kit.logic()->getDeviceInfo(camera, &d), 1);
        d.LoginType = 2;
        QVERIFY(kit.logic()->editDevice(camera, &d) >= 0);
        CDeviceTree live(nullptr, LiveView);
        long device = 0;
        int channel = 0;
        // There is no wait after the edit: the new login type has to count as soon as editDevice
        // returns, and the camera has to be still online, or the answer would be -1.
        QCOMPARE(live.doubleClickOperation(deviceIndex(camera), &device, &channel), int(OpOpenSub));
        // The camera is shared, and with login type 2 it would go on opening the sub stream.
        d.LoginType = 0;
        QVERIFY(kit.logic()->editDevice(camera, &d) >= 0);
    }

    void contextMenus()
    {
        CDeviceTree live(nullptr, LiveView), tour(nullptr, TourConfig), config(nullptr, DeviceConfig);
        const QModelIndex group = mm()->findGroupItem(DeviceTree, 0)->index();
        QCOMPARE(entries(live, group), QStringList{QStringLiteral("Sync all device System Time")});
        QVERIFY(entries(config, group).isEmpty());
        // A Dahua camera gets reboot, time, talk and configuration.
        const QStringList dahuaCamera = entries(live, deviceIndex(dahua));
        for (const char *e : {"Main Stream", "Extra Stream", "Reboot Device", "Sync The System Time", "Talk", "Config"})
            QVERIFY2(dahuaCamera.contains(QLatin1String(e)), e);
        QVERIFY(!dahuaCamera.contains(QStringLiteral("Close")));
        // The same as a recorder: no talk.
        QStandardItem *item = mm()->findDeviceItem(DeviceTree, dahua);
        // Kind2Role tells a recorder (0) from a camera (1). Only the model item changes here; the
        // library's device stays a camera.
        item->setData(0, Kind2Role);
        const QStringList dahuaRecorder = entries(live, item->index());
        QVERIFY(dahuaRecorder.contains(QStringLiteral("OpenAll By Main Stream")));
        QVERIFY(dahuaRecorder.contains(QStringLiteral("Config")));
        QVERIFY(!dahuaRecorder.contains(QStringLiteral("Talk")));
        item->setData(1, Kind2Role);
        // An open channel: the stream it shows is checked and it can be closed; the tour dialog
        // offers the streams only.
        mm()->onRealPlayStarted(recorder, 0, 1);
        // Stream 1 was started on channel 0, so the second entry, the extra stream, is the checked
        // one and Close comes third. The action's data carries the operation code.
        const QModelIndex ch = mm()->findChannelItem(DeviceTree, recorder, 0, ChannelItem)->index();
        std::unique_ptr<QMenu> menu(live.buildMenu(ch));
        QCOMPARE(menu->actions().size(), 3);
        QVERIFY(!menu->actions().at(0)->isChecked());
        QVERIFY(menu->actions().at(1)->isChecked());
        QCOMPARE(menu->actions().at(2)->data().toInt(), int(OpClose));
        QCOMPARE(entries(tour, ch), (QStringList{QStringLiteral("Main Stream"), QStringLiteral("Extra Stream")}));
        mm()->onRealPlayStoped(recorder, 0);
    }

    void checkedChannelsOfThePlaybackTree()
    {
        CDeviceTreeWidget panel(nullptr, PlaybackDevice);
        QSignalSpy selected(&panel, &CDeviceTreeWidget::channelSelected);
        QSignalSpy any(&panel, &CDeviceTreeWidget::noticeHasSelectedChannels);
        panel.onGetSelectedChannels();
        QCOMPARE(selected.count(), 0); // a toast instead
        QCOMPARE(any.count(), 0);
        QStandardItem *rec = mm()->findDeviceItem(PlaybackTree, recorder);
        // The two ways to choose a channel: a recorder's channel is ticked on its own child item,
        // a camera is ticked on the device item and counts as its channel 0.
        rec->child(2)->setCheckState(Qt::Checked);
        mm()->findDeviceItem(PlaybackTree, camera)->setCheckState(Qt::Checked);
        const auto channels = panel.checkedChannels();
        QVERIFY(channels.contains(qMakePair(long(recorder), 2)));
        QVERIFY(channels.contains(qMakePair(long(camera), 0)));
        QCOMPARE(channels.size(), 2);
        panel.onGetSelectedChannels();
        // One channelSelected for each ticked channel, but a single notice for the whole call.
        QCOMPARE(selected.count(), 2);
        QCOMPARE(any.count(), 1);
        // Ticked first so that the unticking is a real change: an item set to the value it already
        // has reports nothing to its model.
        mm()->findGroupItem(PlaybackTree, 0)->setCheckState(Qt::Checked);
        mm()->findGroupItem(PlaybackTree, 0)->setCheckState(Qt::Unchecked);
    }

    void dragGesture()
    {
        long device = 0;
        int channel = 0;
        CDeviceTreeView::deviceAndChannel(deviceIndex(recorder), &device, &channel);
        QCOMPARE(device, recorder);
        // A device dragged as a whole has channel -1.
        QCOMPARE(channel, -1);
        mm()->onDeviceDisconnected(recorder);
        CDeviceTreeView::deviceAndChannel(deviceIndex(recorder), &device, &channel);
        // The variable still held the recorder's id from the call before, so 0 shows that the
        // function overwrites it for an offline device.
        QCOMPARE(device, 0L);
        mm()->onDeviceConnected(recorder);
        CDeviceTreeView::deviceAndChannel(mm()->findGroupItem(DeviceTree, 0)->index(), &device, &channel);
        QCOMPARE(device, 0L);
        QCOMPARE(channel, -1);
    }

    void selectDeviceClicksItsItem()
    {
        CDeviceTreeWidget panel(nullptr, DeviceConfig);
        QSignalSpy clicked(&panel, &CDeviceTreeWidget::channelClicked);
        panel.selectDevice(camera);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).toLongLong(), qlonglong(camera));
        QCOMPARE(clicked.first().at(1).toInt(), 0);
        // An unknown id is not passed over in silence: the signal comes with device 0 and channel
        // -1. Without it, last() would still be the camera's click.
        panel.selectDevice(99999);
        QCOMPARE(clicked.last().at(0).toLongLong(), 0LL);
        QCOMPARE(clicked.last().at(1).toInt(), -1);
    }

    // The list seeded in English holds the built-in group and a group the library made for its
    // overflow under the built-in group's English name. In Russian every tree panel shows both in
    // Russian, whether the language came after the trees were built (a switch in the running
    // program) or before (the program started in it), and so do the decoder trees and the device
    // list's group cells.
    void defaultGroupReadsInTheLanguage()
    {
        // Named like an overflow group of the library, so its shown name has to be translated
        // while the number is kept.
        const int overflow = DeviceTestKit::logic()->addGroup(QStringLiteral("Default Group (2)"));
        QVERIFY(overflow > 0);
        const long moved = DeviceTestKit::logic()->addDevice(overflow, 0, QStringLiteral("127.0.0.34"), 1, QString(),
                                                             QStringLiteral("admin"), QString(),
                                                             QStringLiteral("spilled"), 0, 0, 2);
        QVERIFY(moved > 0);
        // Column 5 of the device list is the group cell. Its text before the translation is
        // checked so that the later change is known to come from the language.
        QTRY_COMPARE(DeviceTestKit::cell(AddedDevices, moved, 5), QStringLiteral("Default Group (2)"));

        QTranslator russian;
        // KV_TOOLS_DIR must name the directory that holds translations/Russian.qm, or the test
        // stops here.
        QVERIFY(russian.load(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations/Russian.qm")));
        QCoreApplication::installTranslator(&russian);
        const QString shown = QString::fromUtf8("Группа по умолчанию");
        // Expected names by group id: group 0 gets the translated name alone, the overflow group
        // the same name followed by " (2)".
        const QMap<long, QString> expected{{0, shown}, {overflow, shown + QStringLiteral(" (2)")}};
        // Collects the top-level group rows as id and shown text. A group that is not there reads
        // as an empty string through value(), so the comparison fails instead of passing
        // unnoticed.
        const auto groupsShown = [](QAbstractItemModel *model) {
            QMap<long, QString> out;
            for (int r = 0; r < model->rowCount(); ++r) {
                const QModelIndex group = model->index(r, 0);
                if (group.data(KindRole).toInt() == GroupItem)
                    out.insert(long(group.data(IdRole).toLongLong()), group.data().toString());
            }
            return out;
        };
        for (const char *when : {"switched while running", "started in the language"}) {
            if (QByteArray(when) == "started in the language") {
                // Loads the device list anew with the translator already installed, which stands
                // for a program start in Russian. The wait keeps the checks from reading a list
                // that is still loading.
                DeviceTestKit::logic()->loadLocalDevices();
                QVERIFY(DeviceTestKit::logic()->waitForLocalDevices(30000));
            } else {
                // Delivers the language-change events still in the queue before any text is read.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            }
            for (int usage : {int(LiveView), int(PlaybackDevice), int(PlaybackLocal), int(AlarmLink), int(TourConfig),
                              int(DeviceConfig), int(Thessor)}) {
                CDeviceTreeWidget panel(nullptr, usage);
                panel.resize(300, 400);
                panel.show();
                QVERIFY(QTest::qWaitForWindowExposed(&panel));
                auto *view = panel.findChild<CDeviceTreeView *>();
                QVERIFY(view);
                // Read through the view's own model, so the text checked is the one this panel
                // shows for its usage.
                const QMap<long, QString> groups = groupsShown(view->model());
                QVERIFY2(groups.value(0) == expected.value(0) && groups.value(overflow) == expected.value(overflow),
                         qPrintable(QStringLiteral("%1, usage %2: %3, %4")
                                        .arg(QLatin1String(when))
                                        .arg(usage)
                                        .arg(groups.value(0), groups.value(overflow))));
                // A group may have the right text and still not be visible; a non-empty rectangle
                // shows that the first row is laid out. This is why the panel is given a size and
                // shown.
                QVERIFY(!view->visualRect(view->model()->index(0, 0)).isEmpty());
            }
            // These trees are checked in the manager's models directly, without a panel.
            for (int tree : {int(DecoderTree), int(DecoderTree2), int(SpareTree)})
                for (long id : {0L, long(overflow)})
                    QCOMPARE(groupsShown(DeviceTestKit::model(tree)).value(id), expected.value(id));
            // One device from each group: moved is in the overflow group, camera in group 0.
            QCOMPARE(DeviceTestKit::cell(AddedDevices, moved, 5), expected.value(overflow));
            QCOMPARE(DeviceTestKit::cell(AddedDevices, camera, 5), expected.value(0));
        }
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The device goes before its group, so the group is empty when it is removed.
        QVERIFY(DeviceTestKit::logic()->removeDevice(moved) >= 0);
        QVERIFY(DeviceTestKit::logic()->removeGroup(overflow) > 0);
    }
};

// The tests need a widget application for their panels and menus. The .moc include has to follow
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(tst_devicetree)
#include "tst_devicetree.moc"
