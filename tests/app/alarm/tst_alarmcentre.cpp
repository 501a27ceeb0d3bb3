#include <QtTest>

#include <atomic>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "AviKeyTime.h"
#include "DeviceTestKit.h"
#include "PreviewWindow.h"
#include "ProbeVideo.h"
#include "alarm/AlarmTypeRows.h"
#include "alarm/CAlarmConfigWidget.h"
#include "alarm/CAlarmGlobalConfigWidget.h"
#include "alarm/CAlarmInfoWidget.h"
#include "core/CAlarmRecordHandle.h"
#include "core/CGlobalData.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "core/IAlarmSound.h"
#include "pagekit/ConfigFileDialogs.h"
#include "shell/CFuncWidgetManager.h"
#include "widgets/CDesktopInfoTipWidget.h"
#include "widgets/FancyMessageBox.h"

namespace {
class RecordingSound : public IAlarmSound
{
public:
    QStringList played;
    void play(const QString &file) override { played << file; }
};

QSettings appIni()
{
    return QSettings(programFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
}

QString s_chosen;

// The library says which record disk it chose ("record disk <folder> <free MB>").
QString s_disk;
std::atomic<bool> s_diskChosen{false};
void noteChosenDisk(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (text.startsWith(QLatin1String("record disk")) && !s_disk.isEmpty() && text.contains(s_disk))
        s_diskChosen = true;
}
} // namespace

// The alarm settings page over config.ini, and the alarm list page over alarms the emulated
// device raises.
class tst_alarmcentre : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    RecordingSound sound;
    long m_device = 0;
    CAlarmConfigWidget *m_config = nullptr;
    CAlarmInfoWidget *m_list = nullptr;

    CAlarmGlobalConfigWidget *global() const { return m_config->globalConfig(); }
    QStandardItemModel *alarms() const { return DeviceTestKit::model(AlarmList); }
    QString status(int row) const { return alarms()->item(row, 1)->text(); }

    void reshow()
    {
        m_config->hide();
        m_config->show();
    }

    // Raises an alarm on the emulated device and waits for its row.
    void raiseAlarm(int channel, int code, int state = 1)
    {
        const int before = alarms()->rowCount();
        // Sent once, as soon as the device's link listens for alarms.
        const QString command = QStringLiteral("alarm 0 %1 %2 %3").arg(channel).arg(code).arg(state);
        QVERIFY(QTest::qWaitFor([&] { return kit.emu.command(command) == QLatin1String("ok sent=1"); }, 30000));
        QTRY_COMPARE_WITH_TIMEOUT(alarms()->rowCount(), before + 1, 30000);
    }

    void doubleClick(int row, int column) { m_list->onItemDoubleClicked(alarms()->index(row, column)); }

private slots:
    void initTestCase()
    {
        IAlarmSound::setInstance(&sound);
        CGlobalData::Instance()->setSoundDir(programFolder() + QStringLiteral("/sound/English/"));
        QVERIFY(kit.start(1, 4));
        m_device = kit.addEmulated(0, QStringLiteral("Gate"));
        QVERIFY(m_device > 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                Zabrel_DeviceInfo d;
                Zabrel_DeviceInfo::init(&d);
                return DeviceTestKit::logic()->getDeviceInfo(m_device, &d) > 0 && d.LoginID > 0;
            }(),
            30000);
        CFuncWidgetManager *pages = CFuncWidgetManager::Instance();
        m_config = qobject_cast<CAlarmConfigWidget *>(pages->createWidget(FunctionPage::AlarmConfig));
        QVERIFY(m_config);
        // The desktop tip's request makes the alarm list, hidden.
        pages->createWidget(FunctionPage::DesktopAlarmTip);
        m_list = qobject_cast<CAlarmInfoWidget *>(pages->existingWidget(FunctionPage::AlarmInfo));
        QVERIFY(m_list);
        QVERIFY(!m_list->isVisible());
        QCOMPARE(pages->createWidget(FunctionPage::AlarmInfo), m_list);
    }

    void cleanupTestCase()
    {
        ConfigFileDialogs::setHooks(nullptr, nullptr);
        IAlarmSound::setInstance(nullptr);
        CFuncWidgetManager::UnInstance();
        DeviceTestKit::stop();
    }

    // A first start shows every switch off and each row's fixed file in the sound folder; the
    // alarm-record and alarm-centre controls stay hidden.
    void settingsFirstShow()
    {
        m_config->show();
        const QString folder = CGlobalData::Instance()->soundDir();
        const char *files[] = {"motion.wav",  "cover.wav",    "lost.wav",     "outAlarm.wav",
                               "analyze.wav", "diskfull.wav", "diskerror.wav"};
        for (int i = 0; i < AlarmTypeRows::kCount; ++i) {
            QVERIFY(!global()->typeBox(i)->isChecked());
            QVERIFY(!global()->soundBox(i)->isChecked());
            QCOMPARE(global()->fileEdit(i)->text(), folder + QLatin1String(files[i]));
            QVERIFY(!global()->fileEdit(i)->isEnabled());
            QVERIFY(!global()->browseButton(i)->isVisible());
            QVERIFY(global()->playButton(i)->isVisible());
        }
        for (const char *name : {"checkBoxAlarmRecord", "lineEditPreRecord", "LinkFrame", "lineEditAlarmID",
                                 "lineEditAlarmAddress", "label_AlarmAdd", "label_AlarmID"})
            QVERIFY2(!global()->findChild<QWidget *>(QLatin1String(name))->isVisible(), name);
    }

    // Apply writes every switch from its box and keeps the alarm-record values as loaded;
    // the alarm-centre keys are left alone.
    void settingsApplyWritesSwitches()
    {
        {
            QSettings ini = appIni();
            ini.setValue(QStringLiteral("AlarmGlobal/AlarmID"), QStringLiteral("client7"));
            ini.setValue(QStringLiteral("AlarmGlobal/AlarmAddress"), QStringLiteral("http://127.0.0.1:9/"));
        }
        CMainIni::setAlarmRecord(true);
        CMainIni::setPreRecordTime(7);
        reshow();
        // Motion and IO alarms with sound, video analyse without; the rest off.
        const bool type[] = {true, false, false, true, true, false, false};
        const bool snd[] = {true, false, false, true, false, false, false};
        for (int i = 0; i < AlarmTypeRows::kCount; ++i) {
            global()->typeBox(i)->setChecked(type[i]);
            global()->soundBox(i)->setChecked(snd[i]);
        }
        for (int round = 0; round < 2; ++round) {
            FancyMessageBox::instance()->setText(QString());
            global()->applyButton()->click();
            QTRY_COMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Success!"));
        }
        QSettings ini = appIni();
        const char *keys[] = {"MotionDetect", "BlindDetect", "VideoLoss", "IOAlarm",
                              "VAalarm",      "DiskFull",    "DiskError"};
        const char *soundKeys[] = {"SoundMD", "SoundBD", "SoundVL", "SoundIOAlarm", "SoundVA", "SoundDF", "SoundDE"};
        for (int i = 0; i < AlarmTypeRows::kCount; ++i) {
            QCOMPARE(ini.value(QStringLiteral("AlarmGlobal/") + keys[i]).toBool(), type[i]);
            QCOMPARE(ini.value(QStringLiteral("AlarmGlobal/") + soundKeys[i]).toBool(), snd[i]);
        }
        QCOMPARE(ini.value(QStringLiteral("AlarmGlobal/AlarmRecord")).toBool(), true);
        QCOMPARE(ini.value(QStringLiteral("AlarmGlobal/PreRecordTime")).toInt(), 7);
        QCOMPARE(ini.value(QStringLiteral("AlarmGlobal/AlarmID")).toString(), QStringLiteral("client7"));
        QCOMPARE(ini.value(QStringLiteral("AlarmGlobal/AlarmAddress")).toString(),
                 QStringLiteral("http://127.0.0.1:9/"));
        CMainIni::setAlarmRecord(false);
        reshow();
        QVERIFY(global()->typeBox(0)->isChecked());
        QVERIFY(!global()->typeBox(1)->isChecked());
    }

    // Play plays the row's shown file, missing or not; browse replaces it until the next show.
    void settingsPlayAndBrowse()
    {
        reshow();
        sound.played.clear();
        global()->playButton(4)->click();
        QCOMPARE(sound.played, QStringList{CGlobalData::Instance()->soundDir() + QStringLiteral("analyze.wav")});
        ConfigFileDialogs::setHooks(
            [](const QString &caption, const QString &filter) {
                return caption == QLatin1String("Select Sound File") && filter == QLatin1String("Sound File(*.wav)")
                           ? s_chosen
                           : QString();
            },
            nullptr);
        const QString shown = global()->fileEdit(2)->text();
        s_chosen.clear();
        global()->onBrowseSoundVL();
        QCOMPARE(global()->fileEdit(2)->text(), shown);
        s_chosen = QStringLiteral("/tmp/bell.wav");
        global()->onBrowseSoundVL();
        QCOMPARE(global()->fileEdit(2)->text(), s_chosen);
        reshow();
        QCOMPARE(global()->fileEdit(2)->text(), shown);
    }

    void columnWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("710") << 710 << QList<int>{40, 200, 100, 100, 100, 100};
        QTest::newRow("1000, truncated") << 1000 << QList<int>{40, 296, 148, 148, 148, 148};
    }
    void columnWidths()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, columns);
        QCOMPARE(CAlarmInfoWidget::columnWidths(width), columns);
        m_list->resize(width, 400);
        m_list->show();
        for (int c = 0; c < columns.size(); ++c)
            QCOMPARE(m_list->table()->columnWidth(c), columns[c]);
    }

    // Alarms of the device fill the list; the count follows handling and clearing. The motion
    // and IO switches are on from the apply above, disk full is off.
    void listFollowsDeviceAlarms()
    {
        m_list->show();
        QCOMPARE(m_list->countButton()->text(), QStringLiteral("0/0"));
        sound.played.clear();
        raiseAlarm(2, 4); // motion on channel 3
        QCOMPARE(alarms()->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(alarms()->item(0, 4)->text(), QStringLiteral("Gate"));
        QCOMPARE(alarms()->item(0, 5)->text(), QStringLiteral("3"));
        QCOMPARE(sound.played, QStringList{CGlobalData::Instance()->soundDir() + QStringLiteral("motion.wav")});
        // A disk-full alarm is dropped; the IO alarm after it arrives in order.
        QVERIFY(kit.emu.ok(QStringLiteral("alarm 0 0 12")));
        raiseAlarm(0, 1);
        raiseAlarm(1, 4);
        QCOMPARE(alarms()->rowCount(), 3);
        QVERIFY(alarms()->item(1, 2)->text().startsWith(QLatin1String("Exteranl")));
        QCOMPARE(m_list->countButton()->text(), QStringLiteral("3/3"));

        doubleClick(1, 1);
        QCOMPARE(m_list->countButton()->text(), QStringLiteral("2/3"));
        QCOMPARE(status(1), QStringLiteral("Processed"));
        QCOMPARE(alarms()->item(1, 1)->background().color(), QColor(219, 221, 225));
        doubleClick(1, 3); // the time column changes nothing
        QCOMPARE(m_list->countButton()->text(), QStringLiteral("2/3"));
        doubleClick(1, 1);
        QCOMPARE(m_list->countButton()->text(), QStringLiteral("3/3"));
        QCOMPARE(alarms()->item(1, 1)->background().color(), QColor(255, 0, 0));

        m_list->countButton()->click();
        QCOMPARE(m_list->countButton()->text(), QStringLiteral("0/3"));
        for (int r = 0; r < 3; ++r)
            QCOMPARE(status(r), QStringLiteral("Processed"));

        m_list->clearButton()->click();
        QCOMPARE(alarms()->rowCount(), 0);
        QCOMPARE(m_list->countButton()->text(), QStringLiteral("0/0"));
        raiseAlarm(3, 4);
        QCOMPARE(alarms()->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(m_list->countButton()->text(), QStringLiteral("1/1"));
    }

    // A device's alarm that starts and then ends is listed as started, then stopped, whatever
    // its type; only the start sounds.
    void listShowsStartThenStop_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("stopped");
        QTest::addColumn<QString>("sound");
        QTest::newRow("motion") << 4 << "Motion Detect Happen "
                                << "Motion Detect Stop"
                                << "motion.wav";
        QTest::newRow("input") << 1 << "Exteranl Happen"
                               << "Exteranl Stop"
                               << "outAlarm.wav";
    }
    void listShowsStartThenStop()
    {
        QFETCH(int, code);
        QFETCH(QString, started);
        QFETCH(QString, stopped);
        QFETCH(QString, sound);
        CMainIni::setSoundMD(true);
        CMainIni::setSoundIOAlarm(true);
        m_list->clearButton()->click();
        this->sound.played.clear();
        raiseAlarm(2, code, 1);
        raiseAlarm(2, code, 0);
        QCOMPARE(alarms()->item(0, 2)->text(), started);
        QCOMPARE(alarms()->item(1, 2)->text(), stopped);
        QCOMPARE(this->sound.played, QStringList{CGlobalData::Instance()->soundDir() + sound});
    }

    // The main program's alarm recording: with "AlarmGlobal/AlarmRecord" on, an input alarm of
    // a shown channel, raised and ended on the device, records a file that begins with the
    // pre-record time of video before the alarm (its first picture's device time and its
    // length), ends after it, and that ffprobe reads.
    void alarmRecordingOfTheMainProgram()
    {
        QTemporaryDir disk;
        RecordSettings settings;
        settings.LeaveSpace = 0; // the disk needs a gigabyte free only
        settings.PackageTime = 30;
        settings.Disks = {disk.path().toStdString() + "/"};
        s_diskChosen = false;
        s_disk = disk.path();
        // The disk guard tells the disk it takes in a debug line of its category.
        QLoggingCategory::setFilterRules(QStringLiteral("kovalin.recording.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(noteChosenDisk);
        QCOMPARE(Zabrel_Client_SetRecordSettings(&settings), 1);
        // The library's disk guard takes the disk at its next pass.
        QTRY_VERIFY_WITH_TIMEOUT(s_diskChosen, 30000);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        CMainIni::setAlarmRecord(true);
        CMainIni::setPreRecordTime(5);
        CAlarmRecordHandle handle;     // the channels keep five seconds from here on
        handle.setTimerEnabled(false); // the test ticks
        PreviewWindow window(40, 0x7100);
        Zabrel_Client_StartPreview(int32_t(m_device), 40, 2, 1, 0);
        // Six seconds of pictures (25 a second) shown: more than five held.
        QTRY_VERIFY_WITH_TIMEOUT(window.sink->delivered() >= 6 * 25, 30000);
        connect(DeviceTestKit::logic(), &CGlobalLogic::alarmInfo, &handle, &CAlarmRecordHandle::onAlarmInfo);
        const int64_t raised = QDateTime::currentSecsSinceEpoch();
        raiseAlarm(2, 1, 1);
        raiseAlarm(2, 1, 0);
        QVERIFY(handle.isRecording(m_device, 2));
        const QString folder = disk.filePath(QStringLiteral("Records/Alarm/41"));
        QTRY_COMPARE_WITH_TIMEOUT(QDir(folder).entryList(QDir::Files).size(), 1, 30000);
        const QString path = folder + QLatin1Char('/') + QDir(folder).entryList(QDir::Files).first();
        // Pictures after the alarm in the file before the recording ends.
        QTRY_VERIFY_WITH_TIMEOUT(!aviKeyTimes(path).isEmpty() && aviKeyTimes(path).last() > raised, 30000);
        for (int tick = 0; tick < CAlarmRecordHandle::kTicks; ++tick)
            handle.onTick();
        QVERIFY(!handle.isRecording(m_device, 2));
        Zabrel_RecordInfo found[4] = {};
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                int32_t n = 4;
                return Zabrel_Client_QureyLocalRecordByChannel(int32_t(m_device), 2, raised - 3600, raised + 3600, 1,
                                                               found, &n)
                       == 1;
            }(),
            30000);
        QCOMPARE(QString::fromUtf8(found[0].FileName), QDir::cleanPath(path));
        // Clocks of a second's resolution on both sides: the alarm may be taken in the second
        // after it was raised.
        QVERIFY2(found[0].StartTime <= raised - 4 && found[0].StartTime >= raised - 7,
                 qPrintable(QStringLiteral("%1 %2").arg(found[0].StartTime).arg(raised)));
        QVERIFY(found[0].EndTime > raised);
        const QStringList fields = probeVideo(path);
        QCOMPARE(fields.value(0), QStringLiteral("h264"));
        QVERIFY2(fields.value(1).toInt() >= 5 * 25, qPrintable(fields.join(QLatin1Char(','))));
        const QList<qint64> keys = aviKeyTimes(path);
        QVERIFY(!keys.isEmpty());
        QVERIFY2(keys.first() <= raised - 4 && keys.first() >= raised - 8,
                 qPrintable(QStringLiteral("%1 %2").arg(keys.first()).arg(raised)));
        Zabrel_Client_StopPreviewByWnd(40);
        CMainIni::setAlarmRecord(false);
    }

    // The desktop tip counts the same rows as the list.
    void desktopTipCountsTheList()
    {
        auto *tip = qobject_cast<CDesktopInfoTipWidget *>(
            CFuncWidgetManager::Instance()->existingWidget(FunctionPage::DesktopAlarmTip));
        QVERIFY(tip);
        QObject::connect(DeviceTestKit::models(), &CModelManager::updateUnprocessedAlarmNum, tip,
                         &CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum, Qt::UniqueConnection);
        raiseAlarm(0, 4);
        QCOMPARE(tip->countLabel()->text(), QString::number(alarms()->rowCount()));
        QCOMPARE(m_list->countButton()->text(), QStringLiteral("%1/%1").arg(alarms()->rowCount()));
    }

    // The hidden log-number choice starts at the stored index and stores a change.
    void logsNumber()
    {
        QCOMPARE(m_list->logsNumber()->count(), 3);
        QCOMPARE(m_list->logsNumber()->itemData(2).toInt(), 3);
        QCOMPARE(m_list->logsNumber()->itemText(2), QStringLiteral("9"));
        m_list->logsNumber()->setCurrentIndex(2);
        QCOMPARE(CMainIni::getLogsNumType(), 2);
        m_list->logsNumber()->clear();
        QCOMPARE(CMainIni::getLogsNumType(), 2);
    }
};

QTEST_MAIN(tst_alarmcentre)
#include "tst_alarmcentre.moc"
