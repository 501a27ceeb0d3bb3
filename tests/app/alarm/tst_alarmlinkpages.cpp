#include <QtTest>

#include <QCheckBox>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

#include "DeviceTestKit.h"
#include "alarm/AlarmLinkProject.h"
#include "alarm/CALarmSetWidget.h"
#include "alarm/CAlarmLinkChannelSetWidget.h"
#include "alarm/CAlarmLinkNodeWidget.h"
#include "alarm/CAlarmLinkWidget.h"
#include "alarm/CLinkProjectConfig.h"
#include "alarm/CListWidgetWithDrag.h"
#include "alarm/MyMimeData.h"
#include "live/CTourNodeWnd.h"
#include "live/CVToolBtnPanel.h"
#include "live/CVideoWnd.h"
#include "pagekit/ConfigFileDialogs.h"
#include "widgets/FancyMessageBox.h"

namespace {
QString s_chosen;

QSettings appIni()
{
    return QSettings(programFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
}

void storeProject(const QString &set, const QString &name, const QString &windows)
{
    QSettings ini = appIni();
    ini.setValue(QStringLiteral("AlarmGlobal/AlarmSet"), set);
    ini.setValue(QStringLiteral("AlarmGlobal/AlarmName"), name);
    ini.setValue(QStringLiteral("AlarmGlobal/AlarmWndNum"), windows);
}

QString stored(const char *key)
{
    return appIni().value(QStringLiteral("AlarmGlobal/") + QLatin1String(key)).toString();
}
} // namespace

// The alarm linkage tabs, and the alarm-link project editor with its side panel and tile.
class tst_alarmlinkpages : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;

    static QString toast() { return FancyMessageBox::instance()->text(); }
    static void clearToast() { FancyMessageBox::instance()->setText(QString()); }

    // Types a number for the current window of the editor and presses Return.
    static void type(CLinkProjectConfig &editor, const QString &number)
    {
        editor.sidePanel()->numberEdit()->setText(number);
        QTest::keyClick(editor.sidePanel()->numberEdit(), Qt::Key_Return);
    }
    static int current(CLinkProjectConfig &editor) { return editor.grid()->getWndIndex(editor.grid()->getActiveWnd()); }

private slots:
    void initTestCase() { QVERIFY(kit.start(0)); }

    void cleanupTestCase()
    {
        ConfigFileDialogs::setHooks(nullptr, nullptr);
        DeviceTestKit::stop();
    }

    void linkTabsShowByType_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("watch");
        QTest::addColumn<bool>("ports");
        QTest::newRow("IO alarm: everything") << 0 << "IO Alarm" << true << true;
        QTest::newRow("motion: watch, no ports") << 1 << "Motion" << true << false;
        QTest::newRow("blind: neither") << 2 << "Blind" << false << false;
        QTest::newRow("loss: neither") << 3 << "Loss" << false << false;
        QTest::newRow("video analyse: watch, no ports") << 4 << "Video Analyze" << true << false;
    }
    void linkTabsShowByType()
    {
        QFETCH(int, tab);
        QFETCH(QString, text);
        QFETCH(bool, watch);
        QFETCH(bool, ports);
        CALarmSetWidget panel;
        panel.tabs()->setCurrentIndex(tab);
        panel.show();
        QCOMPARE(panel.tabs()->tabText(tab), text);
        CAlarmLinkWidget *form = panel.tab(tab);
        auto shown = [&](const char *name) { return form->findChild<QWidget *>(QLatin1String(name))->isVisible(); };
        for (const char *name :
             {"checkBoxEnable", "checkBoxAlamSound", "lineEditSoundPath", "toolButtonBrowse", "toolButtonApply"})
            QVERIFY2(shown(name), name);
        for (const char *name : {"checkBoxAutoWatch", "lineEditIgnoredSecond", "label_3"})
            QCOMPARE(shown(name), watch);
        for (const char *name :
             {"line", "toolButtonAdd", "toolButtonRemove", "treeViewAlarmPort", "treeViewVideoChannel"})
            QCOMPARE(shown(name), ports);
    }

    // Browse takes a chosen file and keeps the field on cancel; Apply changes nothing.
    void linkTabBrowseAndApply()
    {
        CAlarmLinkWidget form;
        form.show();
        form.soundPath()->setText(QStringLiteral("old.wav"));
        ConfigFileDialogs::setHooks(
            [](const QString &, const QString &filter) {
                return filter == QLatin1String("Sound File(*.wav)") ? s_chosen : QString();
            },
            nullptr);
        s_chosen.clear();
        form.onBtnBrowse();
        QCOMPARE(form.soundPath()->text(), QStringLiteral("old.wav"));
        s_chosen = QStringLiteral("/tmp/siren.wav");
        form.onBtnBrowse();
        QCOMPARE(form.soundPath()->text(), s_chosen);
        clearToast();
        form.findChild<QToolButton *>(QStringLiteral("toolButtonApply"))->click();
        QCOMPARE(form.soundPath()->text(), s_chosen);
        QCOMPARE(toast(), QString());
    }

    void bindingsText_data()
    {
        QTest::addColumn<QStringList>("windows");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bound");
        QTest::newRow("two of four") << QStringList{"12", "7"} << 4 << "12-7" << true;
        QTest::newRow("gap kept") << QStringList{"5", "", "9"} << 4 << "5--9" << true;
        QTest::newRow("first unbound") << QStringList{"", "3"} << 2 << "-3" << true;
        QTest::newRow("beyond the count") << QStringList{"4", "8"} << 1 << "4" << true;
        QTest::newRow("none bound") << QStringList{"", ""} << 2 << "" << false;
    }
    // Saved texts load back to the same windows.
    void bindingsText()
    {
        QFETCH(QStringList, windows);
        QFETCH(int, count);
        QFETCH(QString, text);
        QFETCH(bool, bound);
        QStringList all = AlarmLinkProject::splitBindings(QString());
        for (int i = 0; i < windows.size(); ++i)
            all[i] = windows[i];
        bool anyBound = !bound;
        QCOMPARE(AlarmLinkProject::joinBindings(all, count, &anyBound), text);
        QCOMPARE(anyBound, bound);
        const QStringList back = AlarmLinkProject::splitBindings(text);
        QCOMPARE(back.size(), 64);
        for (int i = 0; i < count; ++i)
            QCOMPARE(back[i], all[i]);
    }

    void channelLabel_data()
    {
        QTest::addColumn<bool>("ipCamera");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("stream");
        QTest::addColumn<QString>("label");
        QTest::newRow("camera, main") << true << 0 << 0 << "Gate - Main Stream";
        QTest::newRow("recorder channel 3, sub") << false << 2 << 1 << "Gate - 3 - Sub Stream";
    }
    void channelLabel()
    {
        QFETCH(bool, ipCamera);
        QFETCH(int, channel);
        QFETCH(int, stream);
        QFETCH(QString, label);
        QCOMPARE(AlarmLinkProject::channelLabel(QStringLiteral("Gate"), ipCamera, channel, stream), label);
    }

    // A new project with numbers for windows 1 and 2 of 4; a number for a bound window is
    // refused until its stop button unbinds it.
    void newProjectSaves()
    {
        CLinkProjectConfig editor;
        editor.loadProject(-1);
        editor.show();
        QCOMPARE(editor.shownWindowCount(), 4);
        QCOMPARE(editor.stayTimeEdit()->text(), QStringLiteral("20"));
        QCOMPARE(editor.sidePanel()->windowLabel()->text(), QStringLiteral("1"));
        type(editor, QStringLiteral("12"));
        QCOMPARE(current(editor), 1);
        QCOMPARE(editor.sidePanel()->windowLabel()->text(), QStringLiteral("2"));
        QCOMPARE(editor.windowMessage(0), QStringLiteral("WndNum:1 - VideoNum:12"));
        type(editor, QStringLiteral("7"));
        QCOMPARE(current(editor), 2);

        editor.grid()->SetActiveWnd(0);
        editor.setWndNum(0);
        QCOMPARE(editor.sidePanel()->numberEdit()->text(), QStringLiteral("12"));
        clearToast();
        type(editor, QStringLiteral("13"));
        QCOMPARE(toast(), QStringLiteral("Channel has been binded!"));
        QCOMPARE(editor.videoNums()[0], QStringLiteral("12"));
        QCOMPARE(current(editor), 0);
        type(editor, QString()); // an empty number is ignored
        QCOMPARE(current(editor), 0);
        editor.onVideoOpration(editor.grid()->getWndAt(0), BtnStop);
        QCOMPARE(editor.windowMessage(0), QStringLiteral("Unbinding Channel"));
        type(editor, QStringLiteral("13"));
        QCOMPARE(editor.videoNums()[0], QStringLiteral("13"));

        QSignalSpy edited(&editor, &CLinkProjectConfig::projectEdited);
        editor.saveButton()->click();
        QCOMPARE(stored("AlarmSet"), QStringLiteral("13-7"));
        QCOMPARE(stored("AlarmName"), QStringLiteral("Project 1"));
        QCOMPARE(stored("AlarmWndNum"), QStringLiteral("4"));
        QCOMPARE(edited.size(), 1);
        const auto project = edited.first().first().value<AlarmLinkSetInfo>();
        QCOMPARE(project.alarmSet, QStringLiteral("13-7"));
        QCOMPARE(project.wndNum, 4);
        QCOMPARE(project.infoValid, 1);
        QVERIFY(!editor.isVisible());
    }

    // Choosing one window writes only window 1's number; the stay time follows the count.
    void splitLimitsSavedWindows()
    {
        CLinkProjectConfig editor;
        editor.loadProject(-1);
        editor.show();
        type(editor, QStringLiteral("4"));
        type(editor, QStringLiteral("8"));
        editor.splitPanel()->countButton(16)->click();
        QCOMPARE(editor.stayTimeEdit()->text(), QStringLiteral("80"));
        QCOMPARE(editor.grid()->shownCount(), 16);
        editor.splitPanel()->countButton(1)->click();
        QCOMPARE(editor.shownWindowCount(), 1);
        editor.saveButton()->click();
        QCOMPARE(stored("AlarmSet"), QStringLiteral("4"));
        QCOMPARE(stored("AlarmWndNum"), QStringLiteral("1"));
    }

    // Saving with no bound window among the shown ones writes nothing and stays open.
    void saveNeedsABinding()
    {
        storeProject(QStringLiteral("3"), QStringLiteral("Old"), QStringLiteral("1"));
        CLinkProjectConfig editor;
        editor.loadProject(-1);
        editor.show();
        clearToast();
        editor.saveButton()->click();
        QCOMPARE(toast(), QStringLiteral("Bind at least one camera !"));
        QVERIFY(editor.isVisible());
        QCOMPARE(stored("AlarmSet"), QStringLiteral("3"));
        QCOMPARE(stored("AlarmName"), QStringLiteral("Old"));
    }

    void loadStored_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("windows");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("bound");
        QTest::newRow("two of four") << "5-9"
                                     << "4" << 4 << QStringList{"5", "9", "", ""};
        QTest::newRow("gap") << "-6"
                             << "2" << 2 << QStringList{"", "6"};
        QTest::newRow("count not a number") << "5"
                                            << "many" << 0 << QStringList{"5"};
        QTest::newRow("count above 64") << "5"
                                        << "99" << 64 << QStringList{"5", ""};
    }
    // Every one of the 64 cells gets its label; the project's count is shown.
    void loadStored()
    {
        QFETCH(QString, set);
        QFETCH(QString, windows);
        QFETCH(int, count);
        QFETCH(QStringList, bound);
        storeProject(set, QStringLiteral("Lobby"), windows);
        CLinkProjectConfig editor;
        editor.loadProject(0);
        QCOMPARE(editor.shownWindowCount(), count);
        QCOMPARE(editor.nameEdit()->text(), QStringLiteral("Lobby"));
        for (int i = 0; i < bound.size(); ++i) {
            QCOMPARE(editor.videoNums()[i], bound[i]);
            QCOMPARE(editor.windowMessage(i), AlarmLinkProject::windowMessage(i, bound[i]));
        }
        QCOMPARE(editor.windowMessage(63), QStringLiteral("Unbinding Channel"));
    }

    // A device channel labels the current window and moves on; an unknown device or view
    // changes nothing.
    void channelAndViewLabels()
    {
        const int device = DeviceTestKit::logic()->addDevice(0, 0, QStringLiteral("127.0.0.9"), 34567, QString(),
                                                             QStringLiteral("admin"), QString(), QStringLiteral("Gate"),
                                                             0, 4, 1);
        QVERIFY(device > 0);
        Zabrel_DeviceInfo info;
        Zabrel_DeviceInfo::init(&info);
        QVERIFY(DeviceTestKit::logic()->getDeviceInfo(device, &info) > 0);
        CLinkProjectConfig editor;
        editor.loadProject(-1);
        editor.show();
        editor.onBindChannel(device, 2, 1, 0);
        QCOMPARE(editor.windowMessage(0),
                 AlarmLinkProject::channelLabel(QStringLiteral("Gate"), info.DeviceType == 2, 2, 1));
        QCOMPARE(editor.videoNums()[0], QString());
        QCOMPARE(current(editor), 1);
        editor.onBindChannel(99999, 0, 0, 0);
        QCOMPARE(editor.windowMessage(1), QStringLiteral("Unbinding Channel"));
        QCOMPARE(current(editor), 1);
        editor.onBindView(99999);
        QCOMPARE(editor.windowMessage(0),
                 AlarmLinkProject::channelLabel(QStringLiteral("Gate"), info.DeviceType == 2, 2, 1));
        editor.onUnBindWindow(0);
        QCOMPARE(editor.windowMessage(0), QStringLiteral("Unbinding Channel"));
    }

    void sidePanel()
    {
        CAlarmLinkChannelSetWidget panel;
        QSignalSpy typed(&panel, &CAlarmLinkChannelSetWidget::updateVideoNum);
        panel.setWndNum(QStringLiteral("8"), 2);
        QCOMPARE(panel.windowLabel()->text(), QStringLiteral("3"));
        QCOMPARE(panel.numberEdit()->text(), QStringLiteral("8"));
        QTest::keyClick(panel.numberEdit(), Qt::Key_Return);
        QCOMPARE(typed.size(), 1);
        QCOMPARE(typed.first(), (QList<QVariant>{QStringLiteral("8"), 2}));
        panel.numberEdit()->clear();
        QTest::keyClicks(panel.numberEdit(), QStringLiteral("4a-2"));
        QCOMPARE(panel.numberEdit()->text(), QStringLiteral("42"));
    }

    // A drag starts only past the start distance and carries the item and its text, with the
    // icon as its picture when there is one; a right press reports the current item.
    void listWithDrag()
    {
        struct Dragged
        {
            QString text;
            QListWidgetItem *item;
            QSize picture;
        };
        QList<Dragged> drags;
        CListWidgetWithDrag::setDragRunner([&](QDrag *drag) {
            auto *data = qobject_cast<MyMimeData *>(drag->mimeData());
            drags.append({data ? data->text() : QString(), data ? data->item() : nullptr, drag->pixmap().size()});
        });
        CListWidgetWithDrag list;
        list.resize(200, 200);
        auto *plain = new QListWidgetItem(QStringLiteral("Gate 1"), &list);
        QPixmap icon(40, 40);
        icon.fill(Qt::blue);
        auto *withIcon = new QListWidgetItem(QIcon(icon), QStringLiteral("Gate 2"), &list);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        auto press = [&](QListWidgetItem *item, Qt::MouseButton button) {
            QTest::mousePress(list.viewport(), button, {}, list.visualItemRect(item).center());
            QTest::mouseRelease(list.viewport(), button, {}, list.visualItemRect(item).center());
            QTest::mousePress(list.viewport(), button, {}, list.visualItemRect(item).center());
        };
        auto moveBy = [&](QListWidgetItem *item, int dx) {
            const QPoint at = list.visualItemRect(item).center() + QPoint(dx, 0);
            QMouseEvent move(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(list.viewport(), &move);
        };
        press(plain, Qt::LeftButton);
        moveBy(plain, 1);
        QCOMPARE(list.currentItem(), plain);
        QVERIFY(drags.isEmpty());
        moveBy(plain, QApplication::startDragDistance() + 2);
        QCOMPARE(drags.size(), 1);
        QCOMPARE(drags[0].text, QStringLiteral("Gate 1"));
        QCOMPARE(drags[0].item, plain);
        QVERIFY(drags[0].picture.isEmpty());
        press(withIcon, Qt::LeftButton);
        moveBy(withIcon, QApplication::startDragDistance() + 2);
        QCOMPARE(drags.size(), 2);
        QCOMPARE(drags[1].picture, QSize(25, 25));

        QSignalSpy right(&list, &CListWidgetWithDrag::itemRclicked);
        press(withIcon, Qt::RightButton);
        QVERIFY(!right.isEmpty());
        QCOMPARE(right.last().first().value<QListWidgetItem *>(), withIcon);
        CListWidgetWithDrag empty;
        empty.resize(100, 100);
        empty.show();
        QSignalSpy none(&empty, &CListWidgetWithDrag::itemRclicked);
        QTest::mousePress(empty.viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(none.isEmpty());
        CListWidgetWithDrag::setDragRunner(nullptr);
    }

    void projectTile()
    {
        CAlarmLinkNodeWidget tile;
        QCOMPARE(tile.title()->text(), QStringLiteral("Project 1"));
        AlarmLinkSetInfo project;
        project.projectName = QStringLiteral("Lobby");
        project.wndNum = 9;
        tile.setProject(3, project);
        QCOMPARE(tile.title()->text(), QStringLiteral("Alarm Link Project"));
        QCOMPARE(tile.tile()->wndCount(), 9);
        QSignalSpy edit(&tile, &CAlarmLinkNodeWidget::edit);
        QSignalSpy remove(&tile, &CAlarmLinkNodeWidget::remove);
        tile.tile()->click();
        tile.findChild<QToolButton *>(QStringLiteral("TabCloseButton"))->click();
        QCOMPARE(edit.size(), 1);
        QCOMPARE(edit.first().first().toInt(), 3);
        QCOMPARE(remove.size(), 1);
        QCOMPARE(remove.first().first().toInt(), 3);
    }
};

QTEST_MAIN(tst_alarmlinkpages)
#include "tst_alarmlinkpages.moc"
