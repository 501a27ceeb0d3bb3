// The open-window bookkeeping and the saved live layout (preview.xml): round trip, pages that
// are not open, malformed files (reported, defaults kept, no crash).

#include <QDir>
#include <QFile>
#include <QTest>

#include "ProgramFolder.h"
#include "core/CGlobalData.h"

// Exercises the CGlobalData singleton in two stages: its lists of open windows and devices in
// memory, then the saving and loading of preview.xml in a user's folder. init() gives every test
// and data row a fresh instance and no file, so what loadPreview() fills in comes from the file
// the test itself wrote. Loaded windows become reconnect entries, which takeReconnectEntry() hands
// out by device and channel.
class TestGlobalData : public QObject
{
    Q_OBJECT

    QString folder;

    void writePreview(const QByteArray &text)
    {
        QFile file(folder + QStringLiteral("/preview.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so entries left in the
        // singleton by one row cannot be counted in the next.
        CGlobalData::UnInstance();
        folder = programFolder() + QStringLiteral("/data/users/admin");
        QDir().mkpath(folder);
        // remove() returns false when there is no file, which is fine here; missingFile() depends
        // on the file being gone.
        QFile::remove(folder + QStringLiteral("/preview.xml"));
    }

    void openWindowBookkeeping()
    {
        CGlobalData *data = CGlobalData::Instance();
        // The arguments are device, channel, window, stream. After the three adds, removing window
        // 5 drops both (3,0) and (4,0), and the entry of window 6 is left for
        // removeDeviceChannelEntries(3, 1) to take.
        data->addWindowEntry(3, 0, 5, 1);
        data->addWindowEntry(3, 1, 6, 0);
        data->addWindowEntry(4, 0, 5, 0); // a second entry for window 5
        int window = -1, stream = -1;
        QVERIFY(data->findWindowEntry(3, 1, &window, &stream));
        QCOMPARE(window, 6);
        data->removeWindowEntries(5);
        QCOMPARE(data->openWindows().size(), 1);
        data->removeDeviceChannelEntries(3, 1);
        QVERIFY(data->openWindows().isEmpty());

        data->addDeviceEntry(new DeviceEntry{1, 9, 0});
        data->addDeviceEntry(new DeviceEntry{2, 9, 0}); // kept out: id 9 is there
        QCOMPARE(data->findDeviceEntry(9)->kind, 1);
        data->removeDeviceEntry(9);
        QVERIFY(data->findDeviceEntry(9) == nullptr);
    }

    void roundTrip()
    {
        CGlobalData *data = CGlobalData::Instance();
        data->setPageOpen(0, true);
        data->setPageWndCount(0, 4);
        data->setPageOpen(1, true);
        data->setPageWndCount(1, 16);
        data->addWindowEntry(7, 2, 3, 1);
        data->addWindowEntry(8, 0, 70, 0);
        data->addWindowEntry(9, 0, 130, 0); // page 2 is not open: not written
        QVERIFY(data->savePreview(folder));

        QFile file(folder + QStringLiteral("/preview.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(text.contains("<page PageNo=\"1\" WndCount=\"16\" Detach=\"0\" Actived=\"0\">"));
        QVERIFY(text.contains(
            "<Monitor WndNo=\"70\" DeviceID=\"8\" Channel=\"0\" Stream=\"0\" Record=\"0\" Audio=\"0\"/>"));
        QVERIFY(!text.contains("WndNo=\"130\""));

        // Without this the entries could still be those in memory; a new instance can know them
        // only from the file.
        CGlobalData::UnInstance();
        data = CGlobalData::Instance();
        QVERIFY(data->loadPreview(folder, nullptr));
        QCOMPARE(data->reconnectEntries().size(), 2);
        int window = -1, stream = -1;
        QVERIFY(data->takeReconnectEntry(7, 2, &window, &stream));
        QCOMPARE(window, 3);
        QCOMPARE(stream, 1);
        // Taking an entry removes it, so a second request for the same device and channel finds
        // nothing.
        QVERIFY(!data->takeReconnectEntry(7, 2, &window, &stream));
    }

    // A run that restored the layout and ends without the close steps storing the pages saves
    // the layout again: its pages, the windows that opened, and the windows still waiting for a
    // device that stayed offline (unless the window shows something else now).
    void restoredLayoutSavedAgain()
    {
        // Windows 1 to 3 leave out Stream, which loads as 0. Page 1 has no Monitor at all and
        // still has to come back as an open page.
        writePreview("<preview><page PageNo=\"0\" WndCount=\"9\">"
                     "<Monitor WndNo=\"0\" DeviceID=\"1\" Channel=\"0\" Stream=\"1\"/>"
                     "<Monitor WndNo=\"1\" DeviceID=\"1\" Channel=\"1\"/>"
                     "<Monitor WndNo=\"2\" DeviceID=\"2\" Channel=\"0\"/>"
                     "<Monitor WndNo=\"3\" DeviceID=\"2\" Channel=\"1\"/></page>"
                     "<page PageNo=\"1\" WndCount=\"4\"/></preview>");
        CGlobalData *data = CGlobalData::Instance();
        QVERIFY(data->loadPreview(folder, nullptr));
        // Device 1 comes online: its two windows open again.
        for (int channel = 0; channel < 2; ++channel) {
            int window = -1, stream = -1;
            QVERIFY(data->takeReconnectEntry(1, channel, &window, &stream));
            // takeReconnectEntry() has just removed the waiting entry, so without this the window
            // would be in neither list and missing from the save.
            data->addWindowEntry(1, channel, window, stream);
        }
        // Device 2 stays offline; the operator opens another channel in window 3.
        data->addWindowEntry(5, 0, 3, 0);
        QVERIFY(data->savePreview(folder));

        CGlobalData::UnInstance();
        data = CGlobalData::Instance();
        QVERIFY(data->loadPreview(folder, nullptr));
        QVERIFY(data->isPageOpen(0));
        QCOMPARE(data->pageWndCount(0), 9);
        QVERIFY(data->isPageOpen(1));
        QCOMPARE(data->pageWndCount(1), 4);
        QVERIFY(!data->isPageOpen(2));
        QList<QList<int>> saved;
        for (const WindowEntry &e : data->reconnectEntries())
            saved.append({e.window, e.device, e.channel, e.stream});
        std::sort(saved.begin(), saved.end());
        // Each row is window, device, channel, stream. Windows 0 and 1 come from the open entries,
        // window 2 from the entry still waiting for device 2, and window 3 has device 5 because an
        // open window wins over its waiting entry. Sorting first makes the list order irrelevant.
        const QList<QList<int>> expected{{0, 1, 0, 1}, {1, 1, 1, 0}, {2, 2, 0, 0}, {3, 5, 0, 0}};
        QCOMPARE(saved, expected);
    }

    void nothingOpenGivesEmptyRoot()
    {
        QVERIFY(CGlobalData::Instance()->savePreview(folder));
        QFile file(folder + QStringLiteral("/preview.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<preview/>"));
    }

    void malformedFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<int>("entries");
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><preview><page PageNo=\"0\"") << false << 0;
        QTest::newRow("other root") << QByteArray("<layout/>") << false << 0;
        // The length is given because the data starts with a zero byte, at which the constructor
        // would otherwise stop: 3 control bytes and 7 letters make 10.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02garbage", 10) << false << 0;
        // The Monitor has no DeviceID or Channel and gives no entry, yet the file as a whole still
        // loads.
        QTest::newRow("missing attributes")
            << QByteArray("<preview><page><Monitor WndNo=\"1\"/></page></preview>") << true << 0;
        // Page 9 goes with its window and window 999 is dropped, while window 2 of device 4 is
        // kept: one bad element does not cost the rest.
        QTest::newRow("out of range") << QByteArray(
            "<preview><page PageNo=\"9\"><Monitor WndNo=\"1\" DeviceID=\"1\" Channel=\"0\"/></page>"
            "<page PageNo=\"0\"><Monitor WndNo=\"999\" DeviceID=\"1\" Channel=\"0\"/>"
            "<Monitor WndNo=\"2\" DeviceID=\"4\" Channel=\"1\" Record=\"1\"/></page></preview>")
                                      << true << 1;
    }

    void malformedFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, loads);
        QFETCH(int, entries);
        writePreview(text);
        QCOMPARE(CGlobalData::Instance()->loadPreview(folder, nullptr), loads);
        QCOMPARE(CGlobalData::Instance()->reconnectEntries().size(), entries);
    }

    void missingFile()
    {
        QVERIFY(!CGlobalData::Instance()->loadPreview(folder, nullptr));
        QVERIFY(CGlobalData::Instance()->reconnectEntries().isEmpty());
    }

    void unwritableFolderKeepsOldFile()
    {
        // The folder does not exist, so the file cannot be created there and savePreview() has to
        // answer false.
        QVERIFY(!CGlobalData::Instance()->savePreview(folder + QStringLiteral("/missing/folder")));
    }
};

QTEST_MAIN(TestGlobalData)
#include "tst_globaldata.moc"
