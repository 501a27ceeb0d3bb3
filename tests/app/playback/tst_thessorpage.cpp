#include <QtTest>

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "core/CMainIni.h"
#include "playback/CThessorDiskSetWidget.h"
#include "playback/CThessorWidget.h"
#include "playback/ThessorRunStatus.h"
#include "widgets/CMessageBox.h"

// The record-plan page against the real settings files: the run state read from
// "Thessor/RunStatus", the run button starting the program with the password on its standard
// input or asking it to stop, and the "Disk Set" tab storing what OK accepts.
class tst_thessorpage : public QObject
{
    Q_OBJECT

private:
    static void storeStatus(int value)
    {
        QSettings ini(CMainIni::appIniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Thessor/RunStatus"), value);
    }

private slots:
    void runTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("0") << 0 << "Run status is not started" << false;
        QTest::newRow("3") << 3 << "Run status login failed" << true;
        QTest::newRow("4") << 4 << "Run status is running(no power)" << true;
        QTest::newRow("5") << 5 << "Run status is running" << true;
        QTest::newRow("7") << 7 << "Run status has stopped" << false;
        QTest::newRow("other") << 42 << "Run status " << true;
    }
    void runTexts()
    {
        QFETCH(int, status);
        QTEST(ThessorRunStatusText::runText(status), "text");
        QTEST(ThessorRunStatusText::isOn(status), "on");
    }

    void followsStoredStatusAndStops()
    {
        storeStatus(5);
        {
            CThessorWidget page;
            QTRY_VERIFY_WITH_TIMEOUT(page.isRunning(), 10000);
            QVERIFY(!page.tabs()->isEnabled());
            QTRY_COMPARE_WITH_TIMEOUT(page.runText(), QStringLiteral("Run status is running"), 10000);

            // A click while running asks the program to stop; the tabs come back at once.
            page.runButton()->click();
            QVERIFY(!page.isRunning());
            QVERIFY(page.tabs()->isEnabled());
            QCOMPARE(QSettings(CMainIni::appIniPath(), QSettings::IniFormat).value("Thessor/RunStatus").toInt(), 7);
            QTRY_COMPARE_WITH_TIMEOUT(page.runText(), QStringLiteral("Run status has stopped"), 10000);
        } // the destructor waits for the status thread
        storeStatus(0);
    }

    void startsProgramWithPasswordOnStdin()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("fakeplan"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$0.args\"\ncat > \"$0.stdin.tmp\"\nmv \"$0.stdin.tmp\" "
                   "\"$0.stdin\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        storeStatus(0);
        CThessorWidget page;
        page.setProgramPath(script);
        page.runButton()->click();
        QVERIFY(page.isRunning());
        QVERIFY(!page.tabs()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(script + ".stdin"), 20000);
        QFile args(script + ".args");
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll().left(2), QByteArray("1|")); // one argument: the user name
        // The program never wrote a state: the next passes show the button off again.
        QTRY_VERIFY_WITH_TIMEOUT(!page.isRunning(), 10000);
    }

    void diskTabStoresAcceptedInput()
    {
        QTemporaryDir a, b;
        CThessorDiskSetWidget tab;
        tab.setCandidateSource([&] { return QStringList{a.path(), b.path()}; });
        CMainIni::setDiskNo(QString());
        tab.scanDisks();
        QTRY_VERIFY(!tab.scanning());
        QCOMPARE(tab.model()->rowCount(), 2);
        QCOMPARE(tab.model()->item(1, 6)->text(), tab.entries().at(1).root + QStringLiteral("Records/RecordFiles"));
        tab.model()->item(1, 0)->setCheckState(Qt::Checked);
        tab.reserveEdit()->setText(QStringLiteral("0"));
        tab.packetEdit()->setText(QStringLiteral("9"));
        tab.onBtnSave(); // refused: nothing stored
        QCOMPARE(CMainIni::getDiskNo(), QString());
        tab.packetEdit()->setText(QStringLiteral("30"));
        tab.alarmEdit()->setText(QStringLiteral("20"));
        // A reserve of 0 asks nothing on disks with free space; a nearly full test disk is
        // answered "Yes".
        CMessageBox::setPromptHook([](CMessageBox *box) { box->buttons().first()->click(); });
        tab.onBtnSave();
        QCOMPARE(CMainIni::getDiskNo(), tab.entries().at(1).root);
        QCOMPARE(CMainIni::getFilePacketTime(), 30);
        QCOMPARE(CMainIni::getAlarmRecordDelayTime(), 20);
        tab.loadSettings();
        QCOMPARE(tab.model()->item(1, 0)->checkState(), Qt::Checked);
        QCOMPARE(tab.model()->item(0, 0)->checkState(), Qt::Unchecked);
        CMessageBox::setPromptHook(nullptr);
    }

    // A long mount point and its record folder show whole in a tab as wide as the smallest
    // window: each wraps in its cell and the row grows to hold every line.
    void longMountPointShowsWhole()
    {
        QTemporaryDir base;
        const QString folder = base.filePath(
            QStringLiteral("media/recorder/extra-disk-of-the-second-shelf-for-the-night-recordings"));
        QVERIFY(QDir().mkpath(folder));
        CThessorDiskSetWidget tab;
        tab.setCandidateSource([&] { return QStringList{folder}; });
        tab.resize(1040, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QTRY_VERIFY(!tab.scanning());
        QTRY_COMPARE(tab.model()->rowCount(), 1);
        QTableView *table = tab.findChild<QTableView *>();
        QVERIFY(table);
        for (int column : {1, 6}) {
            const QModelIndex index = tab.model()->index(0, column);
            const QString text = index.data().toString();
            QVERIFY(text.startsWith(folder));
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), text);
            const int room = table->columnWidth(column)
                             - 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
            const int lines =
                table->fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWrapAnywhere, text).height();
            QVERIFY2(table->rowHeight(0) >= lines, qPrintable(QStringLiteral("column %1: row %2 px high, the text %3")
                                                                  .arg(column)
                                                                  .arg(table->rowHeight(0))
                                                                  .arg(lines)));
            QVERIFY(lines > table->fontMetrics().height()); // it does wrap
        }
    }
};

QTEST_MAIN(tst_thessorpage)
#include "tst_thessorpage.moc"
