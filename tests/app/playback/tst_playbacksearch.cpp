/*
 * Drives the two record search forms and the play control panel through their own widgets and
 * compares the signals and toasts that come back. The two devices added in initTestCase() serve
 * the whole run, and init() clears ticks and toast before each test and each data row. The ticks
 * live in the shared playback tree and not in a form, so a test sets them through the model and
 * then clicks the form's search button. Forms and panels are built new inside each test, so search
 * numbers and modes start over.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QToolButton>

#include "DeviceTestKit.h"
#include "devices/CDeviceTreeWidget.h"
#include "playback/CPlaybackSearchDevice.h"
#include "playback/CPlaybackSearchLocal.h"
#include "playback/CPlaybackToolBtnPanel.h"
#include "playback/RecordType.h"
#include "widgets/FancyMessageBox.h"

// The record search forms on the real playback device tree (devices of the library, offline)
// and the play control panel: what a search emits, in which order, and what it refuses with
// which toast; the panel's start state, mode switch, speed tips and window count.
class tst_playbacksearch : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    // Device ids from addDevice(), zero until initTestCase() has run. The recorder is ticked
    // channel by channel, the camera by its own device item.
    long recorder = 0, camera = 0;

    static CModelManager *mm() { return DeviceTestKit::models(); }

    // Sets the state of each channel row, so a call replaces the earlier selection instead of
    // adding to it. With count 33, rows 0 to 32 are ticked and the rest unticked.
    static void checkChannels(long device, int count)
    {
        QStandardItem *item = mm()->findDeviceItem(PlaybackTree, device);
        for (int i = 0; i < item->rowCount(); ++i)
            item->child(i)->setCheckState(i < count ? Qt::Checked : Qt::Unchecked);
    }
    static void uncheckAll()
    {
        // QStandardItem reports a change only when the value differs. Ticking first makes the
        // unticking below a real change even if the group already stood unticked over ticked
        // channels, so it reaches the rows below.
        mm()->findGroupItem(PlaybackTree, 0)->setCheckState(Qt::Checked);
        mm()->findGroupItem(PlaybackTree, 0)->setCheckState(Qt::Unchecked);
    }
    // The toast is one shared object that keeps its last text, so a test that expects no toast
    // depends on clearToast() having run before it.
    static QString lastToast() { return FancyMessageBox::instance()->text(); }
    static void clearToast() { FancyMessageBox::instance()->setText(QString()); }

private slots:
    void initTestCase()
    {
        QVERIFY(kit.start());
        // The recorder needs its 40 channels: the table below goes up to 33 and the local search
        // ticks all 40.
        recorder = DeviceTestKit::logic()->addDevice(0, 0, QStringLiteral("127.0.0.41"), 1, QString(),
                                                     QStringLiteral("admin"), QString(), QStringLiteral("recorder"), 1,
                                                     40, 1);
        camera = DeviceTestKit::logic()->addDevice(0, 0, QStringLiteral("127.0.0.42"), 1, QString(),
                                                   QStringLiteral("admin"), QString(), QStringLiteral("camera"), 0, 0,
                                                   2);
        // When a check fails in initTestCase(), QtTest runs none of the test functions, so the
        // tests below can rely on both ids.
        QVERIFY(recorder > 0 && camera > 0);
        QVERIFY(mm()->findDeviceItem(PlaybackTree, recorder));
    }
    void cleanupTestCase() { DeviceTestKit::stop(); }
    void init()
    {
        uncheckAll();
        clearToast();
    }

    // Every road of the device form: a refusal before the search begins stops nothing; a
    // refusal of the channels comes after the page was told to stop its windows.
    void deviceSearchRoads_data()
    {
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<int>("endHours"); // end = begin + hours
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("preSearch");
        QTest::addColumn<int>("queries");
        QTest::newRow("running download") << true << 1 << 0 << 2 << "Some record is downloading, please wait" << 0 << 0;
        QTest::newRow("end before begin")
            << false << -1 << 0 << 2 << "The begin time should be earlier than the end time!" << 0 << 0;
        // 26 hours after 08:00 is 10:00 on the next day. The same span is refused in mode 1 and
        // searched in mode 0 by the next row.
        QTest::newRow("two days in Time mode")
            << false << 26 << 1 << 2 << "Time mode can only search a day of record!" << 0 << 0;
        QTest::newRow("two days by file") << false << 26 << 0 << 2 << "" << 1 << 2;
        // Equal times are searched; the refusal is for an end that lies before the begin.
        QTest::newRow("one instant") << false << 0 << 0 << 1 << "" << 1 << 1;
        QTest::newRow("32 channels") << false << 1 << 0 << 32 << "" << 1 << 32;
        // One channel above the limit refuses the whole search: no query goes out, not even for
        // the first 32.
        QTest::newRow("33 channels") << false << 1 << 0 << 33
                                     << "the selected channel is too much, the selected channel cann't more the 32" << 1
                                     << 0;
        QTest::newRow("no channel") << false << 1 << 0 << 0 << "Select Some Channels Please!" << 1 << 0;
    }
    // Sets the form up from one row, lets the lambdas record what it emits, clicks once, then
    // checks toast, order and query arguments together.
    void deviceSearchRoads()
    {
        QFETCH(bool, downloading);
        QFETCH(int, endHours);
        QFETCH(int, mode);
        QFETCH(int, channels);
        CPlaybackSearchDevice form;
        // The mode is chosen before the dates on purpose. Switching to mode 1 moves the end at
        // once, as choosingTimeModeMovesTheEndAtOnce() shows for the local form, and the search
        // would then meet no span of two days.
        form.onChangeRecordPannelType(mode);
        // Seconds since 1970 for this date no longer fit a signed 32-bit number, so a query that
        // narrowed the time on its way would fail the comparison of the begin below.
        const QDateTime begin(QDate(2039, 6, 1), QTime(8, 0)); // past 2038 on purpose
        form.beginEdit()->setDateTime(begin);
        form.endEdit()->setDateTime(begin.addSecs(endHours * 3600));
        form.selectType(RecordType_MotionAlarm);
        checkChannels(recorder, channels);
        QStringList order;
        // The form asks through a bool reference and the slot answers by writing to it. This works
        // because the connection is direct: the value is set before the emit returns.
        connect(&form, &CPlaybackSearchDevice::isDownloading, this, [&](bool &flag) { flag = downloading; });
        connect(&form, &CPlaybackSearchDevice::recordTypeSearch, this,
                [&](int type) { order << QStringLiteral("type%1").arg(type); });
        connect(&form, &CPlaybackSearchDevice::preSearchRecord, this, [&] { order << QStringLiteral("pre"); });
        QList<QList<QVariant>> queries;
        connect(&form, &CPlaybackSearchDevice::queryRecord, this,
                [&](long d, int c, QDateTime b, QDateTime e, int t, int n) {
                    // The id is widened because QVariant has no constructor for long.
                    queries.append({qlonglong(d), c, b, e, t, n});
                });
        QSignalSpy any(&form, &CPlaybackSearchDevice::noticeHasSelectedChannels);
        form.searchButton()->click();

        QTEST(lastToast(), "toast");
        QTEST(int(order.count(QStringLiteral("pre"))), "preSearch");
        QTEST(int(queries.size()), "queries");
        // The type has to be announced before the pre-search signal. Rows refused earlier are not
        // checked for the type signal.
        if (order.contains(QStringLiteral("pre")))
            QCOMPARE(order, (QStringList{QStringLiteral("type2"), QStringLiteral("pre")}));
        // The notice that channels are selected comes once per search, not once per channel, and
        // is absent when nothing was queried.
        QCOMPARE(any.size(), queries.isEmpty() ? 0 : 1);
        for (int i = 0; i < queries.size(); ++i) {
            QCOMPARE(queries[i][0].toLongLong(), qlonglong(recorder));
            // checkChannels() ticks from row 0 upwards, so the n-th query must carry channel n.
            QCOMPARE(queries[i][1].toInt(), i); // tree order
            QCOMPARE(queries[i][2].toDateTime(), begin);
            QCOMPARE(queries[i][4].toInt(), 2);
            QCOMPARE(queries[i][5].toInt(), 0); // the first search
        }
        // The refused end was 10:00 on 2 June; it now reads 10:00 on 1 June, so another click
        // would search 08:00 to 10:00.
        if (mode == 1 && endHours > 24) // moved back to the begin's day, keeping its time
            QCOMPARE(form.endEdit()->dateTime(), QDateTime(begin.date(), QTime(10, 0)));
    }

    // The last argument of queryRecord numbers the searches from 0. The click refused for lack of
    // channels uses up 0, so the first query sent carries 1.
    void searchNumberCountsRefusedChannelSearchesToo()
    {
        CPlaybackSearchDevice form;
        QSignalSpy queries(&form, &CPlaybackSearchDevice::queryRecord);
        form.searchButton()->click(); // no channel: counted, nothing sent
        QCOMPARE(form.searchNumber(), 0);
        checkChannels(recorder, 1);
        form.searchButton()->click();
        QCOMPARE(queries.size(), 1);
        QCOMPARE(queries.last().at(5).toInt(), 1);
    }

    // Both forms read the same ticks: one tick on the device item shows in the local form's tree
    // and also feeds the device form's search. A ticked camera counts as its channel 0.
    void camerasSearchChannelZeroAndTabsShareChecks()
    {
        CPlaybackSearchDevice device;
        CPlaybackSearchLocal local;
        mm()->findDeviceItem(PlaybackTree, camera)->setCheckState(Qt::Checked);
        QCOMPARE(local.deviceTree()->checkedChannels(), (QList<QPair<long, int>>{{camera, 0}}));
        QSignalSpy queries(&device, &CPlaybackSearchDevice::queryRecord);
        device.searchButton()->click();
        QCOMPARE(queries.size(), 1);
        QCOMPARE(queries.first().at(1).toInt(), 0);
    }

    void localSearchHasNoChannelLimit()
    {
        CPlaybackSearchLocal form;
        QCOMPARE(form.currentType(), 0);
        QStringList order;
        connect(&form, &CPlaybackSearchLocal::preSearchRecord, this, [&] { order << QStringLiteral("pre"); });
        connect(&form, &CPlaybackSearchLocal::queryRecord, this,
                [&](long, int c, QDateTime, QDateTime, int) { order << QString::number(c); });
        connect(&form, &CPlaybackSearchLocal::noticeHasSelectedChannels, this, [&] { order << QStringLiteral("any"); });
        form.searchButton()->click();
        // Without channels the pre-search signal still goes out first, then the toast; neither a
        // query nor the closing notice follows.
        QCOMPARE(order, QStringList{QStringLiteral("pre")});
        QCOMPARE(lastToast(), QStringLiteral("Select Some Channels Please!"));
        order.clear();
        checkChannels(recorder, 40);
        form.searchButton()->click();
        // 42 entries are one "pre", 40 channels and one "any". Channel 0 sits at index 1, so index
        // 40 holds channel 39.
        QCOMPARE(order.size(), 42);
        QCOMPARE(order.first(), QStringLiteral("pre"));
        QCOMPARE(order.at(40), QStringLiteral("39"));
        QCOMPARE(order.last(), QStringLiteral("any"));
    }

    void choosingTimeModeMovesTheEndAtOnce()
    {
        CPlaybackSearchLocal form;
        form.beginEdit()->setDateTime(QDateTime(QDate(2026, 2, 1), QTime(1, 0)));
        form.endEdit()->setDateTime(QDateTime(QDate(2026, 2, 3), QTime(5, 6, 7)));
        form.onChangeRecordPannelType(1);
        // The date comes from the begin and the time of day from the old end, down to the seconds.
        // No search click is needed for it.
        QCOMPARE(form.endEdit()->dateTime(), QDateTime(QDate(2026, 2, 1), QTime(5, 6, 7)));
    }

    void panelStartsAndSwitches()
    {
        CPlaybackToolBtnPanel panel;
        QCOMPARE(panel.playModeCombo()->currentIndex(), 0);
        // The panel is never shown, so isVisible() would be false for each child; isHidden() tells
        // whether the panel itself hid it.
        QVERIFY(panel.syncCheckBox()->isHidden() && panel.balancingLabel()->isHidden());
        QCOMPARE(panel.windowModeCombo()->currentText(), QStringLiteral("Split 4"));
        QToolButton *play = panel.button(CPlaybackToolBtnPanel::PlayPause);
        QVERIFY(play->isChecked());
        QCOMPARE(play->toolTip(), QStringLiteral("Play"));

        QSignalSpy modes(&panel, &CPlaybackToolBtnPanel::emitChangeRecordPanelType);
        // Ticked while still hidden, to see that the switch to mode 1 and back changes the
        // visibility and leaves the tick alone.
        panel.syncCheckBox()->setChecked(true);
        panel.playModeCombo()->setCurrentIndex(1);
        QVERIFY(!panel.syncCheckBox()->isHidden() && !panel.balancingLabel()->isHidden());
        panel.playModeCombo()->setCurrentIndex(0);
        QVERIFY(panel.syncCheckBox()->isHidden());
        QVERIFY(panel.syncCheckBox()->isChecked());
        QCOMPARE(modes.size(), 2);

        // This slot sets the checked state; the tip follows emitChangedPausedStyle, which the test
        // emits on the panel itself.
        panel.onPlayOrPauseState(false);
        QVERIFY(!play->isChecked());
        QCOMPARE(play->toolTip(), QStringLiteral("Play"));
        emit panel.emitChangedPausedStyle(true);
        QCOMPARE(play->toolTip(), QStringLiteral("Pause"));
        emit panel.emitChangedStopedStyle(false);
        QVERIFY(!panel.button(CPlaybackToolBtnPanel::Stop)->isEnabled());
    }

    void speedTips_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("slow");
        QTest::addColumn<QString>("fast");
        // 1024 is normal speed: 128 / 1024 gives 1/8 and 8192 / 1024 gives 8. The factor appears
        // on one button, and the other shows its plain word.
        QTest::newRow("1/8") << 128 << "Slow X1/8"
                             << "Fast";
        QTest::newRow("normal") << 1024 << "Slow"
                                << "Fast";
        QTest::newRow("2x") << 2048 << "Slow"
                            << "Fast X2";
        QTest::newRow("8x") << 8192 << "Slow"
                            << "Fast X8";
    }
    void speedTips()
    {
        QFETCH(int, speed);
        CPlaybackToolBtnPanel panel;
        // Both slots get the same speed, so each has to cope with a value that belongs to the
        // other side.
        panel.onSlowedSpeed(speed);
        panel.onFastedSpeed(speed);
        QTEST(panel.button(CPlaybackToolBtnPanel::Slow)->toolTip(), "slow");
        QTEST(panel.button(CPlaybackToolBtnPanel::Fast)->toolTip(), "fast");
    }

    void fullScreenReturnsToTheLastSplit()
    {
        CPlaybackToolBtnPanel panel;
        QSignalSpy windows(&panel, &CPlaybackToolBtnPanel::changeWindowMode);
        QSignalSpy full(&panel, &CPlaybackToolBtnPanel::emitMaximizeWindow);
        panel.windowModeCombo()->setCurrentIndex(2);
        // Index 4 is full screen: it emits emitMaximizeWindow and leaves lastSplit() at 2, the
        // index to return to.
        panel.windowModeCombo()->setCurrentIndex(4);
        QCOMPARE(full.size(), 1);
        QCOMPARE(panel.lastSplit(), 2);
        panel.onSetWndModeNum();
        QCOMPARE(panel.windowModeCombo()->currentIndex(), 2);
        // One signal for choosing index 2 and one for coming back to it. Full screen adds none, or
        // there would be three. Index 2 stands for 9 windows.
        QCOMPARE(windows.size(), 2);
        QCOMPARE(windows.last().at(0).toInt(), 9);
    }
};

// The forms are widgets, so this main creates a QApplication. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_playbacksearch)
#include "tst_playbacksearch.moc"
