// The log page against the real library: the client tab over the logged-in user's logs.db
// (filters, bounds, paging, the device and channel cells), and the device tab over an emulated
// device that is logged in (its device box, a real search of the device's log, and the page
// buttons that follow the library's page states only while the filter stays as searched).

#include <QComboBox>
#include <QDateTimeEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "DeviceTestKit.h"
#include "core/CSqlLogManager.h"
#include "core/FunctionPageId.h"
#include "settings/CLogInfoClient.h"
#include "settings/CLogInfoDevice.h"
#include "settings/CLogInfoWidget.h"
#include "shell/CFuncWidgetManager.h"
#include "widgets/FancyMessageBox.h"

namespace {
// The message box is one shared instance whose text stays until something overwrites it. A check
// that no message appeared therefore needs resetToast() first, or it reads the message of an
// earlier step.
QString toast()
{
    return FancyMessageBox::instance()->text();
}

void resetToast()
{
    FancyMessageBox::instance()->setText(QString());
}

// A row or column outside the model gives an invalid index, whose data reads as an empty string.
// An empty cell and a missing row look the same here, so callers compare the row count before they
// rely on an empty result.
QString cell(QStandardItemModel *model, int row, int column)
{
    return model->index(row, column).data().toString();
}

// Builds a log record as the library would hand it over, for CSqlLogManager::addLog(). Fields not
// set here stay zero. The text is cut to the size of Info less one byte, because qstrncpy() always
// ends it with a null.
Zabrel_LogInfo entry(const QDateTime &time, int kind, long device, int channel, const QByteArray &info)
{
    Zabrel_LogInfo r{};
    r.LogType = 0;
    r.SubLogType = uint32_t(kind);
    CSqlLogManager::setRecordTime(&r, time);
    r.DeviceID = uint32_t(device);
    // Channel -1 marks an entry without a channel. In the unsigned field it becomes 4294967295,
    // which the page must show as an empty cell and not as a number; clientCells() checks that.
    r.ChannelID = uint32_t(channel);
    qstrncpy(r.Info, info.constData(), sizeof r.Info);
    return r;
}
} // namespace

// The slots share one page and one device and run in the order they are declared, and some build
// on what an earlier one left. clientRefusesAnEmptyRange() searches with the filter clientCells()
// set, and deviceGoneAtTheNextRefresh() expects the two rows deviceAnswersAndRefusals() added.
// Keep the order when adding a test, and keep the removal of the device last.
class TestLogPages : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    long device = 0;
    CLogInfoWidget *page = nullptr;
    // A fixed day, so that the exact row counts of the client tests do not depend on entries
    // logged while the test itself runs.
    QDate day = QDate(2026, 3, 14);

private slots:
    // Waits up to 60 seconds until the emulated device is logged in, because the device tab's box
    // is expected to list it later. The client log is filled here once and read by several tests.
    void initTestCase()
    {
        QVERIFY(kit.start(1, 2));
        device = kit.addEmulated(0, QStringLiteral("Gate"));
        QVERIFY(device > 0);
        QVERIFY(QTest::qWaitFor(
            [&] {
                Zabrel_DeviceInfo info;
                Zabrel_DeviceInfo::init(&info);
                return kit.logic()->getDeviceInfo(device, &info) > 0 && info.LoginStatus >= 1;
            },
            60000));
        page = qobject_cast<CLogInfoWidget *>(CFuncWidgetManager::Instance()->createWidget(FunctionPage::Log));
        QVERIFY(page);
        // Asking for the same page again must give the same widget. The tests keep this one
        // pointer for the whole run.
        QCOMPARE(CFuncWidgetManager::Instance()->createWidget(FunctionPage::Log), page);
        page->resize(1100, 700);
        page->show();

        // A day of the operator's log: both ends of the day, a removed device, no device.
        CSqlLogManager *logs = CSqlLogManager::Instance();
        // The kinds are the numbers behind the names in the page: 5 shows as "Start Preview", 22
        // as "Remove Tour Node". Device 999 was never added, so its name cannot be found.
        logs->addLog(entry(QDateTime(day, QTime(0, 0, 0)), 5, device, 0, "first"));
        logs->addLog(entry(QDateTime(day, QTime(12, 0, 0)), 6, 999, 1, "gone"));
        logs->addLog(entry(QDateTime(day, QTime(13, 0, 0)), 22, 0, -1, ""));
        logs->addLog(entry(QDateTime(day, QTime(23, 59, 59)), 5, device, 3, "last"));
        // One second after the last searched moment, 23:59:59. If the upper bound let it in, "next
        // day" would turn up as a fifth row.
        logs->addLog(entry(QDateTime(day.addDays(1), QTime(0, 0, 0)), 5, device, 0, "next day"));
        // The entries may still be on their way into the database when addLog() returns. Searching
        // before the manager is idle could miss some of them.
        QVERIFY(logs->waitIdle(10000));
    }

    // The pages go first, while the library they show is still running, and then the kit stops it.
    void cleanupTestCase()
    {
        CFuncWidgetManager::UnInstance();
        DeviceTestKit::stop();
    }

    void clientTabStartsWithTheClientLog()
    {
        QCOMPARE(page->tabs()->count(), 2);
        QCOMPARE(page->tabs()->currentWidget(), page->clientTab());
        QCOMPARE(page->tabs()->tabText(1), QStringLiteral("Device"));
    }

    // The remarks are listed in time order, and the empty one belongs to the entry of 13:00 that
    // has no text. The last row has a kind the box offers but the log lacks, which leads to the
    // "No logs" message.
    void clientSearch_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("remarks");
        QTest::newRow("all, ends of the day included") << "All" << QStringList{"first", "gone", "", "last"};
        QTest::newRow("start preview only") << "Start Preview" << QStringList{"first", "last"};
        QTest::newRow("a kind without entries") << "Call View" << QStringList{};
    }

    // Column 6 holds the remark, which tells the seeded entries apart. A search with results must
    // leave the toast empty, hence the reset just before the click. Both page buttons stay off
    // because four rows at most fit on the first page.
    void clientSearch()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, remarks);
        CLogInfoClient *client = page->clientTab();
        client->beginEdit()->setDateTime(QDateTime(day, QTime(0, 0, 0)));
        client->endEdit()->setDateTime(QDateTime(day, QTime(23, 59, 59)));
        client->kindBox()->setCurrentIndex(client->kindBox()->findText(kind));
        resetToast();
        client->searchButton()->click();
        QStringList got;
        for (int r = 0; r < client->model()->rowCount(); ++r)
            got << cell(client->model(), r, 6);
        QCOMPARE(got, remarks);
        QCOMPARE(toast(), remarks.isEmpty() ? QStringLiteral("No logs") : QString());
        QVERIFY(!client->previousButton()->isEnabled());
        QVERIFY(!client->nextButton()->isEnabled());
    }

    // Follows the seeded entries into their cells. Channels are stored from 0 and shown from 1, so
    // channel 3 of the last entry reads "4". Device 999 gives "Device Not Exist", while device 0
    // with channel -1 leaves both cells empty.
    void clientCells()
    {
        CLogInfoClient *client = page->clientTab();
        client->beginEdit()->setDateTime(QDateTime(day, QTime(0, 0, 0)));
        client->endEdit()->setDateTime(QDateTime(day, QTime(23, 59, 59)));
        client->kindBox()->setCurrentIndex(0);
        client->searchButton()->click();
        QStandardItemModel *m = client->model();
        QCOMPARE(m->rowCount(), 4);
        QCOMPARE(cell(m, 0, 0), QStringLiteral("1"));
        QCOMPARE(cell(m, 0, 1), QStringLiteral("2026-03-14 00:00:00"));
        QCOMPARE(cell(m, 0, 2), QStringLiteral("admin"));
        QCOMPARE(cell(m, 0, 3), QStringLiteral("Start Preview"));
        QCOMPARE(cell(m, 0, 4), QStringLiteral("Gate"));
        QCOMPARE(cell(m, 0, 5), QStringLiteral("1"));
        QCOMPARE(cell(m, 1, 4), QStringLiteral("Device Not Exist"));
        QCOMPARE(cell(m, 2, 3), QStringLiteral("Remove Tour Node"));
        QCOMPARE(cell(m, 2, 4), QString());
        QCOMPARE(cell(m, 2, 5), QString());
        QCOMPARE(cell(m, 3, 5), QStringLiteral("4"));
    }

    // Equal bounds are refused too, although the message speaks of a begin later than the end. A
    // refused search keeps the rows of the last good one, so the count is taken first and must be
    // above zero to prove anything.
    void clientRefusesAnEmptyRange()
    {
        CLogInfoClient *client = page->clientTab();
        client->searchButton()->click();
        const int rows = client->model()->rowCount();
        QVERIFY(rows > 0);
        client->endEdit()->setDateTime(client->beginEdit()->dateTime());
        client->searchButton()->click();
        QCOMPARE(toast(), QStringLiteral("Begin time more than end time"));
        QCOMPARE(client->model()->rowCount(), rows);
    }

    // A page holds 128 entries, so 130 of them give a full page and a second one with 2. The
    // entries lie one second apart from 08:00:00 to 08:02:09, and each remark is its index. The
    // second page must therefore start with remark "128", while its row number starts again at 1.
    void clientPaging()
    {
        const QDate other(2026, 4, 1);
        CSqlLogManager *logs = CSqlLogManager::Instance();
        for (int i = 0; i < 130; ++i)
            logs->addLog(entry(QDateTime(other, QTime(8, 0, 0)).addSecs(i), 9, 0, -1, QByteArray::number(i)));
        QVERIFY(logs->waitIdle(10000));
        CLogInfoClient *client = page->clientTab();
        client->beginEdit()->setDateTime(QDateTime(other, QTime(0, 0, 0)));
        client->endEdit()->setDateTime(QDateTime(other, QTime(23, 59, 59)));
        // The box carries the kind's number as item data, so the kind is found without knowing its
        // text.
        client->kindBox()->setCurrentIndex(client->kindBox()->findData(9));
        client->searchButton()->click();
        QCOMPARE(client->model()->rowCount(), 128);
        QVERIFY(!client->previousButton()->isEnabled());
        QVERIFY(client->nextButton()->isEnabled());
        client->nextButton()->click();
        QCOMPARE(client->model()->rowCount(), 2);
        QCOMPARE(cell(client->model(), 0, 0), QStringLiteral("1"));
        QCOMPARE(cell(client->model(), 0, 6), QStringLiteral("128"));
        QVERIFY(client->previousButton()->isEnabled());
        QVERIFY(!client->nextButton()->isEnabled());
        client->previousButton()->click();
        QCOMPARE(client->model()->rowCount(), 128);
        QCOMPARE(cell(client->model(), 0, 6), QStringLiteral("0"));
    }

    // Each item shows the device's name and carries its id as data, and deviceId() gives the id of
    // the chosen item.
    void deviceBoxListsLoggedInDevices()
    {
        page->tabs()->setCurrentWidget(page->deviceTab());
        QComboBox *box = page->deviceTab()->deviceBox();
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QStringLiteral("Gate"));
        QCOMPARE(box->itemData(0).toInt(), int(device));
        QCOMPARE(page->deviceTab()->deviceId(), device);
    }

    // The range runs from yesterday to tomorrow, so a run across midnight still finds today's
    // entries. The rows arrive after the click has returned, which is why the test polls for up to
    // 30 seconds.
    void deviceSearchShowsTheDevicesLog()
    {
        CLogInfoDevice *tab = page->deviceTab();
        const QDate today = QDate::currentDate();
        tab->beginEdit()->setDateTime(QDateTime(today.addDays(-1), QTime(0, 0, 0)));
        tab->endEdit()->setDateTime(QDateTime(today.addDays(1), QTime(23, 59, 59)));
        tab->typeBox()->setCurrentIndex(0);
        tab->searchButton()->click();
        // The emulated device logs every log-in of the library as a user entry.
        QVERIFY(QTest::qWaitFor([&] { return tab->model()->rowCount() > 0; }, 30000));
        QStandardItemModel *m = tab->model();
        QCOMPARE(cell(m, 0, 0), QStringLiteral("1"));
        // Other entries may stand before or after the log-in, so any row with this type and text
        // will do.
        bool login = false;
        for (int r = 0; r < m->rowCount(); ++r)
            login = login || (cell(m, r, 3) == QLatin1String("UserManager") && cell(m, r, 4).startsWith("[Login]"));
        QVERIFY(login);
    }

    // Calls onSetBtnState() directly, in the library's place, with the device and the states of
    // the previous and next buttons. The page compares its current filter with the one last
    // searched: type 2 instead of 6, or an end one second earlier, turns "next" off, and going
    // back to the searched values turns it on again without a new search.
    void devicePageButtonsFollowTheSearchedFilter()
    {
        CLogInfoDevice *tab = page->deviceTab();
        tab->typeBox()->setCurrentIndex(6);
        tab->searchButton()->click();
        tab->onSetBtnState(device, 0, 1);
        QVERIFY(!tab->previousButton()->isEnabled());
        QVERIFY(tab->nextButton()->isEnabled());

        tab->typeBox()->setCurrentIndex(2);
        QVERIFY(!tab->nextButton()->isEnabled());
        tab->typeBox()->setCurrentIndex(6);
        QVERIFY(tab->nextButton()->isEnabled());
        tab->endEdit()->setDateTime(tab->endEdit()->dateTime().addSecs(-1));
        QVERIFY(!tab->nextButton()->isEnabled());
        tab->endEdit()->setDateTime(tab->endEdit()->dateTime().addSecs(1));
        QVERIFY(tab->nextButton()->isEnabled());

        // Paging disables both until the library reports the new page; a new search as well.
        tab->nextButton()->click();
        QVERIFY(!tab->previousButton()->isEnabled() && !tab->nextButton()->isEnabled());
        // Turns both buttons on first, so that the checks after the new search show that the
        // search itself turned them off.
        tab->onSetBtnState(device, 1, 1);
        tab->searchButton()->click();
        QVERIFY(!tab->previousButton()->isEnabled() && !tab->nextButton()->isEnabled());
    }

    // Feeds results to the page by hand. The second argument is the result count: 0 gives "No
    // logs" and adds no row, while the two calls with 2 add one row each.
    void deviceAnswersAndRefusals()
    {
        CLogInfoDevice *tab = page->deviceTab();
        tab->clearLogTable();
        Zabrel_LogInfo e{};
        resetToast();
        tab->onDeviceLogInfoSearch(e, 0);
        QCOMPARE(toast(), QStringLiteral("No logs"));
        QCOMPARE(tab->model()->rowCount(), 0);
        // Kind 3 with status 2 is what the page turns into "Disk Over". The user column is filled
        // from DeviceName, and the time parts are padded, so 7:8:9 reads "07:08:09".
        e.SubLogType = 3;
        e.Status = 2;
        e.Year = 2026, e.Month = 5, e.Day = 6, e.Hour = 7, e.Minute = 8, e.Second = 9;
        qstrcpy(e.DeviceName, "admin");
        for (int i = 0; i < 2; ++i)
            tab->onDeviceLogInfoSearch(e, 2);
        QCOMPARE(cell(tab->model(), 1, 0), QStringLiteral("2"));
        QCOMPARE(cell(tab->model(), 1, 1), QStringLiteral("2026-05-06 07:08:09"));
        QCOMPARE(cell(tab->model(), 1, 2), QStringLiteral("admin"));
        QCOMPARE(cell(tab->model(), 1, 4), QStringLiteral("Disk Over"));

        tab->endEdit()->setDateTime(tab->beginEdit()->dateTime());
        tab->searchButton()->click();
        QCOMPARE(toast(), QStringLiteral("Begin time more than end time"));
        QCOMPARE(tab->model()->rowCount(), 2);
        // Leaves a valid range behind, so that the search in the next test cannot be refused for
        // its bounds.
        tab->endEdit()->setDateTime(tab->beginEdit()->dateTime().addDays(1));
    }

    // Switching tabs refreshes the device box. After the device is removed, going to the client
    // tab is enough to empty the box and the rows; the device tab need not be shown again.
    void deviceGoneAtTheNextRefresh()
    {
        CLogInfoDevice *tab = page->deviceTab();
        // Refreshing with the device still logged in keeps it and its rows.
        page->tabs()->setCurrentWidget(page->clientTab());
        page->tabs()->setCurrentWidget(tab);
        QCOMPARE(tab->model()->rowCount(), 2);
        QCOMPARE(tab->deviceBox()->currentIndex(), 0);

        QVERIFY(kit.logic()->removeDevice(device) >= 0);
        page->tabs()->setCurrentWidget(page->clientTab());
        QCOMPARE(tab->deviceBox()->count(), 0);
        QCOMPARE(tab->model()->rowCount(), 0);
        resetToast();
        tab->searchButton()->click();
        QCOMPARE(toast(), QStringLiteral("There is no device!"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in a .cpp.
QTEST_MAIN(TestLogPages)
#include "tst_logpages.moc"
