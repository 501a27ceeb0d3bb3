#include <QtTest>

#include <QAbstractScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include "DeviceTestKit.h"
#include "core/CAppVersionInfo.h"
#include "playback/CThessorDeviceSetItem.h"
#include "playback/CThessorDeviceSetWidget.h"
#include "playback/CThessorVersionWidget.h"
#include "playback/ThessorChannelRules.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

using namespace ThessorChannelRules;

// The record-plan channel list: its rules (checks, store positions, drag data, grid size) and
// the "Device Set" tab against the real library's record-plan store and an emulated device of
// 40 channels; the "Version" tab.
class tst_thessorchannels : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    int m_device = 0;
    static inline int s_answer = 0;
    static void answer(CMessageBox *box)
    {
        if (box->buttons().size() > s_answer)
            box->buttons().at(s_answer)->click();
    }

    static QList<ThessorDeviceInfo> stored()
    {
        ThessorDeviceInfo records[kMaxChannels];
        std::memset(records, 0, sizeof records);
        const int n = qBound(0, CGlobalLogic::Instance()->getAllThessorDevices(records), kMaxChannels);
        return QList<ThessorDeviceInfo>(records, records + n);
    }

    static ThessorDeviceInfo entry(int id, int device, int channel)
    {
        ThessorDeviceInfo r = emptyRecord(id);
        r.DeviceID = device;
        r.RecordChannel = channel;
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(kit.start(1, 40), qPrintable(kit.emu.errorString()));
        CMessageBox::setPromptHook(&answer);
    }

    void cleanupTestCase() { DeviceTestKit::stop(); }

    void gridSize_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QSize>("size");
        QTest::newRow("5 in 4 columns") << 5 << 4 << QSize(780, 340);
        QTest::newRow("none") << 0 << 4 << QSize(780, 20);
        QTest::newRow("36 in 6 columns") << 36 << 6 << QSize(1160, 980);
        QTest::newRow("4 in 4 columns") << 4 << 4 << QSize(780, 180);
    }

    void gridSize()
    {
        QFETCH(int, entries);
        QFETCH(int, columns);
        QTEST(contentSize(entries, columns), "size");
        QCOMPARE(columnsFor(1621, 1920), 6);
        QCOMPARE(columnsFor(1620, 1920), 4);
        // As many as the room shows: six need 1160 pixels, four 780, one at the least.
        QCOMPARE(columnsWithin(6, 1160), 6);
        QCOMPARE(columnsWithin(6, 1159), 5);
        QCOMPARE(columnsWithin(6, 802), 4);
        QCOMPARE(columnsWithin(4, 100), 1);
    }

    void dragFormat_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<long>("device");
        QTest::addColumn<int>("channel");
        QTest::newRow("channel") << ThessorChannelRules::dragData(12, 3) << true << 12L << 3;
        QTest::newRow("whole device") << ThessorChannelRules::dragData(7, -1) << true << 7L << -1;
        QTest::newRow("one part") << QByteArray("12") << false << 0L << 0;
        QTest::newRow("three parts") << QByteArray("1_2_3") << false << 0L << 0;
        QTest::newRow("not numbers") << QByteArray("a_b") << false << 0L << 0;
    }

    void dragFormat()
    {
        QFETCH(QByteArray, data);
        long device = 0;
        int channel = 0;
        QTEST(parseDragData(data, &device, &channel), "ok");
        QTEST(device, "device");
        QTEST(channel, "channel");
    }

    // After entry 2 of 5 goes, the three behind it move up and the rest of the store is emptied.
    void positionsAfterARemoval()
    {
        QList<ThessorDeviceInfo> list{entry(1, 5, 0), entry(3, 5, 2), entry(4, 5, 3), entry(5, 5, 4)};
        const QList<ThessorDeviceInfo> writes = positionWrites(&list);
        QCOMPARE(writes.size(), 3 + (kMaxChannels - 4));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(writes[i].ID, i + 2);
            QCOMPARE(writes[i].RecordChannel, i + 2);
        }
        QCOMPARE(writes[3].ID, 5);
        QCOMPARE(writes[3].DeviceID, -1);
        QCOMPARE(writes[3].RecordChannel, -1);
        QCOMPARE(writes.last().ID, kMaxChannels);
        QCOMPARE(list[3].ID, 4);
    }

    void channelRecordAndChecks()
    {
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        d.ID = 9;
        d.Port = 34567;
        d.Vendor = 1;
        DeviceInputRules::copyToField(d.Name, QStringLiteral("Gate"));
        const ThessorDeviceInfo r = channelRecord(d, 2, 4, QString(30, QChar(0x95E8))); // 90 bytes of UTF-8
        QCOMPARE(r.ID, 4);
        QCOMPARE(r.DeviceID, 9);
        QCOMPARE(r.RecordChannel, 2);
        QCOMPARE(QByteArray(r.Name), QByteArray("Gate"));
        QCOMPARE(r.Port, 34567);
        QCOMPARE(r.VendorType, 1);
        QCOMPARE(r.StreamType, 0);
        QCOMPARE(r.RecordLen, 10);
        QCOMPARE(r.AlarmRecordLen, 60);
        QCOMPARE(QString::fromUtf8(r.ChannelName), QString(21, QChar(0x95E8))); // cut on a character

        d.LoginID = 0;
        QCOMPARE(checkAdd(d, 0, false), QStringLiteral("Device is  not login,.And can not add."));
        d.LoginID = 3;
        QCOMPARE(checkAdd(d, 36, false), QStringLiteral("Max record plan channel number."));
        QCOMPARE(checkAdd(d, 2, true), QStringLiteral("This device's id has added."));
        QCOMPARE(checkAdd(d, 35, false), QString());
    }

    void deviceSetAgainstTheStore()
    {
        m_device = kit.addEmulated(0, QStringLiteral("Forty"));
        QVERIFY(m_device > 0);
        QTRY_VERIFY_WITH_TIMEOUT(kit.treeDevice(DeviceTree, m_device)->data(DeviceIdRole).toInt() > 0, 30000);
        const int offline = kit.logic()->addDevice(0, 0, QStringLiteral("127.0.0.60"), 1, QString(),
                                                   QStringLiteral("admin"), QString(), QStringLiteral("away"), 0, 0, 2);
        QVERIFY(offline > 0);

        CThessorDeviceSetWidget tab;
        tab.resize(1000, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QCOMPARE(tab.items().size(), 0);
        // The columns the tab's width asks for, as many as its list shows beside a scroll bar.
        const auto *area = qobject_cast<QAbstractScrollArea *>(tab.content()->parentWidget()->parentWidget());
        QVERIFY(area);
        const int columns = columnsWithin(columnsFor(tab.width(),
                                                     QGuiApplication::primaryScreen()->availableGeometry().width()),
                                          area->width() - 2 * area->frameWidth()
                                              - area->verticalScrollBar()->sizeHint().width());
        QCOMPARE(tab.content()->size(), contentSize(0, columns));
        QVERIFY(tab.content()->width() <= area->viewport()->width());

        // An offline device, a channel twice.
        tab.onAddDeviceToThessor(offline, 0);
        QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Device is  not login,.And can not add."));
        tab.onAddDeviceToThessor(m_device, 5);
        QCOMPARE(tab.items().size(), 1);
        QCOMPARE(tab.items()[0]->labelText(), QStringLiteral("Forty:%1").arg(kit.models()->channelText(m_device, 5)));
        tab.onAddDeviceToThessor(m_device, 5);
        QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("This device's id has added."));
        QCOMPARE(stored().size(), 1);

        // The whole device: "No" adds nothing, "Yes" fills the list to 36.
        s_answer = 1;
        tab.onAddDevicePlanByDrag(m_device, -1);
        QCOMPARE(tab.items().size(), 1);
        s_answer = 0;
        tab.onAddDevicePlanByDrag(m_device, -1);
        QCOMPARE(tab.items().size(), kMaxChannels);
        QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Max record plan channel number."));
        QList<ThessorDeviceInfo> now = stored();
        QCOMPARE(now.size(), kMaxChannels);
        QCOMPARE(now.last().ID, kMaxChannels);
        QCOMPARE(tab.content()->size(), contentSize(kMaxChannels, columns));
        tab.onAddDevicePlanByDrag(m_device + 1000, 0);
        QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Device is not existing."));

        // The second entry's close button: the store moves up, the channel's times go.
        ThessorTimeInfo times;
        std::memset(&times, 0, sizeof times);
        times.DeviceID = m_device;
        times.Channel = tab.items()[1]->deviceInfo().RecordChannel;
        times.Days[0].Periods[0] = {ThessorRecordType_Normal, 0, 3600};
        QCOMPARE(kit.logic()->addThessorTime(&times), 1);
        const int removedChannel = times.Channel;
        const int thirdChannel = tab.items()[2]->deviceInfo().RecordChannel;
        tab.items()[1]->closeButton()->click();
        QCOMPARE(tab.items().size(), kMaxChannels - 1);
        now = stored();
        QCOMPARE(now.size(), kMaxChannels - 1);
        QCOMPARE(now[1].ID, 2);
        QCOMPARE(now[1].RecordChannel, thirdChannel);
        for (const ThessorDeviceInfo &r : now)
            QVERIFY(r.RecordChannel != removedChannel);
        ThessorTimeInfo left;
        std::memset(&left, 0, sizeof left);
        QCOMPARE(kit.logic()->getThessorTimeByIDandChannel(&left, m_device, removedChannel), 0);

        // A fresh tab shows what the store holds.
        CThessorDeviceSetWidget again;
        again.show();
        QCOMPARE(again.items().size(), kMaxChannels - 1);
        QCOMPARE(again.items()[1]->deviceInfo().RecordChannel, thirdChannel);
        QVERIFY(kit.logic()->removeDevice(offline) >= 0);
    }

    void versionTab()
    {
        QFile file(programFolder() + QStringLiteral("/version.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[info]\nappname=Lunvik\nversion=V1.0.0.0\n[ThessorInfo]\nappname=Plan\nversion=V9.8.7.6\n");
        file.close();
        CThessorVersionWidget tab;
        QCOMPARE(tab.nameText(), QStringLiteral("Plan"));
        QCOMPARE(tab.versionText(), QStringLiteral("V9.8.7.6"));
        QCOMPARE(tab.channelsText(), QStringLiteral("36"));
        // Without the group the texts are empty; the channel limit stays.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[info]\nappname=Lunvik\n");
        file.close();
        CThessorVersionWidget bare;
        QCOMPARE(bare.nameText(), QString());
        QCOMPARE(bare.channelsText(), QStringLiteral("36"));
    }
};

QTEST_MAIN(tst_thessorchannels)
#include "tst_thessorchannels.moc"
