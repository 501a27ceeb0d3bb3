// A live cell's tools against the real library and the device emulator: the fish-eye tools
// appear for a fish-eye channel and their choice reaches the library's renderer; the cruise
// editor's commands reach the device; the cell's snapshot and manual recording write files
// that ffprobe reads; a fish-eye mode chosen while the device answers its record short
// writes nothing and tells the operator.

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTest>
#include <QToolButton>

#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "ProgramFolder.h"
#include "ToastRecorder.h"
#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CDisplayWidget.h"
#include "live/CMonitorWidget.h"
#include "live/CPointTourDialog.h"
#include "live/CPtzCtrlPanel.h"
#include "live/CRealPlayWidget.h"
#include "live/CVRToolWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWnd.h"
#include "live/QSubWidget.h"
#include "zabrel_client.h"

namespace {
constexpr int kFishEyeChannel = 2;
constexpr int kFishEyeCommand = 224; // the device's fish-eye record, 64 bytes on channel -1

// The emulator's control line that stores device 0's capability record (1000, 185 bytes) with
// or without the fish-eye flag (byte 154).
QString capabilityRecord(bool fishEye)
{
    QByteArray record(185, '\0');
    record[154] = fishEye ? 1 : 0;
    return QStringLiteral("record 0 1000 -1 ") + QString::fromLatin1(record.toHex());
}

// Chooses an entry of a list as the operator does: a click opens it, the arrow keys walk to
// the entry and Return picks it.
void pick(QComboBox *list, int row)
{
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    const int from = list->currentIndex();
    for (int i = from; i != row; i += row > from ? 1 : -1)
        QTest::keyClick(view, row > from ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
}

// ffprobe's "codec,width,height" of the first video stream and the container's duration.
QStringList probe(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
             QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name,width,height:format=duration"),
             QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {QStringLiteral("ffprobe failed: ") + QString::fromLocal8Bit(p.readAllStandardError())};
    return QString::fromLatin1(p.readAllStandardOutput())
        .split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
}

QStringList filesUnder(const QString &folder, const QString &pattern)
{
    QStringList files;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

// The corner of a picture is black while the fish-eye circle is shown whole.
bool cornerDark(const QImage &picture)
{
    if (picture.isNull())
        return false;
    const QColor c = picture.pixelColor(3, 3);
    return c.red() < 30 && c.green() < 30 && c.blue() < 30;
}
} // namespace

class TestLiveCellTools : public QObject
{
    Q_OBJECT

    EmulatorProcess m_emulator;
    CGlobalLogic *m_logic = nullptr;
    long m_device = 0;
    CRealPlayWidget *m_page = nullptr;

    CMonitorWidget *cell(int index) const
    {
        return qobject_cast<CMonitorWidget *>(m_page->displayWidget()->grid()->cellAt(index));
    }
    void open(int window, int channel, int stream)
    {
        m_page->setCurrentWindow(window);
        m_page->onRealPlay(m_device, channel, stream, 1);
    }
    QVariant deviceData(int role) const
    {
        QStandardItem *item = CModelManager::Instance()->findDeviceItem(0, m_device);
        return item ? item->data(role) : QVariant();
    }
    QString fishEyeCounts() { return m_emulator.command(QStringLiteral("counts 0 %1").arg(kFishEyeCommand)); }
    QString ptz0()
    {
        return QRegularExpression(QStringLiteral("ptz0=(\\S+)"))
            .match(m_emulator.command(QStringLiteral("device 0")))
            .captured(1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_emulator.start(1, 4, {QStringLiteral("--fisheye-channel"), QString::number(kFishEyeChannel)}),
                 qPrintable(m_emulator.errorString()));
        QVERIFY(LiveSessionKit::loginAdmin());
        m_logic = CGlobalLogic::Instance();
        QSignalSpy online(m_logic, &CGlobalLogic::deviceConnected);
        m_device = LiveSessionKit::addEmulatorDevice(m_emulator, QStringLiteral("Yard"), 4);
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));
        QTRY_VERIFY_WITH_TIMEOUT(online.size() > 0, 30000);
        m_page = new CRealPlayWidget(nullptr, 0);
        m_page->resize(1024, 700);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
    }

    void cleanupTestCase()
    {
        delete m_page;
        LiveSessionKit::shutDown();
    }

    void fishEyeToolsFollowTheRenderer()
    {
        open(0, kFishEyeChannel, 1);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->isPlaying(), 30000);
        QSubWidget *surface = cell(0)->surface();
        // The library's renderer finds the cell's frame through its sink and reports the lens.
        QTRY_VERIFY_WITH_TIMEOUT(surface->vrToolButton() && surface->vrToolBar(), 30000);
        QVERIFY(surface->fishEyeType() > 0);
        CVideoFrame *frame = cell(0)->videoFrame();
        QTRY_VERIFY_WITH_TIMEOUT(cornerDark(frame->picture()), 30000); // the whole circle
        // A panorama fills the corners: the choice went through the frame to the renderer.
        CVRToolWidget *bar = surface->vrToolBar();
        surface->vrToolButton()->click();
        QVERIFY(bar->isVisible());
        QAbstractButton *cylinder = bar->buttonGroup()->button(bar->layoutKind() == 2 ? 4 * 11 + 3 : 3);
        QVERIFY(cylinder);
        cylinder->click();
        QTRY_VERIFY_WITH_TIMEOUT(frame->hasPicture() && !cornerDark(frame->picture()), 30000);
        bar->buttonGroup()->button(bar->layoutKind() == 2 ? 4 * 11 : 0)->click();
        QTRY_VERIFY_WITH_TIMEOUT(cornerDark(frame->picture()), 30000);
        // The view ends with the video: the tools go.
        m_page->onStopVideo(0);
        QTRY_VERIFY_WITH_TIMEOUT(!surface->vrToolButton() && !surface->vrToolBar(), 30000);
    }

    void cruiseEditorReachesTheDevice()
    {
        open(0, 0, 1);
        QTRY_VERIFY_WITH_TIMEOUT(cell(0)->isPlaying(), 30000);
        m_page->setCurrentWindow(0);
        CPointTourDialog *editor = m_page->displayWidget()->grid()->ptzPanel()->cruiseEditor();
        editor->setCruise(7);
        editor->presetBox()->setCurrentIndex(2);
        editor->stayEdit()->setText(QStringLiteral("9"));
        const QString before = ptz0();
        editor->addButton()->click();
        // The emulator's PTZ line: command, first value (the cruise), stop flag, count.
        QTRY_VERIFY_WITH_TIMEOUT(ptz0() != before, 20000);
        QVERIFY2(ptz0().startsWith(QLatin1String("26,7,")), qPrintable(ptz0()));
        const QString added = ptz0();
        editor->clearButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(ptz0() != added, 20000);
        QVERIFY2(ptz0().startsWith(QLatin1String("30,7,")), qPrintable(ptz0()));
    }

    void snapshotAndManualRecordingWriteFiles()
    {
        const QString pictures = programFolder() + QStringLiteral("/pictures");
        QCOMPARE(m_logic->setCapturePath(pictures), 1);
        const QString disk = programFolder() + QStringLiteral("/disk/"); // a disk text ends in its separator
        QVERIFY(QDir().mkpath(disk));
        RecordSettings settings;
        m_logic->getRecordSettings(&settings);
        settings.Disks = {disk.toStdString()};
        QCOMPARE(Zabrel_Client_SetRecordSettings(&settings), 1);

        open(1, 1, 1);
        QTRY_VERIFY_WITH_TIMEOUT(cell(1)->isPlaying() && cell(1)->videoFrame()->presentedFrames() >= 3, 30000);

        cell(1)->snapshotButton()->click();
        QStringList shots;
        QTRY_VERIFY_WITH_TIMEOUT(!(shots = filesUnder(pictures, QStringLiteral("*.bmp"))).isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(probe(shots.first()).value(0) == QLatin1String("bmp"), 20000);
        const QStringList picture = probe(shots.first());
        QVERIFY2(picture.value(1).toInt() > 0 && picture.value(2).toInt() > 0, qPrintable(picture.join(',')));

        cell(1)->recordButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_logic->isRecording(1), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(cell(1)->recordButton()->isChecked(), 20000);
        QStringList records;
        QTRY_VERIFY_WITH_TIMEOUT(!(records = filesUnder(disk, QStringLiteral("*.avi"))).isEmpty(), 30000);
        QTest::qWait(3000); // some seconds of video
        cell(1)->recordButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_logic->isRecording(1), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!cell(1)->recordButton()->isChecked(), 20000);
        QStringList info;
        QTRY_VERIFY_WITH_TIMEOUT((info = probe(records.first())).value(0) == QLatin1String("h264"), 20000);
        QVERIFY2(info.size() >= 4 && info.value(1).toInt() > 0 && info.value(3).toDouble() > 0.5,
                 qPrintable(info.join(',')));
    }

    void aShortFishEyeRecordChangesNothing()
    {
        ToastRecorder windows;
        setStartupWindows(&windows);
        auto restore = qScopeGuard([this] {
            setStartupWindows(nullptr);
            m_emulator.ok(QStringLiteral("shortrecord 0 %1 -1 off").arg(kFishEyeCommand));
            m_emulator.ok(capabilityRecord(false));
            m_page->onStopVideo(2);
            m_page->onStopVideo(3);
        });
        // The device tree, where the page finds the device's fish-eye state, as the program
        // fills it at start.
        m_logic->loadLocalDevices();
        QVERIFY(m_logic->waitForLocalDevices(30000));
        QTRY_VERIFY_WITH_TIMEOUT(CModelManager::Instance()->findDeviceItem(DeviceTree, m_device), 30000);
        QVERIFY(m_emulator.ok(capabilityRecord(true)));
        // Read whole, the device's record (all zeros) is the ceiling's single view, mode 3.
        open(2, 3, 1);
        QTRY_VERIFY_WITH_TIMEOUT(cell(2)->isPlaying(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(deviceData(FishEyeRole).toInt() != 0 && deviceData(FishEyeModeRole).toInt() == 3,
                                 30000);
        open(3, 0, 1);
        QTRY_VERIFY_WITH_TIMEOUT(cell(3)->isPlaying(), 30000);
        QComboBox *modes = cell(3)->fishModeList();
        QTRY_VERIFY_WITH_TIMEOUT(modes->isVisible(), 10000);
        QCOMPARE(modes->count(), 4);
        QCOMPARE(modes->currentIndex(), 3);

        // From now on the device answers 16 of the record's 64 bytes.
        QVERIFY(m_emulator.ok(QStringLiteral("shortrecord 0 %1 -1 16").arg(kFishEyeCommand)));
        const QString before = fishEyeCounts();
        pick(modes, 1);
        QCOMPARE(modes->currentIndex(), 1);
        const QString message = QStringLiteral(
            "The fish-eye mode could not be read from the device; nothing was changed.");
        QTRY_VERIFY_WITH_TIMEOUT(windows.toasts.contains(message), 30000);
        // The device was asked for its record, and nothing was written back.
        const QString after = fishEyeCounts();
        const QRegularExpression counts(QStringLiteral("reads=(\\d+) writes=(\\d+)"));
        const QRegularExpressionMatch was = counts.match(before), is = counts.match(after);
        QVERIFY2(was.hasMatch() && is.hasMatch(), qPrintable(before + " / " + after));
        QVERIFY2(is.captured(1).toInt() > was.captured(1).toInt(), qPrintable(before + " / " + after));
        QCOMPARE(is.captured(2), was.captured(2));

        // A channel opened while the record comes back short reports no mode it could read.
        m_page->onStopVideo(2);
        QTRY_VERIFY_WITH_TIMEOUT(!cell(2)->isPlaying(), 30000);
        open(2, 3, 1);
        QTRY_VERIFY_WITH_TIMEOUT(deviceData(FishEyeModeRole).toInt() == -1, 30000);
        QCOMPARE(fishEyeCounts().section(QLatin1Char('='), 2), was.captured(2));
    }
};

QTEST_MAIN(TestLiveCellTools)
#include "tst_livecelltools.moc"
