#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>

#include <QLabel>
#include <QSemaphore>

#include "GuiStallMeter.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "playback/CRecordSettings.h"
#include "playback/RecordSettingsRules.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

// The record settings page against the real library: the spin box bounds from the user's
// config.ini, window plans stored by Apply (all 64 for "All", otherwise only the window
// edited), a plan that records but ends before it starts refused, record disks probed, checked
// for space and stored, and Restore Default.
class tst_recordsettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    static QString toast() { return FancyMessageBox::instance()->text(); }
    static Zabrel_ThessorInfo stored(int window)
    {
        Zabrel_ThessorInfo plan{};
        Zabrel_Client_GetThessor(uint32_t(window), &plan);
        return plan;
    }
    static RecordSettings settings()
    {
        RecordSettings s;
        Zabrel_Client_GetRecordSettings(&s);
        return s;
    }
    // Closes the warning box the next Apply shows; its text, empty when none came.
    static QString *answerWarning()
    {
        static QString text;
        text.clear();
        QTimer::singleShot(0, [] {
            if (QTest::qWaitFor([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, 5000)) {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                text = box->text();
                box->accept();
            }
        });
        return &text;
    }
    static void setForm(CRecordSettings &page, int window, bool enable, QTime begin, QTime end)
    {
        page.windowCombo()->setCurrentIndex(window + 1);
        page.enableBox()->setChecked(enable);
        page.startEdit()->setTime(begin);
        page.endEdit()->setTime(end);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QString(), 0, ""), 1);
    }
    void cleanupTestCase() { CGlobalLogic::UnInstance(); }

    void boundsComeFromTheUsersIni()
    {
        CMainIni::writeIniKeys(CMainIni::userIniPath(), {{QStringLiteral("record/minleavespace"), 6000},
                                                         {QStringLiteral("Record/MaxPackageTime"), 60}});
        RecordSettings s = settings();
        s.LeaveSpace = 100; // below the bound: shown clamped
        Zabrel_Client_SetRecordSettings(&s);
        CRecordSettings page;
        page.setDiskSource([] { return QStringList(); });
        page.show();
        QCOMPARE(page.leaveSpaceHint(), QStringLiteral("6000-5000000(MB)"));
        QCOMPARE(page.packageTimeHint(), QStringLiteral("5-60(minutes)"));
        QCOMPARE(page.leaveSpaceBox()->value(), 6000);
        CMainIni::writeIniKeys(CMainIni::userIniPath(), {{QStringLiteral("Record/MinLeaveSpace"), 5000},
                                                         {QStringLiteral("Record/MaxPackageTime"), 120}});
    }

    void applyStoresOnlyWhatItChanged()
    {
        CRecordSettings page;
        page.setDiskSource([] { return QStringList(); });
        page.show();
        QCOMPARE(page.currentKey(), -1);
        setForm(page, -1, true, QTime(8, 0), QTime(18, 0));
        page.applyButton()->click();
        QCOMPARE(toast(), QStringLiteral("Success!"));
        for (int w : {0, 17, 63}) {
            const Zabrel_ThessorInfo plan = stored(w);
            QCOMPARE(int(plan.Wnd), w);
            QCOMPARE(int(plan.Enable), 1);
            QCOMPARE(plan.Begin, 8u * 3600);
            QCOMPARE(plan.End, 18u * 3600);
        }
        // Another page (the live record button) changes window 6 meanwhile; applying window 5
        // must not put the page's older copy of window 6 back.
        Zabrel_ThessorInfo six = stored(6);
        six.Enable = 0;
        Zabrel_Client_SetThessor(six);
        setForm(page, 5, true, QTime(9, 0), QTime(10, 0));
        page.applyButton()->click();
        QCOMPARE(stored(5).Begin, 9u * 3600);
        QCOMPARE(int(stored(6).Enable), 0);
        QCOMPARE(stored(7).Begin, 8u * 3600);

        // Selecting a window shows its stored plan.
        page.windowCombo()->setCurrentIndex(6);
        QCOMPARE(page.startEdit()->time(), QTime(9, 0));
    }

    void planThatEndsBeforeItStarts_data()
    {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("storedIt");
        QTest::newRow("recording: refused") << true << false;
        QTest::newRow("switched off: stored, warned") << false << true;
    }
    void planThatEndsBeforeItStarts()
    {
        QFETCH(bool, enable);
        CRecordSettings page;
        page.setDiskSource([] { return QStringList(); });
        page.show();
        const Zabrel_ThessorInfo before = stored(9);
        setForm(page, 9, enable, QTime(11, 0), QTime(11, 0));
        const QString *warning = answerWarning();
        page.applyButton()->click();
        QCOMPARE(*warning, QStringLiteral(
                               "the start time is larger than or equal to the end time,please select the right time!"));
        const Zabrel_ThessorInfo after = stored(9);
        QTEST(after.Begin == 11u * 3600 && after.End == 11u * 3600, "storedIt");
        if (enable)
            QCOMPARE(after.Begin, before.Begin);
    }

    void disksProbedCheckedForRoomAndStored()
    {
        const QString good = m_dir.filePath(QStringLiteral("disk1"));
        const QString probed = m_dir.filePath(QStringLiteral("disk2"));
        const QString comma = m_dir.filePath(QStringLiteral("a,b"));
        const QString missing = m_dir.filePath(QStringLiteral("gone"));
        for (const QString &d : {good, probed, comma})
            QVERIFY(QDir().mkpath(d));
        QVERIFY(QDir().mkpath(probed + QStringLiteral("/snvrtest"))); // an old probe folder stays
        quint64 freeGiB = 4;
        CRecordSettings page;
        page.setDiskSource([=] { return QStringList{good, probed, comma, missing}; });
        page.setSpaceSource([&](const QString &) {
            RecordDiskRules::DiskSpace s;
            s.ok = true;
            s.freeBytes = freeGiB << 30;
            return s;
        });
        page.show();
        QTRY_VERIFY(!page.probingDisks());
        const QStringList offered = page.diskBoxes().keys();
        QCOMPARE(offered, (QStringList{good + QLatin1Char('/'), probed + QLatin1Char('/')}));
        QVERIFY(QFileInfo::exists(probed + QStringLiteral("/snvrtest")));
        QCOMPARE(QDir(good).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

        page.leaveSpaceBox()->setValue(5000); // 5000 / 1024 = 4: at least 5 GiB free
        page.overwriteButton()->setChecked(true);
        page.diskBoxes().value(good + QLatin1Char('/'))->setChecked(true);
        setForm(page, 2, false, QTime(0, 0), QTime(23, 59, 59));
        page.applyButton()->click();
        // The free space is read off the GUI thread; Apply waits for it.
        QVERIFY(!page.applyButton()->isEnabled());
        QTRY_COMPARE(toast(), QStringLiteral("disk %1/ was not enough free space, the free space must be more than 5GB")
                                  .arg(good));
        QVERIFY(page.applyButton()->isEnabled());
        QVERIFY(settings().Disks.empty()
                || QString::fromStdString(settings().Disks.front()) != good + QLatin1Char('/'));

        freeGiB = 5;
        page.applyButton()->click();
        QTRY_COMPARE(toast(), QStringLiteral("Success!"));
        const RecordSettings s = settings();
        QCOMPARE(s.Disks.size(), size_t(1));
        QCOMPARE(QString::fromStdString(s.Disks.front()), good + QLatin1Char('/'));
        QVERIFY(s.IsCover);
        QCOMPARE(s.LeaveSpace, 5000u);
        QCOMPARE(CMainIni::readIniKey(CMainIni::userIniPath(), QStringLiteral("Record/LeaveSpace"), 0).toInt(), 5000);

        // A page built later shows what was stored.
        CRecordSettings again;
        again.setDiskSource([=] { return QStringList{good, probed}; });
        again.show();
        QTRY_VERIFY(!again.probingDisks());
        QVERIFY(again.diskBoxes().value(good + QLatin1Char('/'))->isChecked());
        // Each box says which folder the disk records into.
        QCOMPARE(again.diskBoxes().value(good + QLatin1Char('/'))->toolTip(), good + QStringLiteral("/Records"));
        QVERIFY(!again.diskBoxes().value(probed + QLatin1Char('/'))->isChecked());
        QVERIFY(again.overwriteButton()->isChecked());
    }

    // A disk that hangs (a dead network mount) holds neither the page nor its Apply: the page
    // says it is looking, Apply keeps the stored disks, and the disks appear when they answer;
    // a probe that does not answer in time is reported and its late answer dropped.
    void hangingDisksNeverHoldThePage_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("answers late") << true;
        QTest::newRow("never answers in time") << false;
    }
    void hangingDisksNeverHoldThePage()
    {
        QFETCH(bool, answers);
        const QString disk = m_dir.filePath(QStringLiteral("slow"));
        QVERIFY(QDir().mkpath(disk));
        RecordSettings before = settings();
        before.Disks = {(disk + QLatin1Char('/')).toStdString()};
        QCOMPARE(Zabrel_Client_SetRecordSettings(&before), 1);
        auto gate = std::make_shared<QSemaphore>();
        GuiStallMeter meter;
        meter.start();
        CRecordSettings page;
        page.setDiskProbeTimeout(answers ? 60000 : 300);
        page.setDiskSource([gate, disk] {
            gate->acquire();
            return QStringList{disk};
        });
        page.show();
        QTest::qWait(answers ? 200 : 600);
        QVERIFY(page.diskBoxes().isEmpty());
        QCOMPARE(page.diskStateLabel()->text(),
                 answers ? QStringLiteral("Looking for the record disks...")
                         : QStringLiteral("The disks did not answer; the stored record disks are kept"));
        setForm(page, 4, false, QTime(1, 0), QTime(2, 0));
        page.applyButton()->click();
        QCOMPARE(toast(), QStringLiteral("Success!"));
        QCOMPARE(settings().Disks.size(), size_t(1));
        QCOMPARE(QString::fromStdString(settings().Disks.front()), disk + QLatin1Char('/'));
        QVERIFY2(meter.worstMs() < 1000, qPrintable(QString::number(meter.worstMs())));
        gate->release();
        if (answers) {
            QTRY_VERIFY(!page.diskBoxes().isEmpty());
            QVERIFY(page.diskBoxes().value(disk + QLatin1Char('/'))->isChecked());
            QVERIFY(page.diskStateLabel()->isHidden());
        } else {
            QTest::qWait(200);
            QVERIFY(page.diskBoxes().isEmpty()); // the late answer is dropped
        }
    }

    void restoreDefault()
    {
        CMessageBox::setPromptHook([](CMessageBox *box) { box->buttons().first()->click(); });
        {
            // Only "All" was shown: the template, loaded from window 0, resets window 0 alone.
            QCOMPARE(int(stored(0).Enable), 1);
            QCOMPARE(int(stored(1).Enable), 1);
            CRecordSettings fresh;
            fresh.setDiskSource([] { return QStringList(); });
            fresh.show();
            fresh.defaultButton()->click();
            QCOMPARE(int(stored(0).Enable), 0);
            QCOMPARE(int(stored(1).Enable), 1);
        }
        CRecordSettings page;
        page.setDiskSource([] { return QStringList(); });
        page.show();
        setForm(page, 3, true, QTime(1, 0), QTime(2, 0));
        page.applyButton()->click();
        QCOMPARE(int(stored(3).Enable), 1);
        page.defaultButton()->click();
        CMessageBox::setPromptHook(nullptr);
        QCOMPARE(int(stored(3).Enable), 0);
        const RecordSettings s = settings();
        QVERIFY(s.IsCover);
        QCOMPARE(s.LeaveSpace, 5000u);
        QCOMPARE(s.PackageTime, 30u);
        QVERIFY(s.Disks.empty());
        QVERIFY(!page.enableBox()->isChecked());
        QCOMPARE(page.endEdit()->time(), QTime(23, 59, 59));
    }
};

QTEST_MAIN(tst_recordsettings)
#include "tst_recordsettings.moc"
