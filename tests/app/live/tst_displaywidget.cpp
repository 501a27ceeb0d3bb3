// The display widget against the real library and the device emulator: cells registered as
// play windows, live video painted into a cell, windows registered as the count grows, stop,
// and what the cells leave behind when the last window closes.

#include <QPixmapCache>
#include <QSignalSpy>
#include <QTest>

#include "EmulatorProcess.h"
#include "core/CGlobalLogic.h"
#include "live/CDisplayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "live/QSubWidget.h"
#include "zabrel_latestframesink.h"

class TestDisplayWidget : public QObject
{
    Q_OBJECT

    EmulatorProcess m_emulator;
    CGlobalLogic *m_logic = nullptr;
    long m_device = 0;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_emulator.start(1, 4), qPrintable(m_emulator.errorString()));
        m_logic = CGlobalLogic::Instance();
        QCOMPARE(m_logic->userLogin(QStringLiteral("admin"), QString(), 0, ""), 1);
        QSignalSpy online(m_logic, &CGlobalLogic::deviceConnected);
        QVERIFY(QTest::qWaitFor(
            [&] {
                m_device = m_logic->addDevice(0, 0, m_emulator.address(0), m_emulator.port(0), QString(),
                                              QStringLiteral("admin"), QString(), QStringLiteral("Gate"), 0, 4, 2);
                return m_device != -6;
            },
            20000));
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));
        QTRY_VERIFY_WITH_TIMEOUT(online.size() > 0, 30000);
    }

    void cleanupTestCase() { CGlobalLogic::UnInstance(); }

    void liveVideoInACell()
    {
        QWidget page;
        page.resize(800, 600);
        auto *display = new CDisplayWidget(&page, 0, 128, 4);
        display->resize(800, 600);
        connect(m_logic, &CGlobalLogic::showVideoRsp, display, &CDisplayWidget::onOpenVideo);
        connect(m_logic, &CGlobalLogic::closeVideoRsp, display, &CDisplayWidget::onCloseVideo);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(display->registeredCount(), 4);

        CVideoWidget *cell = display->grid()->cellAt(2);
        const QImage idle = cell->grab().toImage();
        QCOMPARE(m_logic->startPreview(m_device, 1, 130, 1), 1);
        QTRY_VERIFY_WITH_TIMEOUT(cell->isPlaying(), 30000);
        QCOMPARE(display->windowKey(2), makeWndChannelKey(m_device, 1));
        QVERIFY(display->isChannelShown(m_device, 1));
        QTRY_VERIFY_WITH_TIMEOUT(cell->videoFrame()->presentedFrames() >= 3, 30000);
        // The frame arrives at the frame's size, converted on the decoder's thread, at an even
        // width whatever the cell's width (odd widths take the scaler's slow path).
        CVideoFrame *frame = cell->videoFrame();
        const QSize wanted(CVideoFrame::scaledWidth(frame->width()), frame->height());
        QTRY_COMPARE_WITH_TIMEOUT(frame->picture().size(), wanted, 10000);
        QCOMPARE(frame->picture().width() % 2, 0);
        QVERIFY(cell->grab().toImage() != idle);
        // Another area's report changes nothing here.
        display->onOpenVideo(70, 1);
        QCOMPARE(display->grid()->cellAt(2)->channelKey(), makeWndChannelKey(m_device, 1));

        // More windows register the new ones only.
        display->setWindowMode(9);
        QCOMPARE(display->registeredCount(), 9);
        display->setWindowMode(4);
        display->setWindowMode(9);
        QCOMPARE(display->registeredCount(), 9);

        QCOMPARE(m_logic->stopPreviewByWnd(130) >= 0, true);
        QTRY_VERIFY_WITH_TIMEOUT(!cell->isPlaying(), 30000);
        QCOMPARE(cell->channelKey(), 0u);
        QVERIFY(!cell->videoFrame()->hasPicture());
        // Nor does its sink hold the last picture (memory of a closed window).
        auto sink = std::static_pointer_cast<ZabrelLatestFrameSink>(Zabrel_FrameSink_Find(frame->nativeHandle()));
        QVERIFY(sink);
        QTRY_VERIFY_WITH_TIMEOUT(sink->latestFrame().image.isNull(), 10000);
    }
    // The looks Qt's styles cached for the cells' buttons go when the last window closes, and
    // only then: the cache outlives one window of two.
    void lastWindowClosedDropsCachedLooks()
    {
        QWidget page;
        page.resize(800, 600);
        auto *display = new CDisplayWidget(&page, 0, 128, 4);
        display->resize(800, 600);
        connect(m_logic, &CGlobalLogic::showVideoRsp, display, &CDisplayWidget::onOpenVideo);
        connect(m_logic, &CGlobalLogic::closeVideoRsp, display, &CDisplayWidget::onCloseVideo);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        CVideoWidget *first = display->grid()->cellAt(0);
        CVideoWidget *second = display->grid()->cellAt(1);
        QCOMPARE(m_logic->startPreview(m_device, 1, 128, 1), 1);
        QCOMPARE(m_logic->startPreview(m_device, 2, 129, 1), 1);
        QTRY_VERIFY_WITH_TIMEOUT(first->isPlaying() && second->isPlaying(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(second->videoFrame()->presentedFrames() >= 2, 30000);
        // Stands for what the cells' buttons drew into the cache while they played.
        QPixmap look(64, 64);
        look.fill(Qt::red);
        const QString key = QStringLiteral("tst_displaywidget look");
        QVERIFY(QPixmapCache::insert(key, look));

        QVERIFY(m_logic->stopPreviewByWnd(128) >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(!first->isPlaying(), 30000);
        QTest::qWait(50);
        QPixmap found;
        QVERIFY(QPixmapCache::find(key, &found));

        QVERIFY(m_logic->stopPreviewByWnd(129) >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(!second->isPlaying(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!QPixmapCache::find(key, &found), 5000);
    }
};

QTEST_MAIN(TestDisplayWidget)
#include "tst_displaywidget.moc"
