// The live page while a device does not answer: the stalled device's window is opened, clicked,
// recorded and closed, and a healthy window beside it is worked the same way, while a 1 ms timer
// on the GUI thread measures how late it runs. The library opens the stalled stream on its own
// thread; nothing the page asks may wait for that open.

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "EmulatorProcess.h"
#include "GuiStallMeter.h"
#include "LiveSessionKit.h"
#include "ProgramFolder.h"
#include "core/CGlobalLogic.h"
#include "live/CDisplayWidget.h"
#include "live/CMonitorWidget.h"
#include "live/CRealPlayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWnd.h"
#include "zabrel_client.h"

namespace {
// Far above any healthy hand-over on a loaded machine, far below the seconds a device exchange
// takes when it waits for an answer that never comes.
constexpr double kStallBoundMs = 1000;
} // namespace

class TestLiveStall : public QObject
{
    Q_OBJECT

    EmulatorProcess m_emulator;
    CGlobalLogic *m_logic = nullptr;
    long m_healthy = 0;
    long m_stalled = 0;
    CRealPlayWidget *m_page = nullptr;

    CMonitorWidget *cell(int index) const
    {
        return qobject_cast<CMonitorWidget *>(m_page->displayWidget()->grid()->cellAt(index));
    }
    void open(int window, long device, int channel)
    {
        m_page->setCurrentWindow(window);
        m_page->onRealPlay(device, channel, 1, 1);
    }
    // What the operator does to a window: select it, press record, press record again.
    void workWindow(int index)
    {
        QTest::mouseClick(cell(index)->videoFrame(), Qt::LeftButton);
        QTest::mouseClick(cell(index)->recordButton(), Qt::LeftButton);
        QTest::mouseClick(cell(index)->recordButton(), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        // The library keeps one device per address.
        QVERIFY2(m_emulator.start(2, 2, {QStringLiteral("--address-list"), QStringLiteral("127.0.0.21,127.0.0.22")}),
                 qPrintable(m_emulator.errorString()));
        QVERIFY(LiveSessionKit::loginAdmin());
        m_logic = CGlobalLogic::Instance();
        QSignalSpy online(m_logic, &CGlobalLogic::deviceConnected);
        m_healthy = LiveSessionKit::addEmulatorDevice(m_emulator, QStringLiteral("Gate"), 2, 0);
        m_stalled = LiveSessionKit::addEmulatorDevice(m_emulator, QStringLiteral("Dock"), 2, 1);
        QVERIFY(m_healthy > 0 && m_stalled > 0);
        QTRY_VERIFY_WITH_TIMEOUT(online.size() >= 2, 30000);

        const QString disk = programFolder() + QStringLiteral("/disk/");
        QVERIFY(QDir().mkpath(disk));
        RecordSettings settings;
        m_logic->getRecordSettings(&settings);
        settings.Disks = {disk.toStdString()};
        QCOMPARE(Zabrel_Client_SetRecordSettings(&settings), 1);

        m_page = new CRealPlayWidget(nullptr, 0);
        m_page->resize(1024, 700);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
    }

    void cleanupTestCase()
    {
        m_emulator.command(QStringLiteral("resume 1"));
        delete m_page;
        LiveSessionKit::shutDown();
    }

    void stalledWindowNeverHoldsTheGui()
    {
        open(0, m_healthy, 0);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->isPlaying(), 30000);
        // The second device stops answering; its channel is asked for while it says nothing.
        QVERIFY(m_emulator.ok(QStringLiteral("stall 1")));
        GuiStallMeter meter;
        meter.start();
        open(1, m_stalled, 0);
        open(2, m_stalled, 1);
        // The library's thread now waits for the stalled device; the operator goes on working.
        QElapsedTimer working;
        working.start();
        while (working.elapsed() < 3000) {
            workWindow(1);
            workWindow(0);
            workWindow(2);
            QTest::qWait(50);
        }
        QTest::mouseClick(cell(1)->closeButton(), Qt::LeftButton);
        QTest::mouseClick(cell(2)->closeButton(), Qt::LeftButton);
        QTest::mouseClick(cell(0)->closeButton(), Qt::LeftButton);
        QTest::qWait(200);
        meter.stop();
        QVERIFY2(meter.worstMs() < kStallBoundMs, qPrintable(QStringLiteral("GUI late by %1 ms").arg(meter.worstMs())));
        // Every request reached the library in order: all three windows end closed.
        QTRY_VERIFY_WITH_TIMEOUT(!cell(0)->isPlaying() && !cell(1)->isPlaying() && !cell(2)->isPlaying(), 60000);
        QVERIFY(m_emulator.ok(QStringLiteral("resume 1")));
    }

    void recordingAnswersWhileAnotherOpenWaits()
    {
        open(0, m_healthy, 1);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->isPlaying(), 30000);
        QVERIFY(m_emulator.ok(QStringLiteral("stall 1")));
        cell(0)->recordButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_logic->isRecording(0), 30000);
        GuiStallMeter meter;
        meter.start();
        open(1, m_stalled, 0);
        // The record state of the healthy window is known at once, and stays true.
        QElapsedTimer asking;
        asking.start();
        while (asking.elapsed() < 2000) {
            QVERIFY(m_logic->isRecording(0));
            QTest::qWait(20);
        }
        meter.stop();
        QVERIFY2(meter.worstMs() < kStallBoundMs, qPrintable(QStringLiteral("GUI late by %1 ms").arg(meter.worstMs())));
        cell(0)->recordButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_logic->isRecording(0), 60000);
        m_page->onStopVideo(0);
        m_page->onStopVideo(1);
        QVERIFY(m_emulator.ok(QStringLiteral("resume 1")));
    }

    // A snapshot of a channel that is not open opens it and waits for its first picture; for a
    // stalled device that is the connection's time-out and then the picture's. Meanwhile the
    // record button of a healthy window is answered as at any other time.
    void snapshotHoldsNoOtherRequest()
    {
        open(0, m_healthy, 0);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->isPlaying(), 30000);
        QVERIFY(m_emulator.ok(QStringLiteral("stall 1")));
        const QByteArray path = (programFolder() + QStringLiteral("/stalled.jpg")).toLocal8Bit();
        QCOMPARE(int(Zabrel_Client_CaptureByChannel(int32_t(m_stalled), 0, 0, path.constData(), 0)), 1);
        QTest::qWait(200); // the snapshot has reached the library and waits for the device
        GuiStallMeter meter;
        meter.start();
        QElapsedTimer answered;
        answered.start();
        QTest::mouseClick(cell(0)->recordButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_logic->isRecording(0), 30000);
        const qint64 recordingAfter = answered.elapsed();
        meter.stop();
        QVERIFY2(recordingAfter < 2000, qPrintable(QStringLiteral("recording after %1 ms").arg(recordingAfter)));
        QVERIFY2(meter.worstMs() < kStallBoundMs, qPrintable(QStringLiteral("GUI late by %1 ms").arg(meter.worstMs())));
        QTest::mouseClick(cell(0)->recordButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_logic->isRecording(0), 30000);
        m_page->onStopVideo(0);
        QVERIFY(m_emulator.ok(QStringLiteral("resume 1")));
    }
};

QTEST_MAIN(TestLiveStall)
#include "tst_livestall.moc"
