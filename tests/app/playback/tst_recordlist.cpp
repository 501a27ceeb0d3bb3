/*
 * Runs the record list against a live emulator session and, where timing or failure must be
 * controlled, against events the test emits itself. Recordings travel from
 * CGlobalLogic::recordSearched into the list's slot and become model rows; the buttons of a row
 * start downloads, whose progress and state events change that row again. The order of the tests
 * matters: the device search fills the rows that the two real downloads use, and QtTest runs the
 * slots as declared. Later tests add rows of an unknown device 9999, and rowsByKindAndSource()
 * clears the list before it counts. The last three tables call RecordListRules directly and need
 * no list.
 */
#include <QtTest>

#include <QDateTimeEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "ManualClock.h"
#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "playback/CDownloadByTimeDialog.h"
#include "playback/CDownloadByTimeFinishedDialog.h"
#include "playback/CPlaybackRecordList.h"
#include "playback/FolderOpener.h"
#include "playback/RecordListModel.h"
#include "playback/RecordListRules.h"
#include "widgets/FancyMessageBox.h"

// The record list against the real library and the device emulator: a device search fills it,
// downloads by file and by time write files that ffprobe reads with their progress reaching
// 100 %, and a download that fails, stalls or is refused says so, frees the list and leaves no
// unfinished file behind. The row texts and the download-by-time icon steps as tables.
class tst_recordlist : public QObject
{
    Q_OBJECT

    EmulatorProcess m_emulator;
    // The shared instance of the logic, borrowed: cleanupTestCase() does not delete it.
    CGlobalLogic *m_logic = nullptr;
    long m_device = 0;
    QTemporaryDir m_dir;
    QString m_downloads;
    // Owned by this test: created in initTestCase(), deleted in cleanupTestCase().
    CPlaybackRecordList *m_list = nullptr;
    // Folders the list asked to open. Tests clear it before a click, then compare the whole list,
    // so an extra opening fails too.
    QStringList m_opened;
    // Time for the stall check moves when a test advances it, so no test has to wait for a real
    // stall.
    ManualClock m_clock;
    const QDateTime m_day{QDate(2026, 3, 4), QTime(10, 0, 0)};

    using Model = RecordListModel;
    Model *model() const { return m_list->model(); }
    static QString toast() { return FancyMessageBox::instance()->text(); }

    // Returns codec, width and height joined by commas. If ffprobe cannot be started or takes
    // longer than 30 seconds the result is empty, which fails the callers' check for "h264,".
    static QString probe(const QString &path)
    {
        QProcess p;
        p.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_name,width,height"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                 path});
        if (!p.waitForFinished(30000))
            return QString();
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    }

    // Answers the next modal dialog with f once it is up.
    template <typename Dialog, typename F> static void whenUp(F f)
    {
        // Call this before the click that opens the dialog. The click does not return while the
        // modal dialog runs, and the timer fires inside the dialog's own event loop. For the same
        // reason f may refer to locals of the caller.
        QTimer::singleShot(0, [f] {
            // If the dialog never comes up, the macro records the failure and leaves this lambda,
            // so f is not called with a null pointer.
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<Dialog *>(QApplication::activeModalWidget()) != nullptr, 10000);
            f(qobject_cast<Dialog *>(QApplication::activeModalWidget()));
        });
    }

    // A row of a recording of an unknown device: the library takes the download and fails it
    // later, so the test holds the download running while it sends the events itself.
    int fakeRow(const char *name, uint32_t type = 3, uint32_t onDevice = 1, uint32_t size = 2048)
    {
        // The braces zero the fields that are not set below.
        Zabrel_RecordInfo r{};
        r.DeviceID = 9999;
        r.Channel = 1;
        r.OnDevice = onDevice;
        r.RecordType = type;
        r.FileSizeKiB = size;
        r.StartTime = m_day.toSecsSinceEpoch();
        r.EndTime = r.StartTime + 3600;
        // qstrncpy cuts a name that is too long and still ends it with a zero.
        qstrncpy(r.FileName, name, sizeof r.FileName);
        // The list is told the source before the record arrives, 1 for a local recording and 0 for
        // a device, and is set back to device for the next caller.
        m_list->onGetRecordSource(onDevice ? 0 : 1);
        m_list->onRecordSearched(9999, 1, r, 0);
        m_list->onGetRecordSource(0);
        // A new record is appended, so its row is the last one. The number holds until the list is
        // cleared.
        return model()->rowCount() - 1;
    }
    QString partialFile(const QString &folder, const QString &name)
    {
        // mkpath also succeeds when the folder exists, so several data rows can share one folder.
        QDir().mkpath(folder);
        QFile f(QDir(folder).filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write("half a recording");
        // Leaving the function closes the file, so its content is on disk before an event names
        // it.
        return f.fileName();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_emulator.start(1, 2, {QStringLiteral("--keepalive"), QStringLiteral("1000")}),
                 qPrintable(m_emulator.errorString()));
        QVERIFY(LiveSessionKit::loginAdmin());
        m_logic = CGlobalLogic::Instance();
        // The spy exists before the device is added, so a connection made at once is still
        // counted.
        QSignalSpy online(m_logic, &CGlobalLogic::deviceConnected);
        m_device = LiveSessionKit::addEmulatorDevice(m_emulator, QStringLiteral("Gate"), 2);
        QVERIFY2(m_device > 0, qPrintable(QString::number(m_device)));
        QTRY_VERIFY_WITH_TIMEOUT(online.size() > 0, 30000);
        m_downloads = m_dir.filePath(QStringLiteral("downloads"));
        QVERIFY(QDir().mkpath(m_downloads));
        // Real downloads go to this folder, and it is also the border for cleaning up: unfinished
        // files outside it are kept.
        QCOMPARE(m_logic->setDownloadPath(m_downloads), 1);
        // Records the folder instead of opening a file manager.
        FolderOpener::setOpener([this](const QString &folder) { m_opened << folder; });
        m_list = new CPlaybackRecordList(256);
        m_list->setClock(m_clock);
        // Search results are connected here. The download events need no connect in this test, as
        // the list reacts to them by itself.
        connect(m_logic, &CGlobalLogic::recordSearched, m_list, &CPlaybackRecordList::onRecordSearched);
        m_list->resize(900, 300);
        m_list->show();
    }

    void cleanupTestCase()
    {
        // The list goes before the session it is connected to. The opener is dropped as well,
        // because its lambda holds a pointer to this test.
        delete m_list;
        FolderOpener::setOpener(nullptr);
        LiveSessionKit::shutDown();
    }

    void deviceSearchListsTheRecordings()
    {
        // Asks for 10:00:00 to 12:59:59, one second short of three hours. 0 means the request was
        // taken; the records arrive later through the signal, hence the wait below.
        QCOMPARE(m_logic->queryDeviceRecord(m_device, 0, m_day, m_day.addSecs(3 * 3600 - 1), 0, 0), 0);
        QTRY_VERIFY_WITH_TIMEOUT(model()->rowCount() >= 3, 30000);
        for (int row = 0; row < model()->rowCount(); ++row) {
            const Zabrel_RecordInfo r = model()->record(row);
            QCOMPARE(long(r.DeviceID), m_device);
            QCOMPARE(r.OnDevice, 1u);
            QCOMPARE(model()->item(row, Model::DeviceName)->text(), QStringLiteral("Gate"));
            const QString type = model()->item(row, Model::Type)->text();
            QVERIFY2(type == QLatin1String("Regular") || type == QLatin1String("MotionAlarm"), qPrintable(type));
            // Begin times are shown in local time, which is what fromSecsSinceEpoch() gives.
            QCOMPARE(model()->item(row, Model::Begin)->text(),
                     QDateTime::fromSecsSinceEpoch(r.StartTime).toString(QStringLiteral("yyyy-MM-dd,hh:mm:ss")));
            QVERIFY(model()->item(row, Model::Length)->text().contains(QLatin1String("Minutes")));
            QCOMPARE(m_list->fileButton(row)->toolTip(), QStringLiteral("Download"));
            // The button for a download by time exists exactly when the record has a size.
            QCOMPARE(m_list->timeButton(row) != nullptr, r.FileSizeKiB != 0);
        }
    }

    void downloadByFileReachesHundredPercent()
    {
        QVERIFY(model()->rowCount() >= 2);
        QSignalSpy progress(m_logic, &CGlobalLogic::updateDownloadFilesPos);
        m_list->fileButton(0)->click();
        QCOMPARE(m_list->fileButton(0)->toolTip(), QStringLiteral("Cancel Download"));
        bool busy = false;
        // The list answers through the reference, the same question the device search form asks
        // before it searches.
        m_list->onIsDownloading(busy);
        QVERIFY(busy);
        m_list->fileButton(1)->click(); // one download at a time
        QCOMPARE(toast(), QStringLiteral("the record is downloading, please wait a moment"));
        // The refused click must not mark the second row as running.
        QCOMPARE(model()->fileState(1), -2);

        // Progress counts in thousandths, so 1000 is 100 %.
        QTRY_COMPARE_WITH_TIMEOUT(model()->progress(0), 1000, 60000);
        QCOMPARE(model()->item(0, Model::Length)->data(Model::ProgressRole).toInt(), 1000);
        QCOMPARE(model()->fileState(0), int(Model::FileFinished));
        QCOMPARE(m_list->fileButton(0)->toolTip(), QStringLiteral("Go to File"));
        QVERIFY(!m_list->downloadRunning());
        QVERIFY(progress.size() >= 1);
        const QString path = model()->value(0, Model::LocalPathRole).toString();
        QVERIFY2(RecordListRules::isInside(m_downloads, path), qPrintable(path));
        const QString info = probe(path);
        // A width above zero shows that ffprobe found a real video stream, which a check that the
        // file exists could not.
        QVERIFY2(info.startsWith(QLatin1String("h264,")) && info.section(',', 1, 1).toInt() > 0, qPrintable(info));

        m_opened.clear();
        m_list->fileButton(0)->click(); // "Go to File"
        // The opener receives the folder of the file, not the file itself.
        QCOMPARE(m_opened, QStringList{QFileInfo(path).absolutePath()});
    }

    void downloadByTimeWritesTheRange()
    {
        // Row 0 has finished its download by file; row 1 was refused there and has not been
        // downloaded yet.
        const int row = 1;
        QVERIFY(m_list->timeButton(row));
        const Zabrel_RecordInfo r = model()->record(row);
        // The dialog opens with the full span of the recording. Both clicks on its download button
        // happen in this lambda, before the click on the time button below returns.
        whenUp<CDownloadByTimeDialog>([&](CDownloadByTimeDialog *d) {
            QCOMPARE(d->beginTime().toSecsSinceEpoch(), r.StartTime);
            QCOMPARE(d->endTime().toSecsSinceEpoch(), r.EndTime);
            d->endEdit()->setDateTime(d->beginTime()); // equal: refused, the dialog stays
            d->downloadButton()->click();
            QVERIFY(d->isVisible());
            // Four seconds are enough to prove a playable file and keep the wait short.
            d->endEdit()->setDateTime(d->beginTime().addSecs(4));
            d->downloadButton()->click();
        });
        m_list->timeButton(row)->click();
        // The toast of the refused first attempt is still there after the second was accepted.
        QCOMPARE(toast(), QStringLiteral("Begin time must be earlier end time."));
        QCOMPARE(model()->timeState(row), int(Model::TimeRunning));
        QTRY_COMPARE_WITH_TIMEOUT(model()->timeState(row), int(Model::TimeFinished), 60000);
        QVERIFY(!m_list->downloadRunning());
        // The row keeps the file as it was reported; downloadedFile() turns that into a path
        // inside the download folder.
        const QString file = RecordListRules::downloadedFile(m_downloads,
                                                             model()->value(row, Model::TimeFileRole).toString());
        QVERIFY(QFileInfo::exists(file));
        const QString info = probe(file);
        QVERIFY2(info.startsWith(QLatin1String("h264,")), qPrintable(info));

        // Pressed again: the finished dialog shows the file's folder.
        m_opened.clear();
        whenUp<CDownloadByTimeFinishedDialog>([](CDownloadByTimeFinishedDialog *d) {
            d->button(CDownloadByTimeFinishedDialog::OpenFilePath)->click();
        });
        m_list->timeButton(row)->click();
        QCOMPARE(m_opened, QStringList{QFileInfo(file).absolutePath()});
    }

    // A download that does not finish frees the list, says so, and removes its unfinished file,
    // but never a file outside the download folder.
    void unfinishedDownloads_data()
    {
        // "how" selects the way the download ends, "inside" whether the partial file lies in the
        // download folder.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<QString>("message");
        QTest::newRow("ended") << "ended" << true << "The download did not finish";
        QTest::newRow("refused, channel busy")
            << "busy" << true << "The current channel is being downloaded, please waiting!";
        QTest::newRow("stalled") << "stall" << true << "The download stopped, the device sends no more data";
        QTest::newRow("ended, path outside") << "ended" << false << "The download did not finish";
        QTest::newRow("time span ended") << "time" << true << "The download did not finish";
    }
    void unfinishedDownloads()
    {
        QFETCH(QString, how);
        QFETCH(bool, inside);
        // Events are matched by name, and rows of earlier data sets stay in the list, so each name
        // must differ. The two "ended" sets give fake_ended_1_ and fake_ended_0_ through the bool,
        // since inside prints as 1 or 0.
        const QString name = QStringLiteral("fake_%1_%2.h264").arg(how).arg(inside);
        const int row = fakeRow(name.toLatin1().constData());
        const QString folder = inside ? m_downloads : m_dir.filePath(QStringLiteral("elsewhere"));
        const QString partial = partialFile(folder, QStringLiteral("part_%1_%2.h264").arg(how).arg(inside));
        if (how == QLatin1String("time")) {
            whenUp<CDownloadByTimeDialog>([](CDownloadByTimeDialog *d) {
                d->endEdit()->setDateTime(d->beginTime().addSecs(60));
                d->downloadButton()->click();
            });
            m_list->timeButton(row)->click();
            QCOMPARE(model()->timeState(row), int(Model::TimeRunning));
            // The position event tells the list which partial file belongs to the download, so it
            // must come before the end. The path stands before the name here, while
            // updateDownloadFilesPos takes the name first.
            emit m_logic->downloadByTimePosChanged(9999, 1, 70000, partial, name, 400);
            emit m_logic->downloadByTimeState(9999, 1, name, -2);
            // A failed download by time returns to TimeNone, whereas a failed download by file is
            // marked FileFailed.
            QCOMPARE(model()->timeState(row), int(Model::TimeNone));
        } else {
            m_list->fileButton(row)->click();
            QCOMPARE(model()->fileState(row), int(Model::FileRunning));
            emit m_logic->updateDownloadFilesPos(9999, 1, 70000, name, partial, 300);
            QCOMPARE(model()->progress(row), 300);
            // An event of the same name on another channel is not this row's.
            emit m_logic->updateDownloadFileState(9999, 2, name, -2);
            QCOMPARE(model()->fileState(row), int(Model::FileRunning));
            if (how == QLatin1String("stall")) {
                // Tests both sides of the limit: one millisecond below it the download goes on,
                // and after two more it is one above and counts as stalled. The test calls the
                // watchdog itself.
                m_clock.advance(CPlaybackRecordList::kStallMs - 1);
                m_list->onWatchdog();
                QCOMPARE(model()->fileState(row), int(Model::FileRunning));
                m_clock.advance(2);
                m_list->onWatchdog();
            } else {
                // -1 reports a busy channel and -2 a download that ended early; the two lead to
                // different toasts.
                emit m_logic->updateDownloadFileState(9999, 1, name, how == QLatin1String("busy") ? -1 : -2);
            }
            // The row is ready for another try: progress is back to 0 and the button offers the
            // download again.
            QCOMPARE(model()->fileState(row), int(Model::FileFailed));
            QCOMPARE(model()->progress(row), 0);
            QCOMPARE(m_list->fileButton(row)->toolTip(), QStringLiteral("Download"));
        }
        QTEST(toast(), "message");
        QVERIFY(!m_list->downloadRunning());
        // Inside the download folder the partial file must be gone; in the other folder it must
        // still be there.
        QCOMPARE(QFileInfo::exists(partial), !inside);
        // The library's own failure of the start arrives later and finds nothing running.
        QTest::qWait(200);
        QVERIFY(!m_list->downloadRunning());
    }

    // Sends no event itself: the failure for the unknown device 9999 has to come from the library,
    // which is why the state is waited for.
    void refusedStartSaysSo()
    {
        const int row = fakeRow("fake_refused.h264");
        m_list->fileButton(row)->click();
        QTRY_COMPARE_WITH_TIMEOUT(model()->fileState(row), int(Model::FileFailed), 30000);
        QVERIFY2(toast().startsWith(QLatin1String("The download did not start")), qPrintable(toast()));
        QVERIFY(!m_list->downloadRunning());
        // The facade hands on the library's refusal of a request by time.
        QCOMPARE(m_logic->downloadByTime(nullptr), -1);
    }

    void rowsByKindAndSource()
    {
        // Rows of earlier tests are removed first, so the three rows added here are 0, 1 and 2 and
        // the final count is exact.
        m_list->onClearRecordList();
        QCOMPARE(model()->rowCount(), 0);
        const int local = fakeRow("/records/a/1.h264", 3, 0);
        const int localMotion = fakeRow("/records/a/2.h264", 2, 0);
        const int empty = fakeRow("remote.h264", 3, 1, 0);
        QCOMPARE(model()->record(local).OnDevice, 0u);
        QCOMPARE(m_list->fileButton(local)->toolTip(), QStringLiteral("Go to File"));
        // A local motion recording gets no file button, while the other local recording offers to
        // go to its file.
        QVERIFY(!m_list->fileButton(localMotion));
        // A device recording of size 0 can be fetched as a file but not by time.
        QVERIFY(m_list->fileButton(empty) && !m_list->timeButton(empty));

        // Local recordings open their own folder; times stay 64-bit when read back.
        model()->setValue(local, Model::FileNameRole, m_dir.filePath(QStringLiteral("x.h264")));
        // 4102444800 is above 2147483647, so a signed 32-bit value on the way would change it.
        model()->setValue(local, Model::EndRole, qlonglong(4102444800LL)); // 2100
        QCOMPARE(model()->record(local).EndTime, int64_t(4102444800LL));
        m_opened.clear();
        m_list->fileButton(local)->click();
        QCOMPARE(m_opened, QStringList{QDir(m_dir.path()).absolutePath()});

        QSignalSpy alarm(m_list, &CPlaybackRecordList::playAlarmRecord);
        QSignalSpy play(m_list, &CPlaybackRecordList::playRecords);
        // The type of the row decides the signal: type 2 goes to playAlarmRecord, type 3 to
        // playRecords, each once.
        m_list->onDoubleClickedRow(model()->index(localMotion, 0));
        m_list->onDoubleClickedRow(model()->index(local, 0));
        QCOMPARE(alarm.size(), 1);
        QCOMPARE(play.size(), 1);

        QSignalSpy stopped(m_list, &CPlaybackRecordList::playbackStoped);
        m_list->table()->clearSelection();
        // With nothing selected, play shows the toast and reports playback as stopped once.
        m_list->onPlayRecord(0);
        QCOMPARE(toast(), QStringLiteral("Please select a record file!"));
        QCOMPARE(stopped.size(), 1);

        // A round that found nothing adds no row; a failed search says which channel.
        m_list->onRecordSearched(m_device, 0, Zabrel_RecordInfo{}, 0);
        QCOMPARE(toast(), QStringLiteral("Gatechannel:1no record file"));
        m_list->onRecordSearched(m_device, 1, Zabrel_RecordInfo{}, -25);
        QCOMPARE(toast(), QStringLiteral("Function does not support"));
        QCOMPARE(model()->rowCount(), 3);
    }

    void rowTexts_data()
    {
        QTest::addColumn<qlonglong>("seconds");
        QTest::addColumn<uint>("kib");
        QTest::addColumn<QString>("text");
        // Size 0 gives an empty text, so what remains after the seconds is the joining space.
        QTest::newRow("59 s, 0 KB") << 59LL << 0u << "59s ";
        QTest::newRow("one hour") << 3600LL << 1000u << "1h0m 1000KB";
        QTest::newRow("1 h 5 min") << 3900LL << 1025u << "1h5m 1.0MB";
        // 1048576 KB is still written as 1024.0 MB; one more KB switches to GB.
        QTest::newRow("1 GB exactly") << 120LL << 1048576u << "2m 1024.0MB";
        // Seconds are dropped once there are minutes: 61 seconds read as 1m.
        QTest::newRow("above 1 GB") << 61LL << 1048577u << "1m 1.0GB";
    }
    void rowTexts()
    {
        QFETCH(qlonglong, seconds);
        QFETCH(uint, kib);
        const QString text = RecordListRules::durationText(seconds, QStringLiteral("h"), QStringLiteral("m"),
                                                           QStringLiteral("s"))
                             + QLatin1Char(' ') + RecordListRules::sizeText(kib);
        QTEST(text, "text");
    }

    void timeDownloadIcons_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("recordSpan");
        QTest::addColumn<QString>("icon");
        // The chosen span of 1800 seconds is half of the 3600 recorded, so its share is 500 of
        // 1000. Sixteen steps of 31.25 each cover it: 31 is still in the first, 32 in the second
        // and 500 in the last.
        QTest::newRow("31: first step wins") << 31 << 3600 << "/icons/TimeDownload1.png";
        QTest::newRow("32") << 32 << 3600 << "/icons/TimeDownload2.png";
        QTest::newRow("500") << 500 << 3600 << "/icons/TimeDownload16.png";
        // Past the share the icon stays at step 16; the flag appears at 1000.
        QTest::newRow("beyond the share") << 600 << 3600 << "/icons/TimeDownload16.png";
        QTest::newRow("finished") << 1000 << 3600 << "/icons/flag.png";
        // A record span of 0 leaves no share to compute, and the first icon is used.
        QTest::newRow("record span 0") << 10 << 0 << "/icons/TimeDownload1.png";
    }
    void timeDownloadIcons()
    {
        QFETCH(int, position);
        QFETCH(int, recordSpan);
        QTEST(RecordListRules::timeDownloadIcon(position, 1800, recordSpan), "icon");
    }

    void downloadedFileStaysInTheFolder_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("file");
        // The folder part of the written path is dropped and the bare file name is placed in the
        // download folder.
        QTest::newRow("path") << "/elsewhere/Gate_1_2026.h264"
                              << "/dl/Gate_1_2026.h264";
        // Backslashes separate folders too, whatever the platform the test runs on.
        QTest::newRow("backslashes") << "C:\\x\\Gate.h264"
                                     << "/dl/Gate.h264";
        // A last part of two dots would lead out of the folder, so the result is empty, as it is
        // for an empty path.
        QTest::newRow("dot dot") << "/dl/.."
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void downloadedFileStaysInTheFolder()
    {
        QFETCH(QString, written);
        QTEST(RecordListRules::downloadedFile(QStringLiteral("/dl"), written), "file");
    }
};

QTEST_MAIN(tst_recordlist)
#include "tst_recordlist.moc"
