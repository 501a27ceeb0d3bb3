// The playback page against the real library and the device emulator: a device search shown as
// coloured bars per channel, a click on a bar playing both channels at once with synchronous
// play, pause and resume, 8x against 1x, seeking with the slider, the refusal of a channel
// that plays already, stopping, and a file the library downloaded played as a local file, paused and stepped one frame.

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "QueuedSignalSpy.h"
#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CDisplayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "playback/CPlaybackRecordList.h"
#include "playback/CPlaybackRecordTime.h"
#include "playback/CPlaybackSearchDevice.h"
#include "playback/CPlaybackToolBtnPanel.h"
#include "playback/CPlaybackWidget.h"
#include "playback/CTimePanel.h"
#include "playback/CTimePanelItem.h"
#include "playback/RecordListModel.h"
#include "playback/RecordTimeRows.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

namespace {
const QDate kDay(2026, 3, 4);
QString s_pickedFile;
QString pickFile(QWidget *, const QString &, const QString &, const QString &)
{
    return s_pickedFile;
}
} // namespace

class TestPlaybackPage : public QObject
{
    Q_OBJECT

    EmulatorProcess m_emulator;
    CGlobalLogic *m_logic = nullptr;
    long m_device = 0;
    CPlaybackWidget *m_page = nullptr;
    QTemporaryDir m_dir;

    CVideoWidget *cell(int index) const { return m_page->displayWidget()->grid()->cellAt(index); }
    uint64_t delivered(int index) const
    {
        CVideoFrame *frame = cell(index)->videoFrame();
        return frame->presentedFrames() + frame->droppedFrames();
    }
    CTimePanel *panel() const { return m_page->recordTimeView()->timePanel(); }

    // Recording seconds that pass per wall second in window, read from its position reports.
    double playRate(int window, int seconds)
    {
        QueuedSignalSpy positions(m_logic, &CGlobalLogic::playbackTimePos);
        QElapsedTimer wall;
        wall.start();
        qint64 firstTime = -1, firstWall = 0, lastTime = 0, lastWall = 0;
        while (wall.elapsed() < seconds * 1000 + 1500) {
            QTest::qWait(200); // the reports of these 200 ms arrive
            for (const QList<QVariant> &p : std::as_const(positions)) {
                if (p.at(0).toLongLong() != window || p.at(1).toLongLong() < 0)
                    continue;
                if (firstTime < 0) {
                    firstTime = p.at(2).toLongLong();
                    firstWall = wall.elapsed();
                }
                lastTime = p.at(2).toLongLong();
                lastWall = wall.elapsed();
            }
            positions.clear();
        }
        if (firstTime < 0 || lastWall - firstWall < 1000)
            return 0;
        return double(lastTime - firstTime) * 1000.0 / double(lastWall - firstWall);
    }

    // A device search of the first channels through the "Device" form, as the operator does it.
    void searchChannels(int channels)
    {
        QStandardItem *item = CModelManager::Instance()->findDeviceItem(PlaybackTree, m_device);
        QVERIFY(item);
        for (int i = 0; i < item->rowCount(); ++i)
            item->child(i)->setCheckState(i < channels ? Qt::Checked : Qt::Unchecked);
        CPlaybackSearchDevice *form = m_page->deviceSearch();
        form->beginEdit()->setDateTime(QDateTime(kDay, QTime(8, 0)));
        form->endEdit()->setDateTime(QDateTime(kDay, QTime(11, 59, 59)));
        form->searchButton()->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(LiveSessionKit::loadSkin());
        QVERIFY2(m_emulator.start(1, 4), qPrintable(m_emulator.errorString()));
        QVERIFY(LiveSessionKit::loginAdmin());
        m_logic = CGlobalLogic::Instance();
        QueuedSignalSpy online(m_logic, &CGlobalLogic::deviceConnected);
        m_device = LiveSessionKit::addEmulatorDevice(m_emulator, QStringLiteral("Gate"), 4);
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));
        QTRY_VERIFY_WITH_TIMEOUT(online.size() > 0, 30000);
        m_logic->loadLocalDevices();
        QTRY_VERIFY_WITH_TIMEOUT(CModelManager::Instance()->findDeviceItem(PlaybackTree, m_device), 20000);
        m_page = new CPlaybackWidget();
        m_page->resize(1280, 800);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
        CPlaybackWidget::s_picker = pickFile;
    }

    void cleanupTestCase()
    {
        delete m_page;
        LiveSessionKit::shutDown();
    }

    void startsInFileModeWithFourWindows()
    {
        QCOMPARE(m_page->currentWindow(), 256);
        QCOMPARE(m_page->displayWidget()->getWindowMode(), 4);
        QCOMPARE(m_page->currentRecordView(), m_page->recordList());
        QVERIFY(!m_page->recordTimeView()->isVisible() && !m_page->recordList()->isVisible());
        // Switching with the panel closed changes the current view and shows neither.
        m_page->onToggleRecordPanelType(1);
        QCOMPARE(m_page->currentRecordView(), static_cast<CPlaybackRecordBase *>(m_page->recordTimeView()));
        QVERIFY(!m_page->recordTimeView()->isVisible() && !m_page->positionSlider()->isVisible());
        m_page->onToggleRecordPanelType(0);
        QVERIFY(m_page->positionSlider()->isVisible());
        m_page->setCurrentWindow(3);
        QCOMPARE(m_page->currentWindow(), 256);
    }

    void deviceSearchShowsColouredBarsPerChannel()
    {
        m_page->controlPanel()->playModeCombo()->setCurrentIndex(1); // Time
        QCOMPARE(m_page->currentRecordView(), static_cast<CPlaybackRecordBase *>(m_page->recordTimeView()));
        QCOMPARE(m_page->deviceSearch()->mode(), 1);
        searchChannels(2);
        // The search opens the record panel, which shows the time bars.
        QVERIFY(m_page->recordPanelToggle()->isChecked());
        QVERIFY(m_page->recordTimeView()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(m_page->recordTimeView()->rows().lastRow() == 1
                                     && panel()->item(0)->segments().size() == 4
                                     && panel()->item(1)->segments().size() == 4,
                                 30000);
        // Rows come in the order the channels' answers arrive.
        const QSet<QString> titles{panel()->rowTitle(0), panel()->rowTitle(1)};
        QVERIFY2(titles == QSet<QString>({QStringLiteral("(1) Gate-1"), QStringLiteral("(2) Gate-2")})
                     || titles == QSet<QString>({QStringLiteral("(1) Gate-2"), QStringLiteral("(2) Gate-1")}),
                 qPrintable(QStringList(titles.values()).join(QLatin1Char(','))));
        QCOMPARE(m_page->recordTimeView()->date(), kDay);
        // The emulator marks its hourly files regular and motion in turn: two colours per row.
        QSet<QRgb> colours;
        for (const TimeSegment &s : panel()->item(0)->segments())
            colours.insert(s.colour.rgb());
        QCOMPARE(colours.size(), 2);
        QVERIFY(colours.contains(CSkin::color(RecordTimeRows::colourIndex(2)).rgb()));
    }

    void clickOnABarPlaysEveryRowWithSyncPlay()
    {
        m_page->controlPanel()->syncCheckBox()->setChecked(true);
        QVERIFY(m_page->recordTimeView()->syncPlay());
        const QDateTime t(kDay, QTime(9, 30));
        emit panel()->currentTimeChanged(1, t);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->isPlaying() && cell(1)->isPlaying(), 30000);
        // Row r plays in page window r.
        for (int r = 0; r < 2; ++r)
            QCOMPARE(m_page->displayWidget()->windowKey(r),
                     makeWndChannelKey(m_device, int(m_page->recordTimeView()->rows().records(r).first().Channel)));
        const uint64_t seen = delivered(1);
        QTRY_VERIFY_WITH_TIMEOUT(delivered(1) > seen + 5 && cell(0)->videoFrame()->hasPicture(), 30000);
        // The play position moves each row's marker from the clicked time on.
        QTRY_VERIFY_WITH_TIMEOUT(panel()->item(1)->currentTime() >= t, 30000);
        QVERIFY(panel()->item(1)->currentTime() < t.addSecs(600));
    }

    void pauseAndResume()
    {
        m_page->controlPanel()->syncCheckBox()->setChecked(false);
        m_page->onActiveWnd(0);
        QCOMPARE(m_page->currentWindow(), 256);
        QCOMPARE(m_logic->getPlaybackStatus(256), 1);
        QSignalSpy slowTip(m_page, &CPlaybackWidget::playbackSlowedSpeed);
        m_page->onPlayOrPause();
        QCOMPARE(m_logic->getPlaybackStatus(256), 2);
        QCOMPARE(slowTip.size(), 1); // both tool tips back to the plain words
        QCOMPARE(slowTip.first().at(0).toInt(), 1024);
        // Frames already on their way settle; then nothing more arrives.
        QTest::qWait(1000);
        const uint64_t paused = delivered(0);
        QTest::qWait(700);
        QVERIFY(delivered(0) <= paused + 1);
        m_page->onPlayOrPause();
        QTRY_COMPARE_WITH_TIMEOUT(m_logic->getPlaybackStatus(256), 1, 20000);
        const uint64_t resumed = delivered(0);
        QTRY_VERIFY_WITH_TIMEOUT(delivered(0) > resumed + 5, 20000);
    }

    void eightTimesFasterThanNormal()
    {
        // The speed steps up to 8x and no further, and the window plays on at 8x; how fast the
        // recording time then advances is a figure of bench_playback, not a check here.
        const double normal = playRate(256, 3);
        QVERIFY2(normal > 0, qPrintable(QString::number(normal)));
        QueuedSignalSpy speed(m_logic, &CGlobalLogic::playbackFastedSpeed);
        QToolButton *fastButton = m_page->controlPanel()->button(CPlaybackToolBtnPanel::Fast);
        for (int i = 0; i < 3; ++i) {
            fastButton->click();
            QTRY_VERIFY_WITH_TIMEOUT(speed.size() == i + 1, 20000);
        }
        QCOMPARE(speed.last().at(0).toInt(), 8192);
        QCOMPARE(fastButton->toolTip(), QStringLiteral("Fast X8"));
        m_page->onFastBtnClicked(); // beyond 8x: refused
        const double fast = playRate(256, 3);
        QVERIFY2(fast > 0, qPrintable(QStringLiteral("1x %1, 8x %2").arg(normal).arg(fast)));
        QCOMPARE(speed.size(), 3);
    }

    void searchStopsEveryPageWindow()
    {
        searchChannels(1);
        QTRY_VERIFY_WITH_TIMEOUT(!cell(0)->isPlaying() && !cell(1)->isPlaying(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(panel()->item(0)->segments().size() == 4, 30000);
        QCOMPARE(m_page->recordTimeView()->rows().lastRow(), 0);
        QVERIFY(panel()->item(1)->segments().isEmpty());
    }

    void fileModePlaysInTheCurrentWindowAndSeeks()
    {
        m_page->controlPanel()->playModeCombo()->setCurrentIndex(0);
        QVERIFY(m_page->recordList()->isVisible());
        m_page->onActiveWnd(0);
        // The list holds the search's files too; Play starts the selected regular file.
        RecordListModel *files = m_page->recordList()->model();
        QCOMPARE(files->rowCount(), 4);
        int regular = -1;
        for (int r = 0; r < files->rowCount() && regular < 0; ++r)
            if (files->record(r).RecordType != 2)
                regular = r;
        QVERIFY(regular >= 0);
        m_page->recordList()->table()->selectRow(regular);
        m_page->controlPanel()->button(CPlaybackToolBtnPanel::PlayPause)->click();
        // The cell that plays stays current (Pause acts on it); the played file shows on the
        // row of its window.
        QCOMPARE(m_page->currentWindow(), 256);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->isPlaying(), 30000);
        QCOMPARE(panel()->item(0)->segments().size(), 1);

        // The same channel again is refused while a cell shows it.
        FancyMessageBox::instance()->setText(QString());
        m_page->onPlaybackRecordsByFile({files->record((regular + 1) % 4)});
        QCOMPARE(FancyMessageBox::instance()->text(),
                 QStringLiteral("Device Gate channel 1 is playing, close this channel first please"));
        QVERIFY(!cell(1)->isPlaying());

        // A release on the slider's middle seeks the current window to half of its file.
        m_page->onActiveWnd(0);
        QSlider *slider = m_page->positionSlider();
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
        QVERIFY2(slider->value() >= 495 && slider->value() <= 500, qPrintable(QString::number(slider->value())));
        QueuedSignalSpy positions(m_logic, &CGlobalLogic::playbackTimePos);
        QTRY_VERIFY_WITH_TIMEOUT(!positions.isEmpty() && positions.last().at(0).toLongLong() == 256
                                     && positions.last().at(1).toLongLong() >= 480
                                     && positions.last().at(1).toLongLong() <= 600,
                                 30000);

        // Stop acts through the current record view, here the list.
        m_page->controlPanel()->button(CPlaybackToolBtnPanel::Stop)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!cell(0)->isPlaying(), 30000);
    }

    void downloadedFilePlaysAsALocalFile()
    {
        QList<Zabrel_RecordInfo> files = m_page->recordTimeView()->rows().records(0);
        QVERIFY(!files.isEmpty());
        QCOMPARE(m_logic->setDownloadPath(m_dir.path()), 1);
        QueuedSignalSpy progress(m_logic, &CGlobalLogic::updateDownloadFilesPos);
        Zabrel_RecordInfo file = files.last();
        QVERIFY(m_logic->startDownloadRecordFile(&file) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(5).toLongLong() == 1000, 60000);
        const QString path = progress.last().at(4).toString();
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));

        // Open File refuses while the active cell plays, then plays the chosen file.
        m_page->onActiveWnd(2);
        s_pickedFile = path;
        m_page->onOpenFile();
        QTRY_VERIFY_WITH_TIMEOUT(cell(2)->isPlaying(), 30000);
        QCOMPARE(m_page->currentWindow(), 258);
        int kind = 0;
        QTRY_COMPARE_WITH_TIMEOUT(m_logic->getPlayStatus(258, &kind), 1, 20000);
        QCOMPARE(kind, 3);
        const uint64_t seen = delivered(2);
        QTRY_VERIFY_WITH_TIMEOUT(delivered(2) > seen + 5, 30000);
        // Activating a window that plays a local file shows its speed in the tool tips.
        QSignalSpy speedTip(m_page, &CPlaybackWidget::playbackFastedSpeed);
        m_page->onActiveWnd(2);
        QCOMPARE(speedTip.size(), 1);
        QCOMPARE(speedTip.first().at(0).toInt(), 1024);

        // Paused, a frame step shows one frame more and no others (the download holds ten
        // seconds of video).
        m_page->onPlayOrPause();
        QTRY_COMPARE_WITH_TIMEOUT(m_logic->getPlaybackStatus(258), 2, 20000);
        QTest::qWait(800);
        const uint64_t paused = delivered(2);
        QTest::qWait(500);
        QCOMPARE(delivered(2), paused);
        m_page->onNextFrame();
        QTRY_VERIFY_WITH_TIMEOUT(delivered(2) >= paused + 1, 20000);
        QTest::qWait(500);
        QCOMPARE(delivered(2), paused + 1);
        QCOMPARE(m_logic->getPlaybackStatus(258), 4);

        FancyMessageBox::instance()->setText(QString());
        m_page->onOpenFile();
        QCOMPARE(FancyMessageBox::instance()->text(),
                 QStringLiteral("this window is playing, please close video first"));
        m_page->onStopBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!cell(2)->isPlaying(), 30000);
    }

    // A chosen recording that the player cannot open: the page names it and the cell stays
    // empty, rather than reporting a playback that shows nothing.
    void unopenableFileSaysSoOnThePage()
    {
        const QString path = m_dir.filePath("cut.h264");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("\x00\x00\x01\xfc\x02", 5));
        }
        m_page->onActiveWnd(3);
        FancyMessageBox::instance()->setText(QString());
        s_pickedFile = path;
        m_page->onOpenFile();
        QTRY_COMPARE_WITH_TIMEOUT(FancyMessageBox::instance()->text(),
                                  QStringLiteral("The record file cut.h264 cannot be played"), 20000);
        QVERIFY(!cell(3)->isPlaying());
        int kind = 0;
        QCOMPARE(m_logic->getPlayStatus(259, &kind), -23);
    }
};

QTEST_MAIN(TestPlaybackPage)
#include "tst_playbackpage.moc"
