// The live page against the real library and the device emulator: opening by the tree's
// double-click road and by drop, stopping by window, channel and device, the offline message
// and video back after resume, PTZ commands reaching the emulator, colours round trip.

#include <QMimeData>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "core/CGlobalLogic.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "live/CColorControlWidget.h"
#include "live/CDisplayWidget.h"
#include "live/CPtzCtrlPanel.h"
#include "live/CRealPlayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "live/QSubWidget.h"

// Drives one page, one emulator and one device through all the tests, so each test starts from the
// windows the previous one left. Qt Test runs the slots in the order they are declared: the
// double-click test leaves windows 1 and 2 playing, the drop adds window 3, the stop test empties
// all four, and the PTZ test opens window 0 again for the colour and offline tests. A test moved
// or run alone must first open what it needs.
class TestLivePage : public QObject
{
    Q_OBJECT

    EmulatorProcess m_emulator;
    CGlobalLogic *m_logic = nullptr;
    long m_device = 0;
    CRealPlayWidget *m_page = nullptr;

    CVideoWidget *cell(int index) const { return m_page->displayWidget()->grid()->cellAt(index); }
    // The emulator's whole status line for device 0. The tests only compare it for a change, so
    // they don't depend on its layout.
    QString ptzState() { return m_emulator.command(QStringLiteral("device 0")); }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_emulator.start(1, 4, {QStringLiteral("--keepalive"), QStringLiteral("1000")}),
                 qPrintable(m_emulator.errorString()));
        QVERIFY(LiveSessionKit::loginAdmin());
        m_logic = CGlobalLogic::Instance();
        // Set up before the device is added, so a connection reported during the add is still
        // counted.
        QSignalSpy online(m_logic, &CGlobalLogic::deviceConnected);
        m_device = LiveSessionKit::addEmulatorDevice(m_emulator, QStringLiteral("Gate"), 4);
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));
        QTRY_VERIFY_WITH_TIMEOUT(online.size() > 0, 30000);
        m_page = new CRealPlayWidget(nullptr, 0);
        m_page->resize(1024, 700);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
    }

    void cleanupTestCase()
    {
        // The page goes before the library is shut down, because its cells and slots work through
        // the library.
        delete m_page;
        LiveSessionKit::shutDown();
    }

    void doubleClickFillsConsecutiveWindows()
    {
        QCOMPARE(m_page->currentWindow(), 0);
        // Emitting the tree's signal runs the page's own slot without needing a filled tree or a
        // mouse position.
        emit m_page->deviceTree()->realPlay(m_device, 0, 1, 0);
        emit m_page->deviceTree()->realPlay(m_device, 1, 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->isPlaying() && cell(1)->isPlaying(), 30000);
        // Each open moves the current window on by one, 0 to 1 to 2, so the next open lands in
        // window 2.
        QCOMPARE(m_page->currentWindow(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->videoFrame()->presentedFrames() >= 2, 30000);
        // The same channel again moves, it is never shown twice.
        emit m_page->deviceTree()->realPlay(m_device, 0, 1, 0);
        QTRY_VERIFY2_WITH_TIMEOUT(cell(2)->isPlaying() && !cell(0)->isPlaying(),
                                  qPrintable(QStringLiteral("window 0 %1, window 2 %2")
                                                 .arg(m_logic->isWindowPlaying(0))
                                                 .arg(m_logic->isWindowPlaying(2))),
                                  60000);
    }

    void dropOpensInTheCellUnderThePointer()
    {
        QMimeData data;
        // The payload is the device id and the channel as decimal text: device 5 gives "5,3".
        data.setData(QLatin1String(CRealPlayWidget::ChannelMimeType), QByteArray::number(qlonglong(m_device)) + ",3");
        const QPoint at = cell(3)->mapTo(m_page, cell(3)->rect().center());
        // From outside the program: ignored.
        QDropEvent outside(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        // No drag is running, so the event has no source widget inside the program, although its
        // data is well formed.
        QCoreApplication::sendEvent(m_page, &outside);
        QTest::qWait(200);
        QVERIFY(!cell(3)->isPlaying());
        // A drag the tree started: the drop opens the channel in the cell under the pointer.
        QVERIFY(m_page->openDropped(m_device, 3, at));
        QTRY_VERIFY_WITH_TIMEOUT(cell(3)->isPlaying(), 30000);
        // The key joins device and channel, so this proves which channel plays, not just that
        // something does.
        QCOMPARE(m_page->displayWidget()->windowKey(3), makeWndChannelKey(m_device, 3));
    }

    void stopByWindowChannelAndDevice()
    {
        m_page->onStopVideo(3);
        QTRY_VERIFY_WITH_TIMEOUT(!cell(3)->isPlaying(), 30000);
        // Stops by channel, not by window: channel 1 has been in window 1 since the double-click
        // test.
        m_page->onStopRealPlay(m_device, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!cell(1)->isPlaying(), 30000);
        m_page->setCurrentWindow(0);
        // Fills windows from the current one, so it must be 0 for the device's four channels to
        // reach window 3.
        m_page->onPlayDevice(m_device, 1);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->isPlaying() && cell(3)->isPlaying(), 30000);
        m_page->onStopDevice(m_device);
        QTRY_VERIFY_WITH_TIMEOUT(!cell(0)->isPlaying() && !cell(1)->isPlaying() && !cell(2)->isPlaying()
                                     && !cell(3)->isPlaying(),
                                 30000);
    }

    void ptzReachesTheDevice()
    {
        m_page->setCurrentWindow(0);
        emit m_page->deviceTree()->realPlay(m_device, 0, 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->isPlaying(), 30000);
        // Opening the channel moved the current window on; it is set back so that the panel steers
        // window 0.
        m_page->setCurrentWindow(0);
        CPtzCtrlPanel *panel = m_page->displayWidget()->grid()->ptzPanel();
        panel->speedSlider()->setValue(8);
        QCOMPARE(m_page->ptzSpeed(), 8);
        CCommandButton *right = panel->pad()->sector(3);
        QVERIFY(right);
        const QString before = ptzState();
        emit right->clicked(3, 1); // pressed
        QTRY_VERIFY_WITH_TIMEOUT(ptzState() != before, 20000);
        const QString moving = ptzState();
        // The release must change the device's state a second time, which shows that letting go
        // sends a command of its own.
        emit right->clicked(3, 0); // released
        QTRY_VERIFY_WITH_TIMEOUT(ptzState() != moving, 20000);
        int command = 0, value = 0;
        // The mapping is static and needs no page: 14 with 255 gives command 19, 0 with 1 gives
        // value 0, and 22 is refused with false.
        QVERIFY(CRealPlayWidget::ptzCommandFor(14, 255, &command, &value));
        QCOMPARE(command, 19);
        QVERIFY(CRealPlayWidget::ptzCommandFor(0, 1, &command, &value));
        QCOMPARE(value, 0);
        QVERIFY(!CRealPlayWidget::ptzCommandFor(22, 1, &command, &value));
    }

    void coloursRoundTrip()
    {
        CVideoWnd *grid = m_page->displayWidget()->grid();
        // The colour control works on the active cell, so cell 0 is chosen before the slider
        // moves.
        grid->slot_setActiveWnd(grid->getWndByIndex(0));
        CColorControlWidget *colour = grid->colorControl();
        colour->hueSlider()->setValue(100);
        // Starts at zero, so a hue of 100 can only have come from the library.
        ColorInfo back{0, 0, 0, 0};
        QTRY_VERIFY_WITH_TIMEOUT(m_logic->getColorInfo(0, &back) >= 0 && back.Hue == 100, 10000);
        // Another cell and back: the control shows what the library holds for the window.
        grid->slot_setActiveWnd(grid->getWndByIndex(1));
        grid->slot_setActiveWnd(grid->getWndByIndex(0));
        QCOMPARE(colour->hueSlider()->value(), 100);
    }

    void offlineMessageAndBack()
    {
        // Relies on the video the PTZ test opened in window 0.
        QVERIFY(cell(0)->isPlaying());
        m_emulator.ok(QStringLiteral("kill 0"));
        QTRY_VERIFY_WITH_TIMEOUT(!cell(0)->surface()->messageText().isEmpty(), 60000);
        m_emulator.ok(QStringLiteral("resume 0"));
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->isPlaying() && cell(0)->surface()->messageText().isEmpty(), 90000);
        // A cell can count as playing while its picture stands still, so the frame counter must
        // also grow: from 40 seen it has to reach 43.
        const uint64_t seen = cell(0)->videoFrame()->presentedFrames();
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->videoFrame()->presentedFrames() > seen + 2, 30000);
    }
};

QTEST_MAIN(TestLivePage)
#include "tst_livepage.moc"
